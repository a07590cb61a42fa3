#pragma once

// The language keys the framework's own controls show, with the text each falls back on when the
// table lacks it. Every key is in both language tables of the client.
namespace framework_texts {

struct SText {
    const char* key;
    const char* fallback;
};

inline constexpr SText kOk{"MessageBox_Ok", "OK"};
inline constexpr SText kYes{"MessageBox_Yes", "Yes"};
inline constexpr SText kNo{"MessageBox_No", "No"};
inline constexpr SText kSelectAll{"Sys_SelectAll", "All"};
// The wait dialog's title and text when its opener gives none.
inline constexpr SText kWaitTitle{"Wait_Title", "Please wait"};
inline constexpr SText kWaitText{"Wait_Text", "Working, please wait..."};

inline constexpr SText kAll[] = {kOk, kYes, kNo, kSelectAll, kWaitTitle, kWaitText};

}  // namespace framework_texts
