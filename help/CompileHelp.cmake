# Compiles the help: cmake -DCHMCMD= -DICONV= -DCODEPAGE= -DSOURCES= -DSTAGE= -DPICTURES= -DVERSION=
#   -DOUTPUT= -P CompileHelp.cmake
# PICTURES is a list of file=name: a painted picture and the name the pages give it.
#
# The pages are UTF-8 and say so. The project, contents and index files are read by the help
# viewer in the code page of the help's language (CODEPAGE, as iconv names it), so they are kept as
# UTF-8 in the tree and written in that code page for the compiler.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/pictures)

# The pages name the program's version as @MARLOWIN_VERSION@.
set(MARLOWIN_VERSION ${VERSION})
# One style sheet, beside the languages' folders, serves them all.
file(GLOB pages ${SOURCES}/*.html ${SOURCES}/../*.css)
foreach(page IN LISTS pages)
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${STAGE}/${name} @ONLY)
endforeach()
foreach(name marlowin.hhp contents.hhc index.hhk)
  execute_process(
    COMMAND ${ICONV} -f UTF-8 -t ${CODEPAGE} ${SOURCES}/${name}
    OUTPUT_FILE ${STAGE}/${name}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${name} has characters that ${CODEPAGE} lacks")
  endif()
endforeach()
foreach(pair IN LISTS PICTURES)
  string(REGEX REPLACE "=.*$" "" from "${pair}")
  string(REGEX REPLACE "^.*=" "" name "${pair}")
  configure_file(${from} ${STAGE}/pictures/${name} COPYONLY)
endforeach()

# The compiler does not look at where the contents and the index lead.
foreach(name contents.hhc index.hhk)
  file(READ ${SOURCES}/${name} text)
  string(REGEX MATCHALL "name=\"Local\" value=\"[^\"#]+" targets "${text}")
  foreach(target IN LISTS targets)
    string(REGEX REPLACE "^.*value=\"" "" page "${target}")
    if(NOT EXISTS ${STAGE}/${page})
      message(FATAL_ERROR "${name} leads to ${page}, which is not among the pages")
    endif()
  endforeach()
endforeach()

# The compiler writes the file's name into the file, so the name it ships under is the one the
# project gives.
file(READ ${SOURCES}/marlowin.hhp project)
string(REGEX MATCH "\nCompiled file=([^\r\n]*)" compiled "${project}")
set(compiled "${CMAKE_MATCH_1}")
get_filename_component(shipped ${OUTPUT} NAME)
if(NOT compiled STREQUAL shipped)
  message(FATAL_ERROR "marlowin.hhp compiles to \"${compiled}\", but the build ships ${shipped}")
endif()

execute_process(
  COMMAND ${CHMCMD} --html-scan marlowin.hhp
  WORKING_DIRECTORY ${STAGE}
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log
  RESULT_VARIABLE failed)
# chmcmd reports a link to a missing page or picture as a warning and still writes the file.
if(failed OR log MATCHES "(Error|Warning|not found)")
  message(FATAL_ERROR "chmcmd:\n${log}")
endif()
file(COPY_FILE ${STAGE}/${compiled} ${OUTPUT})
