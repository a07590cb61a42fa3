/*
 * Checks the texts the page shows, looked up by key in a language table or held in theme strings,
 * and the element helpers' behaviour when there is no element. The table is a real file in a
 * temporary folder, written and selected before each test and removed afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/element_helpers.h"
#include "frame/model/ref_ptr.h"
#include "frame/model/theme_resources.h"
#include "frame/theme_text.h"
#include "host/theme/theme_setup.h"
#include "tests/support/temp_files.h"

namespace {

// A theme folder of its own with an English table of two keys.
class LanguageText : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = test_support::MakeTempFolder("kz-theme-text");
        // The folder's name is used with a separator already at its end, so "lang" is simply
        // appended.
        CreateDirectoryA((m_folder + "lang").c_str(), nullptr);
        // The table mixes CRLF and LF line ends and holds a comment, a section, a trailing blank
        // and a written-out \n, so the lookups cover the parsing too.
        ASSERT_TRUE(test_support::WriteTextFile(m_folder + "lang\\en.ini",
                                                "; the page\r\n"
                                                "[Strings]\r\n"
                                                "PlaybackMain_5=Finish the clip first \r\n"
                                                "Empty=\n"
                                                "TwoLines=first\\nsecond\n"));
        // The folder comes first, since the language's table is read from it.
        theme_setup::SetResourcesFolder(m_folder);
        ASSERT_TRUE(theme_setup::SetLanguage("en")) << theme_setup::LastMarkupError();
    }
    void TearDown() override {
        // RemoveDirectory removes only empty folders, so the file goes first and the outer folder
        // last.
        DeleteFileA((m_folder + "lang\\en.ini").c_str());
        RemoveDirectoryA((m_folder + "lang").c_str());
        RemoveDirectoryA(m_folder.c_str());
    }

    std::string m_folder;
};

TEST_F(LanguageText, FindsTheKeyOrFallsBackToTheDefaultOrTheKey) {
    EXPECT_EQ(GetThemeText("PlaybackMain_5", "default"), "Finish the clip first ") << "blanks are kept";
    EXPECT_EQ(GetThemeText("TwoLines"), "first\nsecond");
    EXPECT_EQ(GetThemeText("Missing_Key", "默认"), "默认");
    EXPECT_EQ(GetThemeText("Missing_Key"), "Missing_Key");
    EXPECT_EQ(GetThemeText("Empty", "unused"), "") << "a text that is there but empty is still the text";
}

TEST_F(LanguageText, ThemeStringsComeFromTheFrameworksTextClass) {
    const TRefPtr<IThemeString> text = TRefPtr<IThemeString>::Adopt(CreateThemeString("通道 1"));
    ASSERT_TRUE(text);
    CString read;
    text->GetString(read);
    EXPECT_EQ(read, "通道 1");
}

TEST(ElementHelpers, DoNothingWithoutAnElement) {
    ShowElement(nullptr, "Play", 1);
    SetElementVisibility(nullptr, "Play", VisibilityType::Hidden);
    EnableElement(nullptr, 1);
    SetTextBlockText(nullptr, "Time", "00:00:00");
    SetElementStringText(nullptr, "text");
    ClearDeviceInfoTexts(nullptr);
    // -1 keeps a missing button apart from the answers 0 and 1.
    EXPECT_EQ(IsButtonChecked(nullptr), -1);
}

}  // namespace
