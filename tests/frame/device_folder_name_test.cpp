#include <gtest/gtest.h>

#include "frame/device_folder_name.h"

namespace {

TEST(DeviceFolderName, StaysOneNameThatNoFolderOrArgumentCanBeBrokenOutOf) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Bus 12", "Bus 12"},
        {"\xB9\xAB\xBD\xBB"
         "12",
         "\xB9\xAB\xBD\xBB"
         "12"},                                    // a Chinese name stays as it is
        {"\x81\x5C\xB9\xAB", "\x81\x5C\xB9\xAB"},  // a trail byte 0x5C is no separator
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"C:\\Records\\day.264", "C__Records_day.264"},  // an opened file's whole path
        {"..\\..\\evil", ".._.._evil"},
        {"..", "_"},
        {"trailing. . ", "trailing"},
        {"", "_"},
        {"B\";Output=C:\\x.exe;", "B__Output=C__x.exe_"},  // no quote to close, no field to add
        {"tab\there", "tab_here"},
        {"Bus\xB9", "Bus_"},       // cut mid-character: no lead byte left to swallow what follows
        {"Bus\xB9\"x", "Bus__x"},  // a lead byte before a quote takes no quote as its trail byte
        {"CON", "_CON"},
        {"com3.txt", "_com3.txt"},
    };
    for (const auto& item : cases) {
        EXPECT_STREQ(DeviceFolderName(item.name).GetString(), item.expected) << item.name;
    }
    EXPECT_EQ(DeviceFolderName(CString('x', 300)).GetLength(), 100);
}

}  // namespace
