/*
 * Reads the command line into an options struct, stopping at the first argument it can't accept.
 * Values are written as they are met, so a failed parse leaves the earlier ones set, and a
 * repeated option keeps its last value.
 */
#include "host/client/client_options.h"

#include <array>

namespace {

struct SValueOption {
    const char* name;
    CString SClientOptions::*field;
};

constexpr std::array kValueOptions{
    SValueOption{"lang", &SClientOptions::language}, SValueOption{"data", &SClientOptions::dataFolder},
    SValueOption{"device", &SClientOptions::device}, SValueOption{"day", &SClientOptions::day},
    SValueOption{"open", &SClientOptions::openFile},
};

}  // namespace

bool SClientOptions::Parse(int count, char** arguments, SClientOptions& options, std::string& error) {
    for (int i = 1; i < count; ++i) {
        const CString argument(arguments[i]);
        if (argument.GetLength() < 2 || argument[0] != '/') {
            error = "unexpected argument: " + std::string(arguments[i]);
            return false;
        }
        // Only the first colon splits: "/data:C:\rec" has it at index 5, which gives the name
        // "data" and the value "C:\rec".
        const int colon = argument.Find(':');
        const CString name = colon < 0 ? argument.Mid(1) : argument.Mid(1, colon - 1);
        const CString value = colon < 0 ? CString() : argument.Mid(colon + 1);
        if (name.CompareNoCase("unattended") == 0 && colon < 0) {
            options.unattended = true;
            continue;
        }
        bool known = false;
        for (const SValueOption& option : kValueOptions) {
            // A value option without a colon stays unknown, while "/day:" is accepted with an
            // empty value.
            if (name.CompareNoCase(option.name) == 0 && colon >= 0) {
                options.*option.field = value;
                known = true;
            }
        }
        if (!known) {
            error = "unknown option: " + std::string(arguments[i]);
            return false;
        }
    }
    // Checked once after the loop and by exact case: "/lang:EN" fails.
    if (options.language != "en" && options.language != "zh") {
        error = "unknown language: " + std::string(options.language.GetString()) + " (en or zh)";
        return false;
    }
    return true;
}
