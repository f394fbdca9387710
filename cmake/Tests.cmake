# One test executable per folder under tests/, built from every source in it.
find_package(GTest REQUIRED)
include(GoogleTest)

# Where a test finds the sources, the sample data and the devserver scripts.
function(game_source_paths target)
  target_compile_definitions(${target} PRIVATE
    GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GAME_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
endfunction()

# tests/support holds what several suites share (the devserver launcher, the service bench). An
# archive: a program takes only the parts it uses, so benchmarks need no GoogleTest of their own.
file(GLOB_RECURSE TEST_SUPPORT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
# The client bench launches the application with the desktop host's Java side; the demo's
# screenshots are tested there too.
add_library(test_support STATIC ${TEST_SUPPORT} ${PROJECT_SOURCE_DIR}/host/HostJavaSide.cpp
                                ${PROJECT_SOURCE_DIR}/host/PeerWait.cpp ${PROJECT_SOURCE_DIR}/host/ProviderStandIn.cpp
                                ${PROJECT_SOURCE_DIR}/host/SceneWalk.cpp ${PROJECT_SOURCE_DIR}/host/PictureIndex.cpp)
target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/host
                           PRIVATE ${PROJECT_SOURCE_DIR}/Classes)
target_link_libraries(test_support PUBLIC engine_testing engine GTest::gtest)
game_source_paths(test_support)
game_warnings(test_support)
file(GLOB TEST_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*)
foreach(folder ${TEST_FOLDERS})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(name ${folder} NAME)
  # tests/java runs inside a JVM of its own (cmake/JavaTests.cmake).
  if(name STREQUAL "support" OR name STREQUAL "java")
    continue()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  set(target ${name}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE test_support game_objects engine_testing engine GTest::gtest GTest::gtest_main)
  game_source_paths(${target})
  game_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endforeach()
