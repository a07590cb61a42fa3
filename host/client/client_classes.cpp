// The client's classes that the module makes by name, registered with the client's own library object
// while the program starts.
#include "frame/model/class_object.h"
#include "host/client/client_dialogs.h"
#include "host/client/kz_event_list_export.h"
#include "host/client/user_clip_config.h"
#include "host/client/user_video_layout.h"

namespace {
IDVRClassObjectImp<CKzDlgProgressSource> g_progress("CKzDlgProgressSource", "IKzDlgProgress");
IDVRClassObjectImp<CKzDlgSaveImage> g_saveImage("CKzDlgSaveImage", "IKzDlgSaveImage");
IDVRClassObjectImp<CKzDlgClipConfig> g_clipConfig("CKzDlgClipConfig", "IKzDlgClipConfig");
IDVRClassObjectImp<CKzDlgDvrPlaybackConfig> g_playbackConfig("CKzDlgDvrPlaybackConfig",
                                                             "IKzDlgDvrPlaybackConfig");
IDVRClassObjectImp<CKzEventListExport> g_export("CKzEventListExport", "IKzEventListExport");
IDVRClassObjectImp<CUserClipConfig> g_clipPanel("UserClipConfig", "0");
IDVRClassObjectImp<CUserVideoLayout> g_videoLayout("UserVideoLayout", "IUserVideoLayout");
}  // namespace
