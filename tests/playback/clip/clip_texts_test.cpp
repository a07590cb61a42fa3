/*
 * Pins the exact strings that name a package and form the packaging and conversion requests,
 * including for names that hold separators.
 */
#include <gtest/gtest.h>

#include "playback/clip/clip_texts.h"
#include "playback/clip/file_change_tool.h"

namespace {

TEST(ClipTexts, APackageIsNamedAfterTheDeviceAndTheRange) {
    const COleDateTime start(2013, 6, 8, 8, 0, 5);
    const COleDateTime end(2013, 6, 8, 8, 10, 0);
    EXPECT_EQ(PackageName("B", start, end), "B_20130608_080005_081000");
    // Each backslash, semicolon and colon becomes one underscore, so "C:\" turns into "C__" and
    // the name adds no folder step and no extra field to the semicolon-separated parameters.
    const CString hostile = PackageName("..\\x;Output=C:\\evil", start, end);
    EXPECT_EQ(hostile, ".._x_Output=C__evil_20130608_080005_081000");
    EXPECT_EQ(PackageParameters("k", "T\\YWCLIP-TEMP\\B\\", "D:\\out\\", "B_20130608_080005_081000"),
              "Key=k;Record=T\\YWCLIP-TEMP\\B\\;Output=D:\\out\\B_20130608_080005_081000.exe;");
    EXPECT_EQ(ClipDateText(start), "2013-06-08");
}

TEST(ClipTexts, ALanguageTextTakesTheFolderInPlaceOfItsMarkAndIsNoFormat) {
    EXPECT_EQ(InsertTextValue("Saved.\n %s", "D:\\out\\"), "Saved.\n D:\\out\\");
    // Only %s is replaced; "100%" and %d come through untouched.
    EXPECT_EQ(InsertTextValue("100% done in %s %d", "D:\\"), "100% done in D:\\ %d");
    EXPECT_EQ(InsertTextValue("No mark", "D:\\"), "No mark");
}

TEST(ClipTexts, TheConversionRequestKeepsItsOrderAndTheVehicleCannotCloseItsQuote) {
    CFileChangeTool tool;
    // Quotes, slash and colon in the vehicle turn into underscores, while its spaces may stay
    // inside the quoted value.
    tool.SetRequest("T\\YWCLIP-TEMP\\", "D:\\out\\", "Bus \"12\" /Delete:No", "2013-06-08", 1);
    tool.SetShowUi(0);
    EXPECT_EQ(tool.Parameters(),
              "/src:\"T\\YWCLIP-TEMP\\\" /dest:\"D:\\out\\\" /Vehicle:\"Bus _12_ _Delete_No\" "
              "/Date:2013-06-08 /Ui:Hide /Delete:Yes /Lang:eng /Audio:8000|16|1 /Msgwnd:0");
}

}  // namespace
