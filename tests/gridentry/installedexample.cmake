# Installs Moravel into a fresh prefix and builds hosts from what it holds
# alone: the installed example host with its CMake file, runs it on its saved
# property file; then a typing host once with find_package(Moravel) and once
# with pkg-config, and the example again with pkg-config, as the header and
# README tell. Run with -DBUILD_DIR= -DHOST_DIR= -DWORK_DIR= -DCXX=.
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
set(examples ${prefix}/share/moravel/examples)
foreach(f include/moravel/gridentry.h lib/cmake/Moravel/MoravelConfig.cmake lib/pkgconfig/moravel.pc
          lib/qt6/plugins/designer/libmoravel_designer.so
          share/moravel/examples/CMakeLists.txt share/moravel/examples/main.cpp
          share/moravel/examples/supplieswindow.ui share/moravel/examples/gridentry_example.json)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${examples} -B ${WORK_DIR}/build -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/gridentry_example --load ${examples}/gridentry_example.json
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

# The typing host with the CMake package.
run(${CMAKE_COMMAND} -S ${HOST_DIR} -B ${WORK_DIR}/host -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/host)
run(${WORK_DIR}/host/typinghost)

# With pkg-config alone: its flags, -fPIC for Qt's headers, and the run-time
# path of the library.
run(pkg-config --variable=libdir moravel)
string(STRIP "${last_output}" libdir)
run(pkg-config --cflags --libs moravel Qt6Test)
separate_arguments(flags UNIX_COMMAND "${last_output}")
run(${CXX} -std=c++20 -fPIC ${HOST_DIR}/typinghost.cpp -o ${WORK_DIR}/typinghost_pc ${flags} -Wl,-rpath,${libdir})
run(${WORK_DIR}/typinghost_pc)

run(pkg-config --variable=libexecdir Qt6Core)
string(STRIP "${last_output}" libexec)
run(${libexec}/uic ${examples}/supplieswindow.ui -o ${WORK_DIR}/ui_supplieswindow.h)
run(pkg-config --cflags --libs moravel)
separate_arguments(flags UNIX_COMMAND "${last_output}")
run(${CXX} -std=c++20 -fPIC -I${WORK_DIR} ${examples}/main.cpp -o ${WORK_DIR}/gridentry_example_pc ${flags}
    -Wl,-rpath,${libdir})
run(${WORK_DIR}/gridentry_example_pc --load ${examples}/gridentry_example.json --screenshot ${WORK_DIR}/example_pc.png)
if(NOT last_output MATCHES "cols=7 rows=8")
  message(FATAL_ERROR "the example built with pkg-config did not show the saved grid: ${last_output}")
endif()
