# Helpers that keep the top-level list a table of contents.

# zonko_module(name dir... DEPS libs...): a static library of every .cpp directly in the folders.
function(zonko_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_UNPARSED_ARGUMENTS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# zonko_tests(name dir DEPS libs...): one GoogleTest program per test folder, registered with CTest.
# The tests' own code is checks and set-up, not the game: at -O1 (the game's libraries keep the build
# type's optimisation) it compiles in about two thirds of the time, and test files are half a clean build.
function(zonko_tests name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${name} PRIVATE -O1)
  endif()
  target_compile_definitions(${name} PRIVATE
    ZONKO_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    ZONKO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
endfunction()

# zonko_bench(name file DEPS libs...): a Google Benchmark program (not part of the test suite).
function(zonko_bench name file)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${file})
    return()
  endif()
  add_executable(${name} ${file})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()
