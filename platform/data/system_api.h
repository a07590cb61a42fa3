#pragma once
// Folders, files, programs and traces. Folder texts end with a backslash.

#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

class KZ_DATA_API CFSystemApi {
  public:
    // Creates the folder and every missing folder above it; non-zero when it exists afterwards.
    static int DirCreate(const char* path);
    // Deletes the folder with everything in it; non-zero when it is gone afterwards.
    static int DirDelete(const char* path);
    // The parent folder ("C:\a\b\" gives "C:\a\"); a root or an empty text stays as it is.
    static CString DirUp(const char* path);
    // Backslashes for slashes, no doubled separators, one backslash at the end; empty stays empty.
    static CString DirNameFormat(const char* path);
    // Lets the operator choose a folder; the chosen folder, or empty when cancelled.
    static CString SetDir(HWND parent);
    // The folder of the running program.
    static CString GetExePath();
    static int FileExists(const char* path);
    static int DirExists(const char* path);

    // Opens a document or folder with the shell; non-zero when the shell took it.
    static int OpenFile(const char* path);
    // Runs a program with its parameter text, hidden; with wait non-zero returns when it has ended.
    // Non-zero when it started (and, when waited for, ended with exit code 0).
    static int OpenExe(const char* program, const char* parameters, int wait);
    // The system's file chooser over the extensions ("264", "ZIP"...). Returns 0 when cancelled or when
    // the chosen path is longer than the caller's limit of 10,239 bytes; the path is given in both cases.
    static int ChooseFile(const char* title, const std::vector<CString>& extensions, const char* initial,
                          HWND owner, CString& path, int flags);
    // Four decimal numbers from 0 to 255 separated by dots.
    static int IsIp(const char* text);

    // A printf-style line to the debugger output.
    static void Trace(const char* format, ...) KZ_PRINTF_FORMAT(1, 2);
};
