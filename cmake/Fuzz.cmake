# libFuzzer targets: one per source in fuzz/ (linking what they use of tests/support), each with its
# seed corpus in fuzz/corpus/<name>.
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
foreach(source ${FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE test_support game_objects engine_testing engine)
  game_source_paths(fuzz_${name})
  game_warnings(fuzz_${name})
endforeach()
