# Helpers shared by every folder: warnings, the code page of literals, the kinds of targets.

# Literals are written in UTF-8 and stored in the client's code page 936.
set(KZ_EXEC_CHARSET -fexec-charset=GB18030)

function(kz_our_code target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror ${KZ_EXEC_CHARSET})
  target_compile_definitions(${target} PUBLIC NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
endfunction()

# Code of the module, gathered into Kz_Playback.dll.
function(kz_module_library name)
  add_library(${name} STATIC ${ARGN})
  kz_our_code(${name})
endfunction()

# A library of our stand-in client: every symbol exported, as the client's own libraries export theirs.
function(kz_host_library name)
  add_library(${name} SHARED ${ARGN})
  kz_our_code(${name})
  set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
  target_link_options(${name} PRIVATE -Wl,--export-all-symbols)
endfunction()

# A GoogleTest program, run under Wine by ctest.
function(kz_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  kz_our_code(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
