# Every dependency comes from the distribution's packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.2)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
find_package(Threads REQUIRED)
# The distribution's JDK, whatever else the machine has on its path.
if(EXISTS /usr/lib/jvm/java-17-openjdk-amd64 AND NOT DEFINED ENV{GAME_JAVA_HOME})
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
elseif(DEFINED ENV{GAME_JAVA_HOME})
  set(JAVA_HOME $ENV{GAME_JAVA_HOME})
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

add_library(game_deps INTERFACE)
target_link_libraries(game_deps INTERFACE
  PkgConfig::LUA PkgConfig::TINYXML2 PkgConfig::ZLIB PkgConfig::CURL PkgConfig::PNG PkgConfig::CRYPTO Threads::Threads)
# Only the headers of the JVM: the library is loaded by a JVM, it never links one.
target_include_directories(game_deps INTERFACE ${JNI_INCLUDE_DIRS})
