#include "host/tools/file_change/conversion_request.h"

#include <array>
#include <cstdlib>
#include <map>

namespace {

constexpr std::array<const char*, 9> kSwitchNames = {"src",    "dest", "Vehicle", "Date",  "Ui",
                                                     "Delete", "Lang", "Audio",   "Msgwnd"};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsKnownSwitch(const std::string& name) {
    for (const char* known : kSwitchNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// Splits "/Name:value /Name:\"value\" ..." into names and values.
bool SplitSwitches(const std::string& text, std::map<std::string, std::string>& switches,
                   std::string& error) {
    size_t position = 0;
    while (true) {
        while (position < text.size() && IsBlank(text[position])) {
            ++position;
        }
        if (position == text.size()) {
            return true;
        }
        if (text[position] != '/') {
            error = "expected '/' at column " + std::to_string(position + 1);
            return false;
        }
        const size_t colon = text.find(':', position);
        if (colon == std::string::npos) {
            error = "a switch without ':' at column " + std::to_string(position + 1);
            return false;
        }
        const std::string name = text.substr(position + 1, colon - position - 1);
        if (!IsKnownSwitch(name)) {
            error = "unknown switch /" + name;
            return false;
        }
        if (switches.count(name) != 0) {
            error = "switch /" + name + " given twice";
            return false;
        }
        std::string value;
        position = colon + 1;
        if (position < text.size() && text[position] == '"') {
            const size_t closing = text.find('"', position + 1);
            if (closing == std::string::npos) {
                error = "unterminated quote in /" + name;
                return false;
            }
            value = text.substr(position + 1, closing - position - 1);
            position = closing + 1;
            if (position < text.size() && !IsBlank(text[position])) {
                error = "text right after the closing quote of /" + name;
                return false;
            }
        } else {
            const size_t end = text.find_first_of(" \t", position);
            value = text.substr(position, end == std::string::npos ? std::string::npos : end - position);
            position = end == std::string::npos ? text.size() : end;
        }
        switches[name] = value;
    }
}

bool ReadInteger(const std::string& text, int64_t& value) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0';
}

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsCalendarDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !IsDigits(text.substr(0, 4)) ||
        !IsDigits(text.substr(5, 2)) || !IsDigits(text.substr(8, 2))) {
        return false;
    }
    const int year = std::atoi(text.substr(0, 4).c_str());
    const int month = std::atoi(text.substr(5, 2).c_str());
    const int day = std::atoi(text.substr(8, 2).c_str());
    constexpr std::array<int, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDaysInMonth[month - 1]) {
        return false;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= 28 || leap;
}

// "8000|16|1": sample rate, bits per sample, channels; each a positive number.
bool ReadAudio(const std::string& text, SConversionRequest& request) {
    const size_t first = text.find('|');
    const size_t second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    const std::string parts[] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                 text.substr(second + 1)};
    for (const std::string& part : parts) {
        if (!IsDigits(part) || part.size() > 6 || std::atoi(part.c_str()) == 0) {
            return false;
        }
    }
    request.audioRate = std::atoi(parts[0].c_str());
    request.audioBits = std::atoi(parts[1].c_str());
    request.audioChannels = std::atoi(parts[2].c_str());
    return true;
}

// A two-valued switch: true for the first word, false for the second, an error for anything else.
bool ReadChoice(const std::string& value, const char* yes, const char* no, bool& choice) {
    choice = value == yes;
    return choice || value == no;
}

}  // namespace

bool ParseConversionRequest(const std::string& parameters, SConversionRequest& request, std::string& error) {
    std::map<std::string, std::string> switches;
    if (!SplitSwitches(parameters, switches, error)) {
        return false;
    }
    for (const char* name : kSwitchNames) {
        if (switches.count(name) == 0) {
            error = std::string("missing switch /") + name;
            return false;
        }
    }
    request.source = switches["src"];
    request.destination = switches["dest"];
    request.vehicle = switches["Vehicle"];
    request.date = switches["Date"];
    request.language = switches["Lang"];
    if (request.source.empty() || request.destination.empty()) {
        error = "empty /src or /dest";
        return false;
    }
    if (!IsCalendarDate(request.date)) {
        error = "/Date is not a date of the form yyyy-mm-dd: " + request.date;
        return false;
    }
    if (!ReadChoice(switches["Ui"], "Show", "Hide", request.showUi)) {
        error = "/Ui must be Show or Hide: " + switches["Ui"];
        return false;
    }
    if (!ReadChoice(switches["Delete"], "Yes", "No", request.deleteSources)) {
        error = "/Delete must be Yes or No: " + switches["Delete"];
        return false;
    }
    if (request.language.empty()) {
        error = "empty /Lang";
        return false;
    }
    if (!ReadAudio(switches["Audio"], request)) {
        error = "/Audio must be rate|bits|channels: " + switches["Audio"];
        return false;
    }
    if (!ReadInteger(switches["Msgwnd"], request.messageWindow)) {
        error = "/Msgwnd is not a number: " + switches["Msgwnd"];
        return false;
    }
    return true;
}
