# Fuzz targets, one per reader of outside input (fuzz/targets): test_fuzz runs them briefly with a fixed
# seed in every test run; with -DZONKO_LIBFUZZER=ON (clang) each also builds as a libFuzzer program,
# fuzz_<reader>, for long runs (README, "Fuzzing").
zonko_module(zonko_fuzz_targets fuzz/targets DEPS zonko_app)
target_include_directories(zonko_fuzz_targets PUBLIC ${CMAKE_SOURCE_DIR})
zonko_tests(test_fuzz tests/fuzz DEPS zonko_fuzz_targets)

option(ZONKO_LIBFUZZER "Build the fuzz targets as libFuzzer programs (needs clang)" OFF)
if(ZONKO_LIBFUZZER)
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/libfuzzer/*.cpp)
  foreach(source IN LISTS fuzzers)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE zonko_fuzz_targets)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_compile_definitions(${name} PRIVATE ZONKO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endforeach()
endif()
