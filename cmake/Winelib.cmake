# The sanitizer build: the native compiler with Wine's Windows headers, linked by wineg++ into Winelib
# programs (NAME.exe.so), run by Wine's loader with the sanitizer's run-time preloaded.

set(KZ_WINE_WINDOWS_INCLUDE /usr/include/wine/wine/windows)
set(KZ_WINE_LOADER /usr/lib/wine/wine64)
find_program(KZ_WINEGXX wineg++ REQUIRED)

# Stack instrumentation trips over Wine's own stack switching; a finding must stop the run, not scroll by.
# A double converted to an int it does not fit is undefined too, though not part of "undefined".
set(KZ_SANITIZER_FLAGS_address -fsanitize=address,undefined,float-cast-overflow --param asan-stack=0
    -fno-sanitize-recover=all)
set(KZ_SANITIZER_RUNTIME_address asan ubsan)
set(KZ_SANITIZER_PRELOAD_address libasan.so libstdc++.so)
set(KZ_SANITIZER_FLAGS_thread -fsanitize=thread)
set(KZ_SANITIZER_RUNTIME_thread tsan)
set(KZ_SANITIZER_PRELOAD_thread libtsan.so)

if(NOT DEFINED KZ_SANITIZER_FLAGS_${KZ_SANITIZER})
  message(FATAL_ERROR "KZ_SANITIZER is '${KZ_SANITIZER}'; it must be address or thread")
endif()

# In the flags rather than the options of a target: they must reach third-party code and the link too.
list(JOIN KZ_SANITIZER_FLAGS_${KZ_SANITIZER} " " kz_flags)
string(APPEND CMAKE_C_FLAGS " -fPIC ${kz_flags}")
string(APPEND CMAKE_CXX_FLAGS " -fPIC ${kz_flags}")

# The sanitizer's run-time goes last, after everything that calls into it.
list(TRANSFORM KZ_SANITIZER_RUNTIME_${KZ_SANITIZER} PREPEND -l OUTPUT_VARIABLE kz_runtime)
list(JOIN kz_runtime " " kz_runtime)
set(CMAKE_CXX_LINK_EXECUTABLE
    "${KZ_WINEGXX} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES> <LINK_FLAGS> ${kz_runtime}")
set(CMAKE_EXECUTABLE_SUFFIX .exe)
# The Windows libraries every MinGW program gets by default, so that targets name only the others.
set(CMAKE_CXX_STANDARD_LIBRARIES
    "-lkernel32 -luser32 -lgdi32 -lwinspool -lshell32 -lole32 -loleaut32 -luuid -lcomdlg32 -ladvapi32")

set(kz_preload "")
foreach(library IN LISTS KZ_SANITIZER_PRELOAD_${KZ_SANITIZER})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND kz_preload ${path})
endforeach()
list(JOIN kz_preload ":" KZ_SANITIZER_PRELOAD)

set(KZ_SANITIZER_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/sanitizer-suppressions)
set(KZ_WINELIB_RUN ${CMAKE_BINARY_DIR}/winelib-run)
configure_file(${CMAKE_CURRENT_LIST_DIR}/winelib-run.sh.in ${KZ_WINELIB_RUN} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
