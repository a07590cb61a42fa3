#include "eventlists/device_log_rows.h"

#include "frame/theme_text.h"

namespace {

enum class EInfoRule { DeviceAndType, ChannelWordAndType, ChannelNumberAndType, FixedText };

struct SLogCode {
    const char* code;
    const char* typeKey;
    EInfoRule rule;
    const char* infoKey;  // for a fixed text
};

constexpr SLogCode kLogCodes[] = {
    {"poweron", "Sys_StartDevice", EInfoRule::DeviceAndType, nullptr},
    {"poweroff", "Sys_Shutdown", EInfoRule::DeviceAndType, nullptr},
    {"vloss", "AlarmType_Dvr_noSignal", EInfoRule::ChannelWordAndType, nullptr},
    {"s-record", "DeviceLog_StartRecord", EInfoRule::ChannelNumberAndType, nullptr},
    {"e-record", "DeviceLog_StopRecord", EInfoRule::ChannelNumberAndType, nullptr},
    {"login", "DeviceLog_Login", EInfoRule::FixedText, "DeviceLog_LoginInfo"},
    {"logout", "DeviceLog_Logout", EInfoRule::FixedText, "DeviceLog_LogoutInfo"},
    {"c-para", "DeviceLog_ModifyPara", EInfoRule::FixedText, "DeviceLog_ModifyParaInfo"},
};

constexpr int kTimeTextLength = 19;
// "CH2" names channel 2: the number follows two letters.
constexpr int kChannelPrefixLength = 2;

CString SecondWord(const CString& detail) {
    int position = 0;
    detail.Tokenize(" ", position);
    return position >= 0 ? detail.Tokenize(" ", position) : CString();
}

CString InfoText(const SLogCode& code, const CString& type, const CString& detail) {
    CString info;
    switch (code.rule) {
        case EInfoRule::DeviceAndType:
            return GetThemeText("Sys_Dvr") + type;
        case EInfoRule::ChannelWordAndType:
            info.Format("%s%s%s", GetThemeText("Sys_Channel").GetString(), SecondWord(detail).GetString(),
                        type.GetString());
            return info;
        case EInfoRule::ChannelNumberAndType:
            info.Format(
                "%s %s %s", GetThemeText("Sys_Channel").GetString(),
                detail.GetLength() > kChannelPrefixLength ? detail.Mid(kChannelPrefixLength).GetString() : "",
                type.GetString());
            return info;
        case EInfoRule::FixedText:
            return GetThemeText(code.infoKey);
    }
    return info;
}

}  // namespace

bool TranslateDeviceLogRow(const CString& timeField, const CString& code, const CString& detail,
                           SDeviceLogRow& row) {
    for (const SLogCode& known : kLogCodes) {
        if (code == known.code) {
            row.time = timeField.Right(kTimeTextLength);
            row.type = GetThemeText(known.typeKey);
            row.info = InfoText(known, row.type, detail);
            return true;
        }
    }
    return false;
}
