// The creatable classes of the video engine library, registered with its own library object when the
// library loads, so that other modules find them by name through the library manager.
#include "frame/model/class_object.h"
#include "host/video/kz_video_playback.h"

namespace {
IDVRClassObjectImp<CKzVideoPlayback> g_videoPlayback("CKzVideoPlayback", "IKzVideoPlayback");
}  // namespace
