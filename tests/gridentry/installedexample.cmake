# Installs Moravel into a fresh prefix, builds the example host against the
# installed package, runs it on the saved property file, and checks the
# pkg-config file. Run with -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR=.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component Moravel --prefix ${prefix})
foreach(f include/moravel/gridentry.h lib/cmake/Moravel/MoravelConfig.cmake lib/pkgconfig/moravel.pc
          lib/qt6/plugins/designer/libmoravel_designer.so)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/gridentry_example --load ${SOURCE_DIR}/gridentry_example.json
    --save ${WORK_DIR}/saved.json --screenshot ${WORK_DIR}/example.png)
if(NOT last_output MATCHES "cols=7 rows=8 fixedRows=1 fixedCols=1 heading=Item")
  message(FATAL_ERROR "the example did not show the saved grid: ${last_output}")
endif()
file(READ ${WORK_DIR}/saved.json saved)
if(NOT saved MATCHES "\"FormatString\": \"\\|<Item" OR NOT saved MATCHES "\"Rows\": 8")
  message(FATAL_ERROR "the example did not save its properties: ${saved}")
endif()
if(NOT EXISTS ${WORK_DIR}/example.png)
  message(FATAL_ERROR "no screenshot")
endif()

set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run(pkg-config --cflags-only-I moravel)
# The folder may lie anywhere: look for the header under every -I folder.
string(REGEX MATCHALL "-I[^ \n]+" include_flags "${last_output}")
set(header_found FALSE)
foreach(flag IN LISTS include_flags)
  string(SUBSTRING "${flag}" 2 -1 folder)
  if(EXISTS "${folder}/moravel/gridentry.h")
    set(header_found TRUE)
  endif()
endforeach()
if(NOT header_found)
  message(FATAL_ERROR "pkg-config names no include folder holding the header: ${last_output}")
endif()
run(pkg-config --libs-only-L --libs-only-l moravel)
string(REGEX MATCH "-L([^ \n]*)" lib_flag "${last_output}")
if(NOT last_output MATCHES "-lmoravel" OR NOT EXISTS "${CMAKE_MATCH_1}/libmoravel.so")
  message(FATAL_ERROR "pkg-config names no folder holding the library: ${last_output}")
endif()
