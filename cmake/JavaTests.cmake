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
endif()
