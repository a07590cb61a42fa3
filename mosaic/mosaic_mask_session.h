#pragma once
#include <optional>
#include <vector>

#include "platform/window/win32.h"

class IKzVideoPlayback;

// One channel's mask while a mask dialog is open: read from the player, hidden while the player
// writes the snapshot the operator edits over, put back exactly as read, and written on save. A mask
// that could not be read is never written over on opening. UI thread.
class CMosaicMaskSession {
  public:
    static constexpr int kDefaultBlockSize = 20;
    // What the block size reads as when the player leaves the output alone.
    static constexpr int kUnreportedBlockSize = 5;

    // Borrowed; null edits nothing.
    CMosaicMaskSession(IKzVideoPlayback* player, int channel) : m_player(player), m_channel(channel) {}

    // Lets the player write the channel's snapshot to path without the mask drawn on it. The regions
    // read, in percent, or nothing when there is no player or the mask could not be read.
    std::optional<std::vector<RECT>> Open(const char* snapshotPath);
    // Applies the edited regions with the state and block size the channel had.
    void Save(const std::vector<RECT>& regions);

    // Shown (1) or hidden (-1); a state the player had not set counts as shown.
    int State() const { return m_state; }
    int BlockSize() const { return m_blockSize; }

  private:
    void KeepBlockSize(int reported);
    void CaptureWithoutMask(const char* snapshotPath, const std::optional<std::vector<RECT>>& read,
                            int reportedState, int reportedBlock);

    IKzVideoPlayback* m_player;
    int m_channel;
    int m_state = 0;
    int m_blockSize = kDefaultBlockSize;
};
