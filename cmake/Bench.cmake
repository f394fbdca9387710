# One benchmark program per source in bench/.
find_package(benchmark REQUIRED)
# Detour is the reference the path-finding benchmark measures against; nothing else links it.
find_path(DETOUR_INCLUDE_DIR DetourNavMeshQuery.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(detour_reference INTERFACE)
target_include_directories(detour_reference SYSTEM INTERFACE ${DETOUR_INCLUDE_DIR})
target_link_libraries(detour_reference INTERFACE ${DETOUR_LIBRARY})

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
foreach(source ${BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE test_support game_objects engine_testing engine benchmark::benchmark)
  game_source_paths(bench_${name})
  game_warnings(bench_${name})
endforeach()
target_link_libraries(bench_navmesh PRIVATE detour_reference)
