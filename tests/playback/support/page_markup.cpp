#include "contracts/playback_tab_strip.h"
#include "frame/model/class_object.h"
#include "host/client/user_clip_config.h"
#include "mosaic/user_mosaic_pan.h"
#include "playback/bar/user_play_back_bar.h"
#include "playback/controls/user_playback_speed_pop.h"
#include "playback/snapshot/user_captureset_pan.h"
#include "timeline/playback_tab.h"
#include "timeline/theme_control_slider_kz.h"
#include "timeline/user_can_state.h"

namespace {

// A test program is no module: the classes of the page's markup register here.
IDVRClassObjectImp<CPlaybackCtrls> g_controls("CPlaybackCtrls", "IPlaybackCtrls");
IDVRClassObjectImp<CPlaybackCtrlSpeed> g_speed("CPlaybackCtrlSpeed", "IPlaybackScrollBarSpeed");
IDVRClassObjectImp<CPlaybackImageBuffer> g_buffer("CPlaybackImageBuffer", "IPlaybackImageBuffer");
IDVRClassObjectImp<CPlaybackScrollBarTime> g_scrollBar("CPlaybackScrollBarTime", "IPlaybackScrollBarTime");
IDVRClassObjectImp<CThemeControlSliderKZ> g_slider("SliderKz", "IThemeButton");
IDVRClassObjectImp<CUserCanState> g_canState("UserCanState", "0");
IDVRClassObjectImp<CUserMosaicPan> g_mosaicPane("UserMosaicPan", "0");
IDVRClassObjectImp<CUserPlayBackBar> g_bar("UserPlayBackBar", "IThemeButton");
IDVRClassObjectImp<CUserPlaybackSpeedPop> g_speedPop("UserPlaybackSpeedPop", "0");
IDVRClassObjectImp<CUserCapturesetPan> g_capturePane("UserCapturesetPan", "0");
// The client's clip settings panel, which the bar's markup holds.
IDVRClassObjectImp<CUserClipConfig> g_clipPanel("UserClipConfig", "0");
// The page makes its tab strip through the time-line's library, as the module sets it up.
const bool g_tabStripFactory = (SetPlaybackTabStripFactory(&CreatePlaybackTab), true);

}  // namespace
