# Source dependencies, built with our compiler. scripts/test fetches them into KZ_DEPS_DIR.
set(KZ_DEPS_DIR "${CMAKE_BINARY_DIR}/deps" CACHE PATH "Folder of fetched dependency sources")

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
if(NOT TARGET GTest::gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()

# pugixml: the theme framework's markup reader, from its Debian source package.
if(NOT TARGET pugixml AND EXISTS "${KZ_DEPS_DIR}/pugixml/src/pugixml.cpp")
  add_library(pugixml STATIC "${KZ_DEPS_DIR}/pugixml/src/pugixml.cpp")
  target_include_directories(pugixml SYSTEM PUBLIC "${KZ_DEPS_DIR}/pugixml/src")
endif()
