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

# The draw walk visits every node each frame, and the action manager and the scheduler look up every
# node entering, leaving and going: their comparisons guide no input, yet tracing them took about a
# fifth of a window target's time. They stay under the sanitizers, without coverage.
set_source_files_properties(
  ${PROJECT_SOURCE_DIR}/engine/src/Node.cpp ${PROJECT_SOURCE_DIR}/engine/src/Painter.cpp
  ${PROJECT_SOURCE_DIR}/engine/src/Rasteriser.cpp ${PROJECT_SOURCE_DIR}/engine/src/ActionManager.cpp
  ${PROJECT_SOURCE_DIR}/engine/src/Scheduler.cpp
  PROPERTIES COMPILE_OPTIONS "-fno-sanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table")
