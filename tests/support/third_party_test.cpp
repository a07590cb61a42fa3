// The libraries built from fetched sources link and work in both builds. Archives go through minizip's
// Win32 file functions, which take Windows paths in the Windows build and in the Winelib one alike.

#include "platform/window/win32.h"

#include <gtest/gtest.h>
#include <json/json.h>
#include <pugixml.hpp>
#include <unzip.h>
#include <zip.h>
// After zip.h: it declares its functions with macros that zip.h brings.
#include <iowin32.h>

#include <sstream>
#include <string>

#include "tests/support/temp_files.h"

namespace {

// One number and one string sit under a nested object, so both types and the nesting have to
// survive the trip through text.
TEST(ThirdParty, JsonCppReadsWhatItWrote) {
    Json::Value root;
    root["PARAM"]["speed"] = 72;
    root["PARAM"]["plate"] = "A12345";
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), root);

    Json::Value read;
    std::string errors;
    std::istringstream input(text);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), input, &read, &errors)) << errors;
    EXPECT_EQ(read["PARAM"]["speed"].asInt(), 72);
    EXPECT_EQ(read["PARAM"]["plate"].asString(), "A12345");
}

TEST(ThirdParty, PugixmlReadsAttributesOfNestedElements) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<layout><button name=\"play\" width=\"48\"/></layout>"));

    // pugixml answers a missing child with an empty node, whose attributes read as "" and 0, so a
    // lost element fails the two expectations instead of crashing.
    const pugi::xml_node button = document.child("layout").child("button");
    EXPECT_STREQ(button.attribute("name").value(), "play");
    EXPECT_EQ(button.attribute("width").as_int(), 48);
}

bool WriteArchive(const std::string& path, const char* entry, const std::string& content) {
    zlib_filefunc64_def files;
    fill_win32_filefunc64A(&files);
    zipFile archive = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
    if (archive == nullptr) {
        return false;
    }
    bool written = zipOpenNewFileInZip64(archive, entry, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    // The && skips the write when the entry did not open.
    written = written &&
              zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
    // The close stands left of the && so that it runs even after a failed step; the zipClose below
    // is ordered the same way, and a failure anywhere still makes the result false.
    written = zipCloseFileInZip(archive) == ZIP_OK && written;
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

// Failures come back as texts in angle brackets, so the comparison in the test prints which step
// went wrong.
std::string ReadArchiveEntry(const std::string& path, const char* entry) {
    zlib_filefunc64_def files;
    fill_win32_filefunc64A(&files);
    unzFile archive = unzOpen2_64(path.c_str(), &files);
    if (archive == nullptr) {
        return "<no archive>";
    }
    std::string content = "<no entry>";
    if (unzLocateFile(archive, entry, 0) == UNZ_OK && unzOpenCurrentFile(archive) == UNZ_OK) {
        char buffer[256];
        // One read takes at most 256 bytes, enough for the test's 200; a longer entry would come
        // back cut.
        const int read = unzReadCurrentFile(archive, buffer, sizeof(buffer));
        // A negative count is an error code and must not reach the string's size as a huge
        // unsigned number.
        content = read < 0 ? "<unreadable>" : std::string(buffer, static_cast<size_t>(read));
        unzCloseCurrentFile(archive);
    }
    unzClose(archive);
    return content;
}

TEST(ThirdParty, MinizipReadsBackAnEntryItCompressed) {
    const std::string path = test_support::MakeTempFolder("third-party") + "archive.zip";
    const std::string content(200, 'k');

    ASSERT_TRUE(WriteArchive(path, "clips/0001.txt", content));
    const std::string read = ReadArchiveEntry(path, "clips/0001.txt");
    // Both helpers have closed the archive by now, and deleting before the comparison removes the
    // file even when that fails.
    DeleteFileA(path.c_str());

    EXPECT_EQ(read, content);
}

}  // namespace
