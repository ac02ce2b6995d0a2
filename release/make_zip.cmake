# Packs the listed files of the program folder and the readme into one folder Marlowin of a zip.
#   cmake -DPROGRAM_DIR=... -DFILES=a;b/c -DREADME=... -DSTAGE=... -DZIP=... [-DSTRIP=...] -P make_zip.cmake
file(REMOVE_RECURSE ${STAGE})
foreach(file IN LISTS FILES)
  get_filename_component(folder ${file} DIRECTORY)
  file(COPY ${PROGRAM_DIR}/${file} DESTINATION ${STAGE}/Marlowin/${folder})
endforeach()
file(COPY ${README} DESTINATION ${STAGE}/Marlowin)
# Debugging symbols serve no user: the programs go without them.
if(STRIP)
  foreach(program Marlowin.exe hook_dll/hook_dll.dll)
    execute_process(COMMAND ${STRIP} --strip-all ${STAGE}/Marlowin/${program} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "could not strip ${program}")
    endif()
  endforeach()
endif()
file(REMOVE ${ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip Marlowin
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not pack ${ZIP}")
endif()
