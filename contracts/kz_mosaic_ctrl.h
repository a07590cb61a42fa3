#pragma once
#include <vector>

#include "frame/model/dvr_interface.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

class IKzVideoPlayback;

// Listener of a mosaic editor: the dialog that hosts it.
class IKzMsgMosaicCtrl : public virtual IDVRInterface {
  public:
    ~IKzMsgMosaicCtrl() override = default;
    // Non-zero while the editor can take back another region.
    virtual void OnRevokeState(int canRevoke) = 0;
};

// A mosaic editor over a snapshot of one channel. Regions are rectangles in percent (0 to 100) of the
// picture's width and height.
class IKzMosaicCtrl : public virtual IDVRInterface {
  public:
    ~IKzMosaicCtrl() override = default;
    // Borrowed.
    virtual void SetMsg(IKzMsgMosaicCtrl* listener) = 0;
    virtual void ResetSelection() = 0;
    virtual void DelAll() = 0;
    // Takes back the last drawn region; non-zero while more can be taken back.
    virtual int Revoke() = 0;
    // Loads the snapshot bitmap and repaints.
    virtual void Load(CString path) = 0;
    virtual void Refresh() = 0;
    // The editor's own vector, valid until the next call.
    virtual std::vector<RECT>* GetRects() = 0;
    virtual void SetRects(std::vector<RECT> regions) = 0;
};

// A mosaic dialog, shown modally for a channel of a player. Returns the dialog's result.
class IKzDlgMosaicConfig : public virtual IDVRInterface {
  public:
    virtual int Show(CString title, IKzVideoPlayback* player, int channel) = 0;
};

// The mosaic tool pane of the page.
class IUserMosaicPan : public virtual IDVRInterface {
  public:
    ~IUserMosaicPan() override = default;
    virtual int GetDesAddMosaic() = 0;
    // Borrowed; the bar owns the player.
    virtual void SetVideoPlayback(IKzVideoPlayback* player) = 0;
    virtual void SetChannel(int channel) = 0;
};

// Name of the snapshot file in the client's temporary folder that the editors show.
inline constexpr const char kMosaicSnapshotFile[] = "Mosaic.BMP";
