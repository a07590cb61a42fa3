/*
 * Wraps the Win32 file, folder, shell and process calls; functions that report success do so with
 * 1, and with 0 for failure. Folder paths go through DirNameFormat, which gives them backslashes
 * and a closing one, so that the code after it can append a name or walk the separators. DirCreate
 * and DirDelete ignore the results of their single steps and ask DirExists at the end whether the
 * goal was reached.
 */
#include "platform/data/system_api.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/data/path_text.h"

namespace {

constexpr int kPathLimit = 10240;  // callers keep paths in buffers of this size, with the terminating zero

// Trimmed by character, never by byte (see EndsWithPathSeparator).
constexpr char kSeparators[] = "\\/";

CString WithoutTrailingSeparator(const CString& folder) {
    CString text = folder;
    text.TrimRight(kSeparators);
    // A lone separator is the root and stays.
    return text.IsEmpty() ? folder.Left(1) : text;
}

// Takes both "C:" and "C:\", since callers pass paths with and without the closing separator.
bool IsDriveRoot(const CString& folder) {
    return folder.GetLength() <= 3 && folder.GetLength() >= 2 && folder.GetAt(1) == ':';
}

constexpr char kShellRecordVariable[] = "KZ_SHELL_RECORD";

bool AppendToFile(const char* path, const std::string& text) {
    // Append access without general write access puts the text at the end of the file, and
    // OPEN_ALWAYS creates the file the first time.
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                       written == text.size();
    CloseHandle(file);
    return whole;
}

}  // namespace

// Compares lengths around the trim: "C:\a\" shrinks from 5 characters to 4, so it ends with a
// separator.
bool EndsWithPathSeparator(const CString& text) {
    CString trimmed = text;
    trimmed.TrimRight(kSeparators);
    return trimmed.GetLength() < text.GetLength();
}

int CFSystemApi::FileExists(const char* path) {
    const DWORD attributes = path != nullptr ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
}

int CFSystemApi::DirExists(const char* path) {
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    const DWORD attributes = GetFileAttributesA(WithoutTrailingSeparator(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 1 : 0;
}

// CreateDirectoryA makes one level only, so parents come first. For "C:\a\b\" the prefixes are
// "C:", "C:\a" and "C:\a\b"; the first is skipped as a drive root and the others are made in that
// order. The call fails for a folder that is already there, which is why its result is not used.
int CFSystemApi::DirCreate(const char* path) {
    const CString folder = DirNameFormat(path);
    if (folder.IsEmpty()) {
        return 0;
    }
    // Every prefix that ends at a separator is a folder to make; the walk goes by character so that a
    // trail byte equal to a backslash is never taken for one.
    for (int at = folder.Find('\\', 0); at >= 0; at = folder.Find('\\', at + 1)) {
        const CString prefix = folder.Left(at);
        if (prefix.IsEmpty() || IsDriveRoot(prefix) || EndsWithPathSeparator(prefix)) {
            continue;
        }
        CreateDirectoryA(prefix, nullptr);
    }
    return DirExists(folder);
}

// Works from the inside out, as RemoveDirectoryA takes only an empty folder. An empty path and a
// drive root are refused with 0, while a folder that is already absent counts as deleted. One
// child that cannot be removed keeps its parents in place and makes the result 0.
int CFSystemApi::DirDelete(const char* path) {
    const CString folder = DirNameFormat(path);
    if (folder.IsEmpty() || IsDriveRoot(WithoutTrailingSeparator(folder))) {
        return 0;
    }
    if (!DirExists(folder)) {
        return 1;
    }
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(folder + "*", &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const CString name = found.cFileName;
            if (name == "." || name == "..") {
                continue;
            }
            const CString child = folder + name;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                // A link to a folder is removed, never followed.
                if ((found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
                    RemoveDirectoryA(child);
                } else {
                    DirDelete(child);
                }
            } else {
                // DeleteFileA refuses a read-only file, so the attributes are reset first.
                SetFileAttributesA(child, FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child);
            }
        } while (FindNextFileA(search, &found));
        // An open search holds on to the folder, so it is closed before the folder itself is
        // removed.
        FindClose(search);
    }
    RemoveDirectoryA(WithoutTrailingSeparator(folder));
    return DirExists(folder) ? 0 : 1;
}

// Cuts off the last part, whether it names a folder or a file: "C:\a\b" gives "C:\a\". A root
// gives itself, and a relative "a" has no parent here and gives an empty string.
CString CFSystemApi::DirUp(const char* path) {
    const CString folder = DirNameFormat(path);
    if (folder.IsEmpty()) {
        return folder;
    }
    const CString trimmed = WithoutTrailingSeparator(folder);
    if (IsDriveRoot(trimmed) || trimmed == "\\") {
        return folder;
    }
    const int last = trimmed.ReverseFind('\\');
    return last < 0 ? CString() : trimmed.Left(last + 1);
}

// "C:/a//b" becomes "C:\a\b\" and "//srv/x" becomes "\\srv\x\". An empty or blank path stays
// empty, so that callers can tell it from a root.
CString CFSystemApi::DirNameFormat(const char* path) {
    CString folder = path != nullptr ? path : "";
    folder.Trim();
    if (folder.IsEmpty()) {
        return folder;
    }
    folder.Replace('/', '\\');
    // A leading pair stays: it starts a network path.
    const bool network = folder.Left(2) == "\\\\";
    // One pass turns four separators into two, so it repeats until no pair is left. The leading
    // network pair shrinks to one as well, and the insert below restores it.
    while (folder.Replace("\\\\", "\\") > 0) {
    }
    if (network) {
        folder.Insert(0, '\\');
    }
    if (!EndsWithPathSeparator(folder)) {
        folder += '\\';
    }
    return folder;
}

CString CFSystemApi::SetDir(HWND parent) {
    BROWSEINFOA browse{};
    char chosen[MAX_PATH] = {};
    browse.hwndOwner = parent;
    browse.pszDisplayName = chosen;
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderA(&browse);
    if (item == nullptr) {
        return CString();
    }
    const BOOL ok = SHGetPathFromIDListA(item, chosen);
    // The item list belongs to the caller of the dialog and is freed whether or not it could be
    // turned into a path.
    CoTaskMemFree(item);
    return ok ? DirNameFormat(chosen) : CString();
}

CString CFSystemApi::GetExePath() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A path that does not fit is cut, and the returned length then equals the buffer size, so
    // that case counts as a failure too.
    if (length == 0 || length >= MAX_PATH) {
        return CString();
    }
    return DirUp(path);
}

int CFSystemApi::OpenFile(const char* path) {
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    // Unattended runs name a file in KZ_SHELL_RECORD: what would be shown is noted there, one path a
    // line, and no shell window outlives the run.
    char record[MAX_PATH] = {};
    const DWORD recordLength = GetEnvironmentVariableA(kShellRecordVariable, record, MAX_PATH);
    // The call returns 0 for an unset variable and the needed size when the buffer is too small;
    // in both cases the file is really opened.
    if (recordLength > 0 && recordLength < MAX_PATH) {
        const std::string line = std::string(path) + "\r\n";
        return AppendToFile(record, line) ? 1 : 0;
    }
    const HINSTANCE result = ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
    // The returned handle is only a number here: ShellExecuteA reports success with values above
    // 32.
    return reinterpret_cast<INT_PTR>(result) > 32 ? 1 : 0;
}

// Without `wait`, 1 means that the program was started; with it, that the program ended with exit
// code 0. The wait has no time limit and blocks the calling thread.
int CFSystemApi::OpenExe(const char* program, const char* parameters, int wait) {
    if (program == nullptr || *program == '\0' || !FileExists(program)) {
        return 0;
    }
    // The program is named on its own; the parameter text is its command line and cannot choose another.
    std::string commandLine = std::string("\"") + program + "\"";
    if (parameters != nullptr && *parameters != '\0') {
        commandLine += ' ';
        commandLine += parameters;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return 0;
    }
    int result = 1;
    if (wait != 0) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 1;
        result = GetExitCodeProcess(process.hProcess, &exitCode) && exitCode == 0 ? 1 : 0;
    }
    // Closing the handles does not end the process; it runs on when nobody waited for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

int CFSystemApi::ChooseFile(const char* title, const std::vector<CString>& extensions, const char* initial,
                            HWND owner, CString& path, int /*flags*/) {
    // Filter: "*.264;*.ZIP" once under its own list, then all files. Pairs end with zeros.
    std::string patterns;
    for (const CString& extension : extensions) {
        if (extension.IsEmpty()) {
            continue;
        }
        patterns += (patterns.empty() ? "*." : ";*.") + std::string(extension.GetString());
    }
    std::string filter;
    if (!patterns.empty()) {
        // The zeros are added as characters, since a string literal would end at the first one.
        // The first part of each pair is the text shown, the second the pattern applied.
        filter += patterns + '\0' + patterns + '\0';
    }
    filter += std::string("*.*") + '\0' + "*.*" + '\0' + '\0';

    std::string buffer(kPathLimit * 2, '\0');
    if (initial != nullptr) {
        buffer.replace(0, std::min<size_t>(std::char_traits<char>::length(initial), kPathLimit - 1), initial);
    }
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrTitle = title != nullptr && *title != '\0' ? title : nullptr;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&dialog)) {
        path.Empty();
        return 0;
    }
    path = buffer.c_str();
    return path.GetLength() < kPathLimit ? 1 : 0;
}

int CFSystemApi::IsIp(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const char* at = text;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (*at != '.') {
                return 0;
            }
            ++at;
        }
        int digits = 0;
        int value = 0;
        while (*at >= '0' && *at <= '9') {
            value = value * 10 + (*at - '0');
            ++at;
            // Stopping at the fourth digit also keeps `value` from overflowing on a long run of
            // digits.
            if (++digits > 3) {
                return 0;
            }
        }
        if (digits == 0 || value > 255) {
            return 0;
        }
    }
    return *at == '\0' ? 1 : 0;
}

void CFSystemApi::Trace(const char* format, ...) {
    if (format == nullptr) {
        return;
    }
    CString line;
    va_list arguments;
    va_start(arguments, format);
    line.FormatV(format, arguments);
    va_end(arguments);
    line += "\n";
    OutputDebugStringA(line);
}
