#pragma once
// An INI file read into memory. Sections and keys keep their order in the file and are matched without
// regard to case, as the system's own INI functions do. A line is a comment only when it starts with
// ";" or "#", so values may hold ";" (the tab definitions use it between parts).

#include <memory>
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

class KZ_DATA_API CFIniFile {
  public:
    CFIniFile();
    ~CFIniFile();
    CFIniFile(const CFIniFile&) = delete;
    CFIniFile& operator=(const CFIniFile&) = delete;

    // Reads the file. A missing or unreadable file reads as empty; its path is kept for writing.
    // Returns non-zero when the file was read.
    int SetPathName(const char* path);
    CString GetPathName() const;

    int GetData(const char* section, const char* key, int defaultValue) const;
    CString GetData(const char* section, const char* key, const char* defaultValue) const;
    CString GetDataString(const char* section, const char* key, const char* defaultValue) const;
    // The keys of a section in file order; returns their count (0 for a missing section).
    int GetDataSection(const char* section, std::vector<CString>& keys) const;
    // "r,g,b", a decimal number or "0x" and hex digits (0x00BBGGRR); the default when absent or unreadable.
    COLORREF GetDataColor(const char* section, const char* key, COLORREF defaultValue) const;

    // Changes the value in memory and writes the whole file; non-zero when the file was written.
    int SetData(const char* section, const char* key, const char* value);
    int SetData(const char* section, const char* key, int value);

  private:
    struct Content;
    std::unique_ptr<Content> m_content;
};
