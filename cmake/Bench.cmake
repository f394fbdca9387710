# One benchmark program per source in bench/.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
foreach(source ${BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source} ${TEST_SUPPORT})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # the shared test support asserts with GoogleTest
  target_link_libraries(bench_${name} PRIVATE game_objects engine_testing engine benchmark::benchmark GTest::gtest)
  game_source_paths(bench_${name})
  game_warnings(bench_${name})
endforeach()
