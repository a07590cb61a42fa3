# Reads the snapshots that the clip delivery test left, one of each mode, with ImageMagick: each must be
# a bitmap of its own name that another program takes for one.
#   cmake -DFOLDER=<program folder>/Temp/snapshot-modes -P check_snapshot_bitmaps.cmake
find_program(IDENTIFY identify REQUIRED)
set(files
  PB_Bus_20240506080507.bmp      # the current channel
  PB_Bus_01_20240506080507.bmp   # one channel, numbered
  PB_Bus_02_20240506080507.bmp   # every channel, the last of two
  PB_Bus_20240506080508.bmp      # the main window
)
foreach(file IN LISTS files)
  execute_process(COMMAND ${IDENTIFY} -format "%m %w %h" "${FOLDER}/${file}"
    RESULT_VARIABLE result OUTPUT_VARIABLE description ERROR_VARIABLE error)
  if(NOT result EQUAL 0 OR NOT description MATCHES "^BMP3? [1-9][0-9]* [1-9][0-9]*$")
    message(FATAL_ERROR "${file} is no bitmap that ImageMagick reads: ${description}${error}")
  endif()
  message(STATUS "${file}: ${description}")
endforeach()
