# The Java side for the desktop JVM, compiled with the JDK's javac.
find_package(Java REQUIRED COMPONENTS Development)
file(GLOB_RECURSE JAVA_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/java/*.java)
if(JAVA_SOURCES)
  set(JAVA_CLASSES ${CMAKE_BINARY_DIR}/java-classes)
  add_custom_command(
    OUTPUT ${JAVA_CLASSES}/.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${JAVA_CLASSES}
    COMMAND ${Java_JAVAC_EXECUTABLE} -d ${JAVA_CLASSES} ${JAVA_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${JAVA_CLASSES}/.stamp
    DEPENDS ${JAVA_SOURCES}
    COMMENT "Compiling the Java side")
  add_custom_target(java_classes ALL DEPENDS ${JAVA_CLASSES}/.stamp)
endif()

# The JVM tests of the bridge, registered with CTest.
include(${PROJECT_SOURCE_DIR}/cmake/JavaTests.cmake OPTIONAL)
