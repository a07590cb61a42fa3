/*
 * Writes zip archives from entries held in memory and unpacks archives into a folder, using
 * minizip over the Win32 file calls. Unpack walks the archive twice: CheckNames first looks at
 * every name without writing, then UnpackCurrent writes entry by entry. A failure in the second
 * walk deletes the target folder. The handle types close the archive on every early return.
 */
#include "host/data/zip_archive.h"

#include <memory>

#include "host/data/file_text.h"
#include "host/data/path_text.h"
#include "platform/data/system_api.h"

#include "platform/window/win32.h"

extern "C" {
#include "unzip.h"
#include "zip.h"
// After the archive headers, whose types it uses.
#include "iowin32.h"
}

namespace zip_archive {
namespace {

constexpr int kCompressionLevel = 6;
constexpr size_t kReadChunk = 64 * 1024;
constexpr size_t kLongestEntryName = 1024;
// Every entry written carries this time: 2024-05-09 18:00:00.
constexpr tm_zip kFixedStamp{0, 0, 18, 9, 4, 2024};

struct ZipCloser {
    void operator()(zipFile file) const { zipClose(file, nullptr); }
};
struct UnzipCloser {
    void operator()(unzFile file) const { unzClose(file); }
};
using ZipHandle = std::unique_ptr<std::remove_pointer_t<zipFile>, ZipCloser>;
using UnzipHandle = std::unique_ptr<std::remove_pointer_t<unzFile>, UnzipCloser>;

// Through the Win32 file calls, so that paths are Windows paths in every build.
zlib_filefunc64_def Win32Files() {
    zlib_filefunc64_def functions{};
    fill_win32_filefunc64A(&functions);
    return functions;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// The name is taken by its stored length, not up to the first zero, so that a zero inside it
// reaches the name check. A name longer than the buffer is refused, as a cut one would stand for a
// different path.
bool CurrentName(unzFile archive, std::string& name, unz_file_info64& info) {
    char buffer[kLongestEntryName + 1] = {};
    if (unzGetCurrentFileInfo64(archive, &info, buffer, sizeof buffer - 1, nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        info.size_filename > kLongestEntryName) {
        return false;
    }
    name.assign(buffer, info.size_filename);
    return true;
}

// Every entry's name, or the reason the archive is refused.
EUnpack CheckNames(unzFile archive) {
    int status = unzGoToFirstFile(archive);
    while (status == UNZ_OK) {
        std::string name;
        unz_file_info64 info{};
        if (!CurrentName(archive, name, info)) {
            return EUnpack::Damaged;
        }
        if (!IsSafeEntryName(name)) {
            CFSystemApi::Trace("zip: refused entry \"%s\"", name.c_str());
            return EUnpack::Escapes;
        }
        status = unzGoToNextFile(archive);
    }
    // Only the end of the list means that all names were seen; another status means the walk broke
    // off.
    return status == UNZ_END_OF_LIST_OF_FILE ? EUnpack::Done : EUnpack::Damaged;
}

std::string WindowsPath(const std::string& name) {
    std::string path = name;
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

// `folder` must end with a separator, because the entry's name is appended directly: "C:\out\" and
// "a/b.txt" give "C:\out\a\b.txt". The entry is read completely before its file is written, so a
// damaged one leaves no file of its own.
EUnpack UnpackCurrent(unzFile archive, const CString& folder) {
    std::string name;
    unz_file_info64 info{};
    if (!CurrentName(archive, name, info)) {
        return EUnpack::Damaged;
    }
    const std::string relative = WindowsPath(name);
    // An entry whose name ends with a separator stands for a folder and has no content to read.
    if (EndsWithPathSeparator(name.c_str())) {
        return CFSystemApi::DirCreate(folder + relative.c_str()) ? EUnpack::Done : EUnpack::WriteFailed;
    }
    const CString target = folder + relative.c_str();
    if (!CFSystemApi::DirCreate(CFSystemApi::DirUp(target + "\\"))) {
        return EUnpack::WriteFailed;
    }
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        return EUnpack::Damaged;
    }
    std::string bytes;
    std::string chunk(kReadChunk, '\0');
    int read = 0;
    while ((read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
        bytes.append(chunk.data(), static_cast<size_t>(read));
    }
    // Closing checks the checksum of what was read.
    const int closed = unzCloseCurrentFile(archive);
    // Covers a failed read, a wrong checksum and a length other than the one the archive states.
    if (read < 0 || closed != UNZ_OK || bytes.size() != info.uncompressed_size) {
        return EUnpack::Damaged;
    }
    return data_files::WriteAll(target, bytes) ? EUnpack::Done : EUnpack::WriteFailed;
}

}  // namespace

// Refuses an empty name, one that starts at a root, a colon anywhere (a drive or a stream),
// control characters and a part that is exactly "..". So "a/../b" is refused, while "a..b" passes,
// as parts are compared whole.
bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || IsSeparator(name.front()) || name.find(':') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes the end of the name, so "a/" is read as the part "a" and an empty one,
    // after which the loop ends.
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        const std::string part = name.substr(start, end - start);
        if (part == "..") {
            return false;
        }
        for (char c : part) {
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

bool Write(const char* path, const std::vector<SEntry>& entries) {
    zlib_filefunc64_def functions = Win32Files();
    ZipHandle archive(zipOpen2_64(path, APPEND_STATUS_CREATE, nullptr, &functions));
    if (archive == nullptr) {
        return false;
    }
    for (const SEntry& entry : entries) {
        zip_fileinfo info{};
        // Months count from 0 in this structure, so its 4 is May. A fixed time keeps the moment of
        // writing out of the archive.
        info.tmz_date = kFixedStamp;
        if (zipOpenNewFileInZip64(archive.get(), entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                  Z_DEFLATED, kCompressionLevel, 0) != ZIP_OK) {
            return false;
        }
        const bool written = zipWriteInFileInZip(archive.get(), entry.bytes.data(),
                                                 static_cast<unsigned>(entry.bytes.size())) == ZIP_OK;
        // The entry is closed even after a failed write, and either failure ends the whole
        // archive.
        if (zipCloseFileInZip(archive.get()) != ZIP_OK || !written) {
            return false;
        }
    }
    // Closing writes the archive's directory, so its result decides whether the file can be read.
    // The handle is released first, or ZipCloser would close it a second time.
    return zipClose(archive.release(), nullptr) == ZIP_OK;
}

// `folder` should belong to this archive alone: a failure while unpacking deletes it with
// everything in it, including files that were there before. A refusal by CheckNames comes earlier
// and leaves it untouched.
EUnpack Unpack(const char* path, const CString& folder) {
    zlib_filefunc64_def functions = Win32Files();
    UnzipHandle archive(unzOpen2_64(path, &functions));
    if (archive == nullptr) {
        return EUnpack::Damaged;
    }
    const EUnpack names = CheckNames(archive.get());
    if (names != EUnpack::Done) {
        return names;
    }
    if (!CFSystemApi::DirCreate(folder)) {
        return EUnpack::WriteFailed;
    }
    // CheckNames left the archive at its end, so the second walk has to start over.
    int status = unzGoToFirstFile(archive.get());
    while (status == UNZ_OK) {
        const EUnpack result = UnpackCurrent(archive.get(), folder);
        if (result != EUnpack::Done) {
            CFSystemApi::DirDelete(folder);
            return result;
        }
        status = unzGoToNextFile(archive.get());
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        CFSystemApi::DirDelete(folder);
        return EUnpack::Damaged;
    }
    return EUnpack::Done;
}

}  // namespace zip_archive
