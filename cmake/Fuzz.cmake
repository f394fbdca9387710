# libFuzzer targets: one per source in fuzz/ (with tests/support), each with its seed corpus in
# fuzz/corpus/<name>.
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(source ${FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source} ${TEST_SUPPORT})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The shared test support (the service bench) asserts with GoogleTest.
  target_link_libraries(fuzz_${name} PRIVATE game_objects engine_testing engine GTest::gtest)
  game_source_paths(fuzz_${name})
  game_warnings(fuzz_${name})
endforeach()
