# One benchmark program per source in bench/.
find_package(benchmark REQUIRED)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
foreach(source ${BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE game_objects engine_testing engine benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE
    GAME_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    GAME_DEVSERVER="${PROJECT_SOURCE_DIR}/devserver/devserver.py")
  game_warnings(bench_${name})
endforeach()
