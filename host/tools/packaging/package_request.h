#pragma once
// What the packaging tool is asked to do, read from its parameter text
//   Key=<package key>;Record=<folder of the recorded files>;Output=<path of the package>.exe;
// The three fields come in this order, each ended by ";"; a value cannot hold ";".
#include <string>

struct SPackageRequest {
    std::string key;     // the operator's package key; may be empty; never written to the log
    std::string record;  // folder whose files, sub-folders included, go into the package
    std::string output;  // the package program to write
};

bool ParsePackageRequest(const std::string& parameters, SPackageRequest& request, std::string& error);
