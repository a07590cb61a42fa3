#pragma once
#include "platform/window/cstring.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"
#include "platform/window/geometry.h"

class CWnd;

// The snapshot file the dialogs let the player write, in the client's temporary folder.
CString MosaicSnapshotPath();

// The channel picture a mask editor draws over: a bitmap loaded from the player's snapshot file, and
// the one-shot timer that repaints the editor once the current message has been handled. Both editors
// own one. UI thread.
class CMosaicSnapshot {
  public:
    // Drops the picture held; loads the file as a DIB section. False leaves the editor without one.
    bool Load(const CString& path);
    bool IsLoaded() const { return m_bitmap.GetSafeHandle() != nullptr; }
    CSize Size() const { return m_size; }

    // Stretches the picture over the area, leaving out its bottom rows when it is taller than them.
    // Without a picture the area is black.
    void Draw(CDC& target, const CRect& area, int hiddenBottomRows, int stretchMode) const;

    // The repaint after a load: started by the editor, handled in its WM_TIMER; true when the timer
    // was this one (the editor has then been repainted and the timer is gone).
    static void StartRepaintTimer(CWnd& editor);
    static bool OnTimer(CWnd& editor, UINT_PTR timerId);

  private:
    CBitmap m_bitmap;
    CSize m_size;
};
