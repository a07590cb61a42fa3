# Helpers shared by every folder: warnings, the code page of literals, the kinds of targets.
#
# Two kinds of build use them. The Windows build (preset "windows") cross-builds DLLs and programs with
# MinGW-w64 and runs each test program under Wine. The sanitizer build (presets "sanitize-address" and
# "sanitize-thread", KZ_SANITIZER set) compiles the same sources with the native compiler against
# Wine's Windows headers, makes every library static and links all tests that can be into one Winelib
# program, kz_sanitized_tests.

set(KZ_SANITIZER "" CACHE STRING "Sanitizer build: address (with undefined and leak) or thread; empty for Windows")
set_property(CACHE KZ_SANITIZER PROPERTY STRINGS "" address thread)

# Literals are written in UTF-8 and stored in the client's code page 936.
set(KZ_EXEC_CHARSET -fexec-charset=GB18030)

# Seconds a test program may take before it counts as hung.
set(KZ_TEST_TIMEOUT 120)
set(KZ_SANITIZED_TESTS_TIMEOUT 900)
set(KZ_SANITIZED_SHARDS 4)

# Where Wine keeps its prefix and where the code page 936 locale is; scripts/test makes both.
set(KZ_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the tests run in")
set(KZ_LOCALES "${CMAKE_BINARY_DIR}/locale" CACHE PATH "Folder holding the compiled zh_CN.UTF-8 locale")

if(KZ_SANITIZER)
  include(${CMAKE_CURRENT_LIST_DIR}/Winelib.cmake)
else()
  # ctest runs every test program through Wine, with the prefix and locale of this build folder.
  set(KZ_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${KZ_WINE_RUN} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KZ_WINE_RUN})
endif()

function(kz_our_code target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror ${KZ_EXEC_CHARSET})
  target_compile_definitions(${target} PUBLIC NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
  if(KZ_SANITIZER)
    target_include_directories(${target} SYSTEM PUBLIC ${KZ_WINE_WINDOWS_INCLUDE})
    target_compile_definitions(${target} PUBLIC KZ_STATIC_LINK)
  endif()
endfunction()

# Code of the module, gathered into Kz_Playback.dll by kz_module_dll.
function(kz_module_library name)
  add_library(${name} STATIC ${ARGN})
  kz_our_code(${name})
endfunction()

# The module DLL: its own sources (the entry, the registration of its classes, the exports) and the
# module libraries, from which the registrations pull what they need. In the sanitizer build it is one
# more static library.
function(kz_module_dll name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
  if(KZ_SANITIZER)
    add_library(${name} STATIC ${M_SOURCES})
    target_link_libraries(${name} PUBLIC ${M_LIBS})
  else()
    add_library(${name} SHARED ${M_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
    target_link_libraries(${name} PRIVATE ${M_LIBS})
  endif()
  kz_our_code(${name})
endfunction()

# A library of our stand-in client: every symbol exported, as the client's own libraries export theirs.
# In the sanitizer build it is static, and KZ_STATIC_LINK turns the export macros into nothing.
function(kz_host_library name)
  if(KZ_SANITIZER)
    add_library(${name} STATIC ${ARGN})
    # Its classes register themselves from objects nothing else refers to: the one program takes it whole.
    set_property(GLOBAL APPEND PROPERTY KZ_WHOLE_LIBS ${name})
  else()
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
    # Every symbol of its own, none of the static libraries it links: each module keeps its own library
    # object from frame/model.
    target_link_options(${name} PRIVATE -Wl,--export-all-symbols -Wl,--exclude-libs,ALL)
  endif()
  kz_our_code(${name})
endfunction()

# A program of the stand-in client (a GUI program: no console window). The sanitizer build has none.
function(kz_host_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  if(KZ_SANITIZER)
    return()
  endif()
  add_executable(${name} WIN32 ${P_SOURCES})
  kz_our_code(${name})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
endfunction()

# A GoogleTest program, run under Wine by ctest:
#   kz_test(name SOURCES a_test.cpp ... LIBS lib ... [TIMEOUT seconds] [NO_SANITIZE])
# NO_SANITIZE keeps a test out of the sanitizer program: one that loads the real DLLs or runs the host.
# In the sanitizer build the sources join kz_sanitized_tests, so test names must be unique project-wide
# and everything a test needs must come through LIBS.
function(kz_test name)
  cmake_parse_arguments(T "NO_SANITIZE" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(KZ_SANITIZER)
    if(NOT T_NO_SANITIZE)
      list(TRANSFORM T_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
      set_property(GLOBAL APPEND PROPERTY KZ_SANITIZED_SOURCES ${T_SOURCES})
      set_property(GLOBAL APPEND PROPERTY KZ_SANITIZED_LIBS ${T_LIBS})
    endif()
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${KZ_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${T_SOURCES})
  kz_our_code(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest kz_test_main)
  add_dependencies(${name} kz_runtime_dlls)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()

# Called once, after every folder has declared its tests: makes the one sanitizer program.
function(kz_finish_tests)
  if(NOT KZ_SANITIZER)
    return()
  endif()
  get_property(sources GLOBAL PROPERTY KZ_SANITIZED_SOURCES)
  get_property(libs GLOBAL PROPERTY KZ_SANITIZED_LIBS)
  list(REMOVE_DUPLICATES libs)
  add_executable(kz_sanitized_tests ${sources} ${PROJECT_SOURCE_DIR}/tests/support/sanitized_tests_main.cpp)
  kz_our_code(kz_sanitized_tests)
  # The stand-in libraries come first and whole; their later mentions then add nothing twice.
  get_property(whole GLOBAL PROPERTY KZ_WHOLE_LIBS)
  set(whole_files ${whole})
  list(TRANSFORM whole_files REPLACE "(.+)" "$<TARGET_FILE:\\1>")
  add_dependencies(kz_sanitized_tests ${whole})
  target_link_libraries(kz_sanitized_tests PRIVATE -Wl,--whole-archive ${whole_files} -Wl,--no-whole-archive
                        ${libs} GTest::gtest)
  # The program runs as several shards, each a process of its own: the leak check at the end of each
  # then scans a smaller heap, which keeps it quick and away from Wine's mappings as they change.
  foreach(shard RANGE 1 ${KZ_SANITIZED_SHARDS})
    set(test kz_sanitized_tests_${shard}_of_${KZ_SANITIZED_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${test} COMMAND ${KZ_WINELIB_RUN} $<TARGET_FILE:kz_sanitized_tests>.so --gtest_color=no)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${KZ_SANITIZED_TESTS_TIMEOUT}
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${KZ_SANITIZED_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
