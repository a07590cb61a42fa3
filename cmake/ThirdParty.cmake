# Source dependencies, built with our compiler from what scripts/test fetched into KZ_DEPS_DIR.
# Their warnings are theirs: they are compiled with -w and reach our code as system headers.
set(KZ_DEPS_DIR "${PROJECT_SOURCE_DIR}/build/deps" CACHE PATH "Folder of fetched dependency sources")

foreach(dependency jsoncpp pugixml minizip)
  if(NOT EXISTS ${KZ_DEPS_DIR}/${dependency}/.kz-fetched)
    message(FATAL_ERROR "${KZ_DEPS_DIR}/${dependency} is missing: scripts/test fetches it")
  endif()
endforeach()

function(kz_third_party_library name)
  cmake_parse_arguments(L "" "ROOT" "SOURCES;INCLUDES" ${ARGN})
  list(TRANSFORM L_SOURCES PREPEND ${L_ROOT}/)
  list(TRANSFORM L_INCLUDES PREPEND ${L_ROOT}/)
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} SYSTEM PUBLIC ${L_INCLUDES})
  target_compile_options(${name} PRIVATE -w)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

kz_third_party_library(kz_jsoncpp ROOT ${KZ_DEPS_DIR}/jsoncpp
  SOURCES src/lib_json/json_reader.cpp src/lib_json/json_value.cpp src/lib_json/json_writer.cpp
  INCLUDES include)
add_library(JsonCpp::JsonCpp ALIAS kz_jsoncpp)

kz_third_party_library(kz_pugixml ROOT ${KZ_DEPS_DIR}/pugixml SOURCES src/pugixml.cpp INCLUDES src)
add_library(pugixml::pugixml ALIAS kz_pugixml)

# zlib is linked statically into the Windows programs (libz-mingw-w64-dev), so no zlib1.dll ships.
if(KZ_SANITIZER)
  find_package(ZLIB REQUIRED)
else()
  find_library(KZ_ZLIB_STATIC NAMES libz.a REQUIRED)
  add_library(ZLIB::ZLIB STATIC IMPORTED)
  set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${KZ_ZLIB_STATIC})
endif()

kz_third_party_library(kz_minizip ROOT ${KZ_DEPS_DIR}/minizip SOURCES ioapi.c iowin32.c unzip.c zip.c INCLUDES .)
target_link_libraries(kz_minizip PUBLIC ZLIB::ZLIB)
# Archives of the client stay far below 4 GB; the 32-bit file calls exist on every platform we build for.
target_compile_definitions(kz_minizip PRIVATE USE_FILE32API)
if(KZ_SANITIZER)
  # iowin32.c works through the Win32 file calls, which Winelib supplies from Wine's headers.
  target_include_directories(kz_minizip SYSTEM PRIVATE ${KZ_WINE_WINDOWS_INCLUDE})
endif()
add_library(minizip::minizip ALIAS kz_minizip)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
if(NOT TARGET GTest::gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
  add_library(GTest::gmock ALIAS gmock)
endif()

# The compiler's run-time DLLs, beside the programs so that Wine and Windows find them.
if(NOT KZ_SANITIZER)
  set(kz_runtime_copies "")
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE source
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${source})
      message(FATAL_ERROR "the compiler does not know where ${dll} is")
    endif()
    add_custom_command(OUTPUT ${KZ_BIN_DIR}/${dll} DEPENDS ${source}
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${KZ_BIN_DIR}/${dll})
    list(APPEND kz_runtime_copies ${KZ_BIN_DIR}/${dll})
  endforeach()
  add_custom_target(kz_runtime_dlls ALL DEPENDS ${kz_runtime_copies})
endif()

