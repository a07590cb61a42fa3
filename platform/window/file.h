#pragma once
// A file of the window framework, over a system file handle. Read answers the bytes read (fewer at the
// end of the file) and Write writes all or throws, as the framework's file does.

#include <stdexcept>

#include "platform/window/win32.h"

class CFile {
  public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
    };

    CFile() = default;
    ~CFile() { Close(); }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    BOOL Open(const char* path, UINT flags) {
        Close();
        const DWORD access = (flags & modeReadWrite) != 0 ? GENERIC_READ | GENERIC_WRITE
                             : (flags & modeWrite) != 0   ? GENERIC_WRITE
                                                          : GENERIC_READ;
        const DWORD disposition = (flags & modeCreate) != 0 ? CREATE_ALWAYS : OPEN_EXISTING;
        m_hFile =
            CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        return m_hFile != INVALID_HANDLE_VALUE;
    }

    virtual UINT Read(void* buffer, UINT count) {
        DWORD done = 0;
        if (m_hFile == INVALID_HANDLE_VALUE || !ReadFile(m_hFile, buffer, count, &done, nullptr)) {
            throw std::runtime_error("file read failed");
        }
        return done;
    }

    virtual void Write(const void* buffer, UINT count) {
        DWORD done = 0;
        if (m_hFile == INVALID_HANDLE_VALUE || !WriteFile(m_hFile, buffer, count, &done, nullptr) ||
            done != count) {
            throw std::runtime_error("file write failed");
        }
    }

    void Close() {
        if (m_hFile != INVALID_HANDLE_VALUE) {
            CloseHandle(m_hFile);
            m_hFile = INVALID_HANDLE_VALUE;
        }
    }

    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};
