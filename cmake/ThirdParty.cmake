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
