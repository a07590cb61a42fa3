#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/element_helpers.h"
#include "frame/model/ref_ptr.h"
#include "frame/model/theme_resources.h"
#include "frame/theme_text.h"
#include "host/theme/theme_setup.h"

namespace {

namespace fs = std::filesystem;

// A theme folder of its own with an English table of two keys.
class ThemeText : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("kz-theme-text-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(m_folder / "lang");
        std::ofstream(m_folder / "lang" / "en.xml") << "<Strings>\n"
                                                      "  <Text Key=\"PlaybackMain_5\">Finish the clip first</Text>\n"
                                                      "  <Text Key=\"Empty\"></Text>\n"
                                                      "</Strings>\n";
        theme_setup::SetResourcesFolder(m_folder.string());
        ASSERT_TRUE(theme_setup::SetLanguage("en")) << theme_setup::LastMarkupError();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

TEST_F(ThemeText, FindsTheKeyOrFallsBackToTheDefaultOrTheKey) {
    EXPECT_EQ(GetThemeText("PlaybackMain_5", "default"), "Finish the clip first");
    EXPECT_EQ(GetThemeText("Missing_Key", "默认"), "默认");
    EXPECT_EQ(GetThemeText("Missing_Key"), "Missing_Key");
    EXPECT_EQ(GetThemeText("Empty", "unused"), "") << "a text that is there but empty is still the text";
}

TEST_F(ThemeText, ThemeStringsComeFromTheFrameworksTextClass) {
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
    EXPECT_EQ(IsButtonChecked(nullptr), -1);
}

}  // namespace
