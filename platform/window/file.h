#pragma once
// Files opened by path with the framework's mode flags. Open reports failure in its result; the
// constructor that opens, Read, Write, Seek, SetLength and Close throw CFileException. Exceptions are
// thrown by value and are std::exceptions, so catch (CFileException&) and catch (...) both work and
// nothing leaks. Reading past the end returns fewer bytes, without an error.

#include <cstdint>
#include <exception>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

class KZ_WINDOW_API CException : public std::exception {
  public:
    // Writes a description into `buffer` (cut to fit); true when there was one.
    virtual BOOL GetErrorMessage(char* buffer, UINT size, UINT* help_context = nullptr) const;
    const char* what() const noexcept override { return "window layer exception"; }
};

class KZ_WINDOW_API CFileException : public CException {
  public:
    enum Cause : int32_t {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException() = default;
    CFileException(int cause, LONG os_error, const char* file_name = nullptr);

    BOOL GetErrorMessage(char* buffer, UINT size, UINT* help_context = nullptr) const override;
    const char* what() const noexcept override { return m_description; }

    static int OsErrorToCause(LONG os_error);

    int m_cause = none;
    LONG m_lOsError = 0;
    CString m_strFileName;

  private:
    static constexpr int kDescriptionSize = 320;
    char m_description[kDescriptionSize] = "file error";
};

class KZ_WINDOW_API CFile {
  public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    static const HANDLE hFileNull;

    CFile() = default;
    // Throws CFileException when the file cannot be opened.
    CFile(const char* path, UINT open_flags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes without throwing.
    virtual ~CFile();

    // False on failure, with the reason in `error` when one is given.
    virtual BOOL Open(const char* path, UINT open_flags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    // Writes all of `count` or throws (a full disk included).
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    virtual void Close();
    // Closes and ignores errors.
    virtual void Abort();

    CString GetFilePath() const { return m_strFileName; }
    // The part of the path after the last separator.
    CString GetFileName() const;
    BOOL IsOpen() const { return m_hFile != hFileNull; }

    HANDLE m_hFile = hFileNull;

  private:
    [[noreturn]] void ThrowLastError() const;

    CString m_strFileName;
};
