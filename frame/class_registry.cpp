// The module's creatable classes, registered with its library object while the module loads. The
// order is fixed: it is the order of enumeration and decides which class a find by interface name
// returns, so every class takes its own place in this list, whenever it is added.
//
//  1 "CPlaybackClip"                    "IPlaybackClip"
//  2 "CPlaybackCtrls"                   "IPlaybackCtrls"
//  3 "CPlaybackCtrlSpeed"               "IPlaybackScrollBarSpeed"
//  4 "CPlaybackImageBuffer"             "IPlaybackImageBuffer"
//  5 "CPlaybackSaveImage"               "IPlaybackSaveImage"
//  6 "CPlaybackScrollBarTime"           "IPlaybackScrollBarTime"
//  7 "CKzDlgConfigQrt"                  "0"
//  8 "CKzDlgLogListFilter"              "0"
//  9 "CKzDlgMosaicConfig"               "0"
// 10 "CKzDlgMosaicConfigMORVA"          "0"
// 11 "CKzPlaybackTimer"                 "IKzVideoPlayback"
// 12 "KzMosaic"                         "IThemeButton"
// 13 "KzThemeDlgMosaicMORVA"            "IKzMosaicCtrl"
// 14 "CKzVideoPlaybackBlackFile"        "IKzVideoPlayback"
// 15 "UserFrameInfo"                    "IThemeControlFrameInfo"
// 16 "SliderKz"                         "IThemeButton"
// 17 "UserCanState"                     "0"
// 18 "UserCapturesetPan"                "0"
// 19 "UserMosaicPan"                    "0"
// 20 "UserPlayBackBar"                  "IThemeButton"
// 21 "UserPlaybackEventList_Alarm"      "IUserPlaybackEventList"
// 22 "UserPlaybackEventList_File"       "IUserPlaybackEventList"
// 23 "UserPlaybackEventList_Log"        "IUserPlaybackEventList"
// 24 "UserPlaybackEventList_Range"      "IUserPlaybackEventList"
// 25 "UserPlaybackEventList_UserExdata" "IThemeButton"
// 26 "UserPlaybackMain"                 "IKzPlayBackMain"
// 27 "UserPlaybackSpeedPop"             "0"
#include "eventlists/kz_dlg_log_list_filter.h"
#include "eventlists/user_playback_event_list_alarm.h"
#include "eventlists/user_playback_event_list_file.h"
#include "eventlists/user_playback_event_list_log.h"
#include "eventlists/user_playback_event_list_range.h"
#include "eventlists/user_playback_event_list_user_exdata.h"
#include "frame/model/class_object.h"
#include "mosaic/kz_dlg_mosaic_config.h"
#include "mosaic/kz_dlg_mosaic_config_morva.h"
#include "mosaic/kz_theme_dlg_mosaic.h"
#include "mosaic/kz_theme_dlg_mosaic_morva.h"
#include "mosaic/user_mosaic_pan.h"
#include "playback/bar/playback_image_buffer.h"
#include "playback/bar/playback_scroll_bar_time.h"
#include "playback/bar/user_play_back_bar.h"
#include "playback/clip/kz_dlg_config_qrt.h"
#include "playback/clip/playback_clip.h"
#include "playback/controls/playback_ctrl_speed.h"
#include "playback/controls/playback_ctrls.h"
#include "playback/controls/user_playback_speed_pop.h"
#include "playback/page/user_play_back_main.h"
#include "playback/players/kz_playback_timer.h"
#include "playback/players/kz_video_playback_black_file.h"
#include "playback/snapshot/playback_save_image.h"
#include "playback/snapshot/user_captureset_pan.h"
#include "timeline/playback_tab.h"
#include "timeline/theme_control_frame_info.h"
#include "timeline/theme_control_slider_kz.h"
#include "timeline/user_can_state.h"

namespace {

IDVRClassObjectImp<CPlaybackClip> g_playbackClip("CPlaybackClip", "IPlaybackClip");
IDVRClassObjectImp<CPlaybackCtrls> g_playbackCtrls("CPlaybackCtrls", "IPlaybackCtrls");
IDVRClassObjectImp<CPlaybackCtrlSpeed> g_playbackCtrlSpeed("CPlaybackCtrlSpeed", "IPlaybackScrollBarSpeed");
IDVRClassObjectImp<CPlaybackImageBuffer> g_playbackImageBuffer("CPlaybackImageBuffer",
                                                               "IPlaybackImageBuffer");
IDVRClassObjectImp<CPlaybackSaveImage> g_playbackSaveImage("CPlaybackSaveImage", "IPlaybackSaveImage");
IDVRClassObjectImp<CPlaybackScrollBarTime> g_playbackScrollBarTime("CPlaybackScrollBarTime",
                                                                   "IPlaybackScrollBarTime");
IDVRClassObjectImp<CKzDlgConfigQrt> g_dlgConfigQrt("CKzDlgConfigQrt", "0");
IDVRClassObjectImp<CKzDlgLogListFilter> g_dlgLogListFilter("CKzDlgLogListFilter", "0");
IDVRClassObjectImp<CKzDlgMosaicConfig> g_dlgMosaicConfig("CKzDlgMosaicConfig", "0");
IDVRClassObjectImp<CKzDlgMosaicConfigMORVA> g_dlgMosaicConfigMorva("CKzDlgMosaicConfigMORVA", "0");
IDVRClassObjectImp<CKzPlaybackTimer> g_playbackTimer("CKzPlaybackTimer", "IKzVideoPlayback");
IDVRClassObjectImp<CKzThemeDlgMosaic> g_mosaicEditor("KzMosaic", "IThemeButton");
IDVRClassObjectImp<CKzThemeDlgMosaicMORVA> g_mosaicGridEditor("KzThemeDlgMosaicMORVA", "IKzMosaicCtrl");
IDVRClassObjectImp<CKzVideoPlaybackBlackFile> g_videoPlaybackBlackFile("CKzVideoPlaybackBlackFile",
                                                                       "IKzVideoPlayback");
IDVRClassObjectImp<CThemeControlFrameInfo> g_frameInfo("UserFrameInfo", "IThemeControlFrameInfo");
IDVRClassObjectImp<CThemeControlSliderKZ> g_sliderKz("SliderKz", "IThemeButton");
IDVRClassObjectImp<CUserCanState> g_userCanState("UserCanState", "0");
IDVRClassObjectImp<CUserCapturesetPan> g_userCapturesetPan("UserCapturesetPan", "0");
IDVRClassObjectImp<CUserMosaicPan> g_userMosaicPan("UserMosaicPan", "0");
IDVRClassObjectImp<CUserPlayBackBar> g_userPlayBackBar("UserPlayBackBar", "IThemeButton");
IDVRClassObjectImp<CUserPlaybackEventList_Alarm> g_eventListAlarm("UserPlaybackEventList_Alarm",
                                                                  "IUserPlaybackEventList");
IDVRClassObjectImp<CUserPlaybackEventList_File> g_eventListFile("UserPlaybackEventList_File",
                                                                "IUserPlaybackEventList");
IDVRClassObjectImp<CUserPlaybackEventList_Log> g_eventListLog("UserPlaybackEventList_Log",
                                                              "IUserPlaybackEventList");
IDVRClassObjectImp<CUserPlaybackEventList_Range> g_eventListRange("UserPlaybackEventList_Range",
                                                                  "IUserPlaybackEventList");
IDVRClassObjectImp<CUserPlaybackEventList_UserExdata> g_eventListUserExdata(
    "UserPlaybackEventList_UserExdata", "IThemeButton");
IDVRClassObjectImp<CUserPlayBackMain> g_userPlaybackMain("UserPlaybackMain", "IKzPlayBackMain");
IDVRClassObjectImp<CUserPlaybackSpeedPop> g_userPlaybackSpeedPop("UserPlaybackSpeedPop", "0");

// The page makes its tab strip through the time-line's library, which it does not link to directly.
const bool g_tabStripFactory = (SetPlaybackTabStripFactory(&CreatePlaybackTab), true);

}  // namespace
