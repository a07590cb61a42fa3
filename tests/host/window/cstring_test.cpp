#include "platform/window/cstring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Double-byte characters of code page 936 whose second byte is a backslash, a letter or a comma.
constexpr const char* kBackslashTrail = "\xD5\x5C";
constexpr const char* kLowerATrail = "\xB0\x61";
constexpr const char* kUpperSTrail = "\xC4\x53";

CString Gbk(std::initializer_list<const char*> parts) {
    CString text;
    for (const char* part : parts) {
        text += part;
    }
    return text;
}

TEST(CString, SearchesNeverMatchTheSecondByteOfADoubleByteCharacter) {
    const CString path = Gbk({"C:", kBackslashTrail, "\\x", kBackslashTrail});
    // Bytes: C : D5 5C \ x D5 5C
    EXPECT_EQ(path.Find('\\'), 4);
    EXPECT_EQ(path.Find('\\', 3), 4);  // a start on a trail byte moves on to the next character
    EXPECT_EQ(path.Find('\\', 5), -1);
    EXPECT_EQ(path.ReverseFind('\\'), 4);
    EXPECT_EQ(path.FindOneOf("\\/"), 4);
    EXPECT_EQ(path.Find("\\x"), 4);
    EXPECT_EQ(path.Find(kBackslashTrail, 3), 6);

    const CString word = Gbk({kLowerATrail, "a"});
    EXPECT_EQ(word.Find('a'), 2);
    EXPECT_EQ(word.Find("a"), 2);
}

TEST(CString, ReplacingRemovingAndSplittingKeepDoubleByteCharactersWhole) {
    CString text = Gbk({kBackslashTrail, "\\", kLowerATrail});
    EXPECT_EQ(text.Replace('\\', '/'), 1);
    EXPECT_EQ(text, Gbk({kBackslashTrail, "/", kLowerATrail}));
    EXPECT_EQ(text.Replace("a", "b"), 0);
    EXPECT_EQ(text.Remove('a'), 0);
    EXPECT_EQ(text.Remove('/'), 1);
    EXPECT_EQ(text, Gbk({kBackslashTrail, kLowerATrail}));

    const CString fields = Gbk({"a", kBackslashTrail, ";;", kUpperSTrail, ";S"});
    std::vector<CString> tokens;
    int position = 0;
    for (CString token = fields.Tokenize(";\\S", position); position >= 0;
         token = fields.Tokenize(";\\S", position)) {
        tokens.push_back(token);
    }
    EXPECT_EQ(tokens, (std::vector<CString>{Gbk({"a", kBackslashTrail}), kUpperSTrail}));
}

TEST(CString, CaseChangesAndTrimsLeaveTrailBytesAlone) {
    CString text = Gbk({"ab", kLowerATrail, kUpperSTrail});
    text.MakeUpper();
    EXPECT_EQ(text, Gbk({"AB", kLowerATrail, kUpperSTrail}));
    text.MakeLower();
    EXPECT_EQ(text, Gbk({"ab", kLowerATrail, kUpperSTrail}));
    EXPECT_EQ(CString(Gbk({"x", kLowerATrail})).CompareNoCase(Gbk({"X", kLowerATrail})), 0);
    EXPECT_NE(CString(kLowerATrail).CompareNoCase("\xB0\x41"), 0);

    CString trimmed = Gbk({"\\", kBackslashTrail, "\\\\"});
    trimmed.Trim('\\');
    EXPECT_EQ(trimmed, kBackslashTrail);
    CString spaced = Gbk({" \t", kUpperSTrail, " \r\n"});
    EXPECT_EQ(spaced.Trim(), kUpperSTrail);
    CString tail = Gbk({"x", kUpperSTrail});
    EXPECT_EQ(tail.TrimRight("S"), Gbk({"x", kUpperSTrail}));

    CString reversed = Gbk({"a", kBackslashTrail, "b"});
    EXPECT_EQ(reversed.MakeReverse(), Gbk({"b", kBackslashTrail, "a"}));
}

TEST(CString, FormatGrowsToAnyLength) {
    const std::string long_text(5000, 'x');
    CString text;
    text.Format("%s-%d", long_text.c_str(), 42);
    EXPECT_EQ(text.GetLength(), 5003);
    EXPECT_EQ(text.Right(3), "-42");
    text.AppendFormat("%05.1f|%s", 3.14159, "\xD6\xD0");
    EXPECT_EQ(text.Right(8), "003.1|\xD6\xD0");
    text.Format("%s", "");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, PartsClampToTheText) {
    const CString text("abcdef");
    struct Case {
        CString actual;
        const char* expected;
    };
    const Case cases[] = {
        {text.Mid(2), "cdef"},
        {text.Mid(2, 2), "cd"},
        {text.Mid(-3, 2), "ab"},
        {text.Mid(4, 99), "ef"},
        {text.Mid(99), ""},
        {text.Left(-1), ""},
        {text.Left(99), "abcdef"},
        {text.Right(2), "ef"},
        {text.Right(99), "abcdef"},
        {text.SpanIncluding("abc"), "abc"},
        {text.SpanExcluding("d"), "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(text.GetAt(6), '\0');
    EXPECT_EQ(text.Find(""), 0);
    EXPECT_EQ(CString("abc").Insert(99, "d"), 4);
    CString deleting("abcdef");
    EXPECT_EQ(deleting.Delete(4, 99), 4);
    EXPECT_EQ(CString(nullptr), "");
}

TEST(CString, BufferRoundTripsThroughCApis) {
    CString text("old");
    char* buffer = text.GetBuffer(16);
    std::snprintf(buffer, 17, "%s", "written by C");
    text.ReleaseBuffer();
    EXPECT_EQ(text, "written by C");
    EXPECT_EQ(text.GetLength(), 12);

    text.GetBufferSetLength(3);
    text.ReleaseBuffer(99);  // a length beyond the buffer is clamped
    EXPECT_EQ(text, "wri");
}

TEST(CString, ComparesAndConcatenatesWithPlainTexts) {
    const CString a("abc");
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != "abd");
    EXPECT_TRUE(a < CString("abd"));
    EXPECT_EQ("<" + a + '>' + CString("!"), "<abc>!");
    EXPECT_STREQ(static_cast<const char*>(a), "abc");
}

}  // namespace
