#include "platform/window/file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_files.h"

namespace {

CString TempPath(const char* name) {
    return (test_support::MakeTempFolder("window-file") + name).c_str();
}

TEST(CFile, WritesReadsAndStopsShortAtTheEnd) {
    const CString path = TempPath("data.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("0123456789", 10);
        EXPECT_EQ(file.GetLength(), 10u);
        EXPECT_EQ(file.GetFilePath(), path);
        EXPECT_EQ(file.GetFileName(), path.Mid(path.ReverseFind('\\') + 1));
    }
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 4u);
    EXPECT_STREQ(buffer, "6789");
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);
    EXPECT_THROW(file.Write("x", 1), CFileException);  // opened for reading only
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(DeleteFileA(path));
}

TEST(CFile, MissingFilesFailWithTheirCause) {
    const CString path = TempPath("missing.bin");
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, path);

    try {
        CFile opened(path, CFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (const CFileException& thrown) {
        EXPECT_EQ(thrown.m_cause, CFileException::fileNotFound);
        char text[256] = {};
        EXPECT_TRUE(thrown.GetErrorMessage(text, sizeof(text)));
        EXPECT_NE(CString(text).Find(path), -1) << text;
    }
}

}  // namespace
