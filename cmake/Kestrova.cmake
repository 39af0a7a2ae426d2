# Shared build rules: warnings as errors on our own code, and the one way a
# test or benchmark executable is declared.

# kestrova_add_subdirectories(dir ...): each folder must hold a
# CMakeLists.txt, so a misspelled one stops the configure instead of leaving
# a part of the system silently out of the build. A subsystem not built yet
# keeps a CMakeLists.txt that holds only a comment.
function(kestrova_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "kestrova_add_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} holds no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

function(kestrova_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-error=deprecated-declarations)
  # The sanitizers' instrumentation makes the compiler guess at uninitialised
  # values it cannot follow (std::optional of a Qt string); the sanitizers
  # check the real reads at run time.
  if(KESTROVA_SANITIZE)
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

# Our libraries are shared unless one says otherwise, and a program is not
# relinked when a shared library under it changes (it loads the library when
# it starts): a change to one source file relinks its own library only, not
# every test and benchmark above it. A library linked into the Moravel
# package (which must stand alone) says STATIC.
option(KESTROVA_SHARED_LIBRARIES "Build Kestrova's own libraries as shared libraries" ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# kestrova_library(name [STATIC|SHARED|OBJECT] SOURCES ... LIBS ...)
function(kestrova_library name)
  cmake_parse_arguments(ARG "STATIC;SHARED;OBJECT" "" "SOURCES;LIBS" ${ARGN})
  set(kind STATIC)
  if(ARG_SHARED OR (KESTROVA_SHARED_LIBRARIES AND NOT ARG_STATIC AND NOT ARG_OBJECT))
    set(kind SHARED)
  elseif(ARG_OBJECT)
    set(kind OBJECT)
  endif()
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kestrova_warnings(${name})
endfunction()

# kestrova_test(name SOURCES ... LIBS ...): one GoogleTest executable, each
# test case a CTest entry, run offscreen.
function(kestrova_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock kestrova_test_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  kestrova_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KESTROVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# kestrova_bench(name SOURCES ... LIBS ... [OWN_MAIN]): a benchmark program;
# it shares the offscreen main of bench/support unless it brings its own.
function(kestrova_bench name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE kestrova_bench_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench)
  kestrova_warnings(${name})
endfunction()
