# One test executable per folder under tests/, built from every source in it.
find_package(GTest REQUIRED)
include(GoogleTest)

# Where a test finds the sources, the sample data and the devserver scripts.
function(game_source_paths target)
  target_compile_definitions(${target} PRIVATE
    GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GAME_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
endfunction()

# tests/support holds what several suites share (for example the devserver launcher).
file(GLOB_RECURSE TEST_SUPPORT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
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
  add_executable(${target} ${sources} ${TEST_SUPPORT})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE game_objects engine_testing engine GTest::gtest GTest::gtest_main)
  game_source_paths(${target})
  game_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endforeach()
