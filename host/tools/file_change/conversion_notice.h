#pragma once
// How the conversion tool tells a waiting window that it has finished: it posts the registered window
// message kConversionFinishedMessage to the window given with /Msgwnd, with the number of files
// written as wParam and kConversionSucceeded or kConversionFailed as lParam.

constexpr const char* kConversionFinishedMessage = "YwFileChange.Finished";
constexpr int kConversionSucceeded = 0;
constexpr int kConversionFailed = 1;
