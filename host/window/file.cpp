/*
 * Wraps a Win32 file handle and turns system errors into CFileException. Open translates the flags
 * into CreateFileA arguments and reports failure through its result and an optional error object,
 * while the constructor and the later operations throw. Each failure maps the system error to a
 * cause, and the cause picks the text. Close reports a failure and Abort ignores it, which is why
 * the destructor uses Abort.
 */
#include "platform/window/file.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

struct OsErrorCause {
    LONG os_error;
    int cause;
};

// Several system errors may share one cause. OsErrorToCause turns an error that is not listed here
// into genericException.
constexpr std::array<OsErrorCause, 16> kOsErrorCauses = {{
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
}};

// Indexed by the cause number, so the order must follow the CFileException causes; a new cause
// needs its text at the same position.
constexpr std::array<const char*, 15> kCauseTexts = {
    "no error",
    "unknown file error",
    "file not found",
    "bad path",
    "too many open files",
    "access denied",
    "invalid file",
    "cannot remove the current folder",
    "folder is full",
    "bad seek",
    "hardware input/output error",
    "sharing violation",
    "lock violation",
    "disk full",
    "end of file",
};

DWORD AccessOf(UINT flags) {
    // The access mode is a number in the low two bits, not a set of separate flags, so it is
    // compared as a whole.
    switch (flags & 0x3) {
        case CFile::modeWrite:
            return GENERIC_WRITE;
        case CFile::modeReadWrite:
            return GENERIC_READ | GENERIC_WRITE;
        default:
            return GENERIC_READ;
    }
}

DWORD ShareOf(UINT flags) {
    // The sharing mode is likewise one number in its own bits. The flags name what is denied,
    // while Win32 wants what is allowed, so denying writes leaves reading shared.
    switch (flags & 0x70) {
        case CFile::shareDenyWrite:
            return FILE_SHARE_READ;
        case CFile::shareDenyRead:
            return FILE_SHARE_WRITE;
        case CFile::shareDenyNone:
            return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default:
            return 0;  // exclusive, and the old compatibility mode
    }
}

DWORD CreationOf(UINT flags) {
    if ((flags & CFile::modeCreate) == 0) {
        return OPEN_EXISTING;
    }
    // CREATE_ALWAYS empties an existing file; OPEN_ALWAYS keeps its contents and creates the file
    // only if it is missing.
    return (flags & CFile::modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

BOOL CException::GetErrorMessage(char* buffer, UINT size, UINT* help_context) const {
    if (help_context != nullptr) {
        *help_context = 0;
    }
    if (buffer != nullptr && size > 0) {
        // Copies at most size - 1 bytes and terminates the result, so a long message is cut short.
        lstrcpynA(buffer, what(), static_cast<int>(size));
    }
    return TRUE;
}

CFileException::CFileException(int cause, LONG os_error, const char* file_name)
    : m_cause(cause), m_lOsError(os_error), m_strFileName(file_name) {
    // The cause is any int, so it is checked before it is used as an index; one out of range gets
    // the text of genericException. The message is cut to the size of m_description.
    const bool known = cause >= 0 && cause < static_cast<int>(kCauseTexts.size());
    std::snprintf(m_description, sizeof(m_description), "%s (system error %d): %s",
                  known ? kCauseTexts[static_cast<size_t>(cause)] : kCauseTexts[genericException],
                  static_cast<int>(os_error), m_strFileName.GetString());
}

BOOL CFileException::GetErrorMessage(char* buffer, UINT size, UINT* help_context) const {
    return CException::GetErrorMessage(buffer, size, help_context);
}

int CFileException::OsErrorToCause(LONG os_error) {
    for (const OsErrorCause& entry : kOsErrorCauses) {
        if (entry.os_error == os_error) {
            return entry.cause;
        }
    }
    return os_error == 0 ? none : genericException;
}

// Throws a copy of the error that Open filled in. No handle is left behind, since a failed Open
// stores none.
CFile::CFile(const char* path, UINT open_flags) {
    CFileException error;
    if (!Open(path, open_flags, &error)) {
        throw error;
    }
}

CFile::~CFile() {
    Abort();
}

BOOL CFile::Open(const char* path, UINT open_flags, CFileException* error) {
    // An open object is not reopened: it keeps its present file, and the caller must close that
    // first.
    if (IsOpen() || path == nullptr) {
        if (error != nullptr) {
            *error = CFileException(CFileException::genericException, 0, path);
        }
        return FALSE;
    }
    SECURITY_ATTRIBUTES security{};
    security.nLength = sizeof(security);
    // Child processes can inherit the handle unless modeNoInherit is given.
    security.bInheritHandle = (open_flags & modeNoInherit) == 0;
    HANDLE file = CreateFileA(path, AccessOf(open_flags), ShareOf(open_flags), &security,
                              CreationOf(open_flags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (error != nullptr) {
            // Read before the exception object is built, because other system calls in between
            // could change the last error.
            const auto os_error = static_cast<LONG>(GetLastError());
            *error = CFileException(CFileException::OsErrorToCause(os_error), os_error, path);
        }
        return FALSE;
    }
    m_hFile = file;
    m_strFileName = path;
    return TRUE;
}

// Call this directly after the system call that failed, before anything else can replace the last
// error.
void CFile::ThrowLastError() const {
    const auto os_error = static_cast<LONG>(GetLastError());
    throw CFileException(CFileException::OsErrorToCause(os_error), os_error, m_strFileName);
}

// Returns fewer bytes than asked for near the end of the file and 0 at the end; neither is an
// error. A count of 0 returns before the buffer or the handle is looked at.
UINT CFile::Read(void* buffer, UINT count) {
    if (count == 0) {
        return 0;
    }
    DWORD read = 0;
    if (buffer == nullptr || !ReadFile(m_hFile, buffer, count, &read, nullptr)) {
        ThrowLastError();
    }
    return read;
}

void CFile::Write(const void* buffer, UINT count) {
    if (count == 0) {
        return;
    }
    DWORD written = 0;
    if (buffer == nullptr || !WriteFile(m_hFile, buffer, count, &written, nullptr)) {
        ThrowLastError();
    }
    // WriteFile can succeed with only part of the data written; that is reported as a full disk,
    // so a normal return means that all bytes were taken.
    if (written != count) {
        throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    // `from` goes to the system unchanged, so begin, current and end must keep the values of
    // FILE_BEGIN, FILE_CURRENT and FILE_END.
    if (from > end || !SetFilePointerEx(m_hFile, distance, &position, from)) {
        ThrowLastError();
    }
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_hFile, &size)) {
        ThrowLastError();
    }
    return static_cast<ULONGLONG>(size.QuadPart);
}

// SetEndOfFile cuts or extends at the current position, hence the seek. The position stays there:
// SetLength(100) on a file of 250 bytes leaves 100 bytes and the position at 100.
void CFile::SetLength(ULONGLONG length) {
    Seek(static_cast<LONGLONG>(length), begin);
    if (!SetEndOfFile(m_hFile)) {
        ThrowLastError();
    }
}

void CFile::Close() {
    if (!IsOpen()) {
        return;
    }
    // The handle is given up before the result is known, so after a failed close the object counts
    // as closed and the handle is not closed twice.
    HANDLE file = std::exchange(m_hFile, hFileNull);
    const BOOL closed = CloseHandle(file);
    if (!closed) {
        ThrowLastError();
    }
    // Cleared last, because ThrowLastError puts the name into its exception.
    m_strFileName.Empty();
}

void CFile::Abort() {
    if (IsOpen()) {
        CloseHandle(std::exchange(m_hFile, hFileNull));
    }
    m_strFileName.Empty();
}

CString CFile::GetFileName() const {
    const int slash = m_strFileName.ReverseFind('\\');
    const int forward = m_strFileName.ReverseFind('/');
    // Either separator may come last. In "C:\a/b.txt" they are at 2 and 4, so the name starts at
    // 5; with neither, both are -1 and the whole text is returned.
    const int last = slash > forward ? slash : forward;
    return m_strFileName.Mid(last + 1);
}
