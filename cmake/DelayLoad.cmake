# Import libraries that load their DLL at the first call into it, not before the program starts.
# Under Wine the shell, COM, common control, common dialog and theme libraries take tens of
# milliseconds to load together; the launcher's start needs only the common controls.
#   marlowin_delay_loaded(<target> <library>) makes <target>, to link instead of <library>.
# The definition file lists every name the toolchain's own import library has.
find_program(MARLOWIN_NM NAMES ${MARLOWIN_MINGW_PREFIX}-nm REQUIRED)
find_program(MARLOWIN_DLLTOOL NAMES ${MARLOWIN_MINGW_PREFIX}-dlltool REQUIRED)

function(marlowin_delay_loaded target library)
  find_library(import_${library} NAMES lib${library}.a REQUIRED)
  set(dir ${CMAKE_BINARY_DIR}/delay-load)
  set(def ${dir}/${library}.def)
  set(lib ${dir}/lib${library}_delay.a)
  if(NOT EXISTS ${lib} OR ${import_${library}} IS_NEWER_THAN ${lib})
    file(MAKE_DIRECTORY ${dir})
    execute_process(COMMAND ${MARLOWIN_NM} -g ${import_${library}} OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[0-9a-f]+ I __imp_[A-Za-z0-9_@]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE "^[0-9a-f]+ I __imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(JOIN imports "\n" exports)
    file(WRITE ${def} "LIBRARY ${library}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${MARLOWIN_DLLTOOL} --input-def ${def} --output-delaylib ${lib}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${lib})
endfunction()
