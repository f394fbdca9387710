# The JVM test of the native bridge: a real JVM loads libgame.so and drives its exports.
# A JVM cannot load a sanitizer-instrumented library without preloading the runtime, so the test
# is registered only for plain builds.
if(JAVA_CLASSES AND NOT GAME_SANITIZE AND NOT GAME_TSAN)
  find_package(Java REQUIRED COMPONENTS Runtime)
  set(JVM_TEST_DIR ${CMAKE_BINARY_DIR}/jvm-test)
  file(MAKE_DIRECTORY ${JVM_TEST_DIR})
  add_test(NAME jvm_bridge
           COMMAND ${Java_JAVA_EXECUTABLE} -cp ${JAVA_CLASSES} com.orvik.kx.test.BridgeTest $<TARGET_FILE:game>
           WORKING_DIRECTORY ${JVM_TEST_DIR})
  set_tests_properties(jvm_bridge PROPERTIES LABELS java)

  # The same library against a Java side that lacks the methods it calls.
  file(GLOB_RECURSE JAVA_STUB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/java/stubs/*.java)
  set(JAVA_STUB_CLASSES ${CMAKE_BINARY_DIR}/java-stub-classes)
  add_custom_command(
    OUTPUT ${JAVA_STUB_CLASSES}/.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${JAVA_STUB_CLASSES}
    COMMAND ${Java_JAVAC_EXECUTABLE} -d ${JAVA_STUB_CLASSES} ${JAVA_STUB_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${JAVA_STUB_CLASSES}/.stamp
    DEPENDS ${JAVA_STUB_SOURCES}
    COMMENT "Compiling the Java stubs of the missing-method test")
  add_custom_target(java_stub_classes ALL DEPENDS ${JAVA_STUB_CLASSES}/.stamp)
  add_test(NAME jvm_missing_method
           COMMAND ${Java_JAVA_EXECUTABLE} -cp ${JAVA_STUB_CLASSES}:${JAVA_CLASSES}
                   com.orvik.kx.test.MissingMethodTest $<TARGET_FILE:game>
           WORKING_DIRECTORY ${JVM_TEST_DIR})
  set_tests_properties(jvm_missing_method PROPERTIES LABELS java)

  # The bridges' calls into the real Java classes: a GoogleTest program that starts a JVM itself.
  file(GLOB_RECURSE JVM_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/java/*.cpp)
  add_executable(java_tests ${JVM_TEST_SOURCES})
  target_link_libraries(java_tests PRIVATE test_support game_objects engine_testing engine GTest::gtest GTest::gtest_main
                        ${JAVA_JVM_LIBRARY})
  target_compile_definitions(java_tests PRIVATE GAME_JAVA_CLASSES="${JAVA_CLASSES}")
  add_dependencies(java_tests java_classes)
  game_source_paths(java_tests)
  game_warnings(java_tests)
  gtest_discover_tests(java_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS java)
endif()
