#pragma once
// What the conversion tool is asked to do, read from its command line:
//   /src:"<folder>" /dest:"<folder>" /Vehicle:"<name>" /Date:<yyyy-mm-dd> /Ui:<Show|Hide>
//   /Delete:<Yes|No> /Lang:<code> /Audio:<rate|bits|channels> /Msgwnd:<window number>
// Quoted values run to the next double quote; there is no escape, so a value cannot hold one.
#include <cstdint>
#include <string>

struct SConversionRequest {
    std::string source;       // folder of the cut files, searched with its sub-folders
    std::string destination;  // folder that receives one .avi per cut file
    std::string vehicle;
    std::string date;
    bool showUi = false;
    bool deleteSources = false;
    std::string language;
    int audioRate = 0;  // samples per second
    int audioBits = 0;
    int audioChannels = 0;
    int64_t messageWindow = 0;  // 0: nobody to tell
};

// Fills the request from the parameter text; false with a reason when the text is malformed.
bool ParseConversionRequest(const std::string& parameters, SConversionRequest& request, std::string& error);
