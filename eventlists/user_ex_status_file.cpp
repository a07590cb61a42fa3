/*
 * Loads a day's status records from a text file into a map keyed by time. ReadUserExStatus reads
 * the whole file into memory, lets CStringSplit divide it into rows, and checks each row strictly
 * before storing it. The first row that does not parse ends the reading with 0, and the rows
 * stored before it stay in the map.
 */
#include "eventlists/user_ex_status.h"

#include <cstdlib>
#include <string>

#include "frame/path_exists.h"
#include "platform/data/change_type.h"
#include "platform/data/string_split.h"
#include "platform/data/system_api.h"
#include "platform/window/file.h"

namespace {

constexpr const char* kStatusFile = "iostatus.txt";
constexpr ULONGLONG kLargestStatusFile = 64ull * 1024 * 1024;

bool ReadWholeFile(const char* path, std::string& bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) {
        return false;
    }
    try {
        const ULONGLONG length = file.GetLength();
        // The limit is tested before memory is reserved, and it keeps the length within the UINT
        // that Read takes.
        if (length > kLargestStatusFile) {
            return false;
        }
        bytes.resize(static_cast<std::size_t>(length));
        // A short read counts as a failure, so a partly read file is not parsed.
        return file.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    } catch (const CFileException&) {
        return false;
    }
}

// A text of one digit a state, first state first; false when it is not that long or not digits.
template <int N>
bool ReadDigits(const CString& text, int32_t (&states)[N]) {
    // The length must match exactly: for four states "0120" gives 0, 1, 2, 0, while "012" is
    // refused.
    if (text.GetLength() != N) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        const char digit = text.GetString()[i];
        if (digit < '0' || digit > '9') {
            return false;
        }
        states[i] = digit - '0';
    }
    return true;
}

// Reads one number per output, separated by white space, which strtol skips: "10 20" gives 10,
// then continues at " 20". A comma stops it, so the next number fails. Text after the last number
// is ignored.
bool ReadValues(const CString& text, int32_t (&values)[kUserExOutputs]) {
    const char* cursor = text.GetString();
    for (int32_t& value : values) {
        char* end = nullptr;
        value = static_cast<int32_t>(std::strtol(cursor, &end, 10));
        if (end == cursor) {
            return false;
        }
        cursor = end;
    }
    return true;
}

}  // namespace

int ReadUserExStatus(const char* dayFolder, std::map<CString, SUserExStatus>& table) {
    const CString path = CFSystemApi::DirNameFormat(dayFolder) + kStatusFile;
    // A day without the file is a normal case and leaves the map as it was.
    if (!PathExists(path)) {
        return 1;
    }
    std::string bytes;
    CStringSplit rows;
    if (!ReadWholeFile(path, bytes) || rows.Init(bytes.c_str()) < 0 || rows.GetColoum("Time") < 0) {
        return 0;
    }
    // These indices are looked up once, before the loop, as they are the same for each row.
    const int inputs = rows.GetColoum("Inputs");
    const int outputs = rows.GetColoum("Outputs");
    const int loads = rows.GetColoum("Loads");
    const int values = rows.GetColoum("Values");
    for (int row = 0; row < rows.GetRowCount(); ++row) {
        COleDateTime time;
        SUserExStatus status;
        // Time and the four state fields are required. A failed check may leave status half
        // filled, but it is local to this pass and is dropped.
        if (!time.ParseDateTime(rows.GetData(row, "Time", "")) ||
            !ReadDigits(rows.GetData(row, inputs, ""), status.inputs) ||
            !ReadDigits(rows.GetData(row, outputs, ""), status.outputs) ||
            !ReadDigits(rows.GetData(row, loads, ""), status.outputLoads) ||
            !ReadValues(rows.GetData(row, values, ""), status.outputValues)) {
            return 0;
        }
        // Measurements are optional and default to -1, the same mark for a missing value that
        // StatusFromBlackBox uses.
        status.engineSpeed = rows.GetData(row, rows.GetColoum("Rpm"), -1);
        status.vehicleSpeed = rows.GetData(row, rows.GetColoum("Speed"), -1);
        status.batteryVoltage = static_cast<float>(std::atof(rows.GetData(row, "Voltage", "-1")));
        status.moduleBits = static_cast<uint16_t>(rows.GetData(row, rows.GetColoum("Modules"), 0));
        // Assignment replaces an entry with the same time, so the last record of a second wins.
        table[CFChangeType::FAllChangeType(time)] = status;
    }
    return 1;
}
