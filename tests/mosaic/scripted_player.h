#pragma once
// A player for the mask tools' tests: it keeps one mask per channel, records every mask operation in
// order, and writes a real bitmap when asked for a snapshot. Reading the mask can be made to fail, and
// the block size can be left unwritten.
#include <string>
#include <vector>

#include "contracts/kz_video_playback.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/temp_files.h"
#include "tests/support/video_playback_stand_in.h"

namespace test_support {

struct SMaskCall {
    std::string operation;  // "get", "set", "mode" or "capture"
    int channel = 0;
    std::vector<RECT> regions;
    int state = 0;
    int block = 0;
};

inline bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right ||
            a[i].bottom != b[i].bottom) {
            return false;
        }
    }
    return true;
}

// Writes a 24-bit bitmap file of the given size, one colour; true when written.
inline bool WriteBitmapFile(const std::string& path, int width, int height, COLORREF colour) {
    const std::vector<unsigned char> rows = BitmapRows(width, height, [colour](int, int) { return colour; });
    return WriteTextFile(path, BitmapFileBytes(width, height, rows));
}

// Everything but the masks and snapshots is the idle engine's.
class CScriptedPlayer : public CVideoPlaybackStandIn {
  public:
    std::vector<RECT> regions;
    int state = kMosaicShown;
    int block = 16;
    bool readFails = false;
    bool leavesBlockAlone = false;
    int snapshotWidth = 320;
    int snapshotHeight = 400;
    COLORREF snapshotColour = RGB(0, 128, 255);
    std::vector<SMaskCall> calls;

    int SetMosaicsPara(int channel, std::vector<RECT>* given, int newState, int blockWidth, int) override {
        calls.push_back({"set", channel, *given, newState, blockWidth});
        regions = *given;
        state = newState;
        block = blockWidth;
        return 1;
    }
    int GetMosaicsPara(int channel, std::vector<RECT>* out, int* outState, int* blockWidth,
                       int* blockHeight) override {
        calls.push_back({"get", channel, {}, 0, 0});
        if (readFails) {
            return 0;
        }
        *out = regions;
        *outState = state;
        if (!leavesBlockAlone) {
            *blockWidth = block;
            *blockHeight = block;
        }
        return 1;
    }
    int SetMosaicsMode(int channel, int newState) override {
        calls.push_back({"mode", channel, {}, newState, 0});
        state = newState;
        return 1;
    }
    int CaptureImage(int channel, CString path) override {
        calls.push_back({"capture", channel, regions, state, block});
        return WriteBitmapFile(path.GetString(), snapshotWidth, snapshotHeight, snapshotColour) ? 1 : 0;
    }

    std::vector<std::string> Operations() const {
        std::vector<std::string> names;
        for (const SMaskCall& call : calls) {
            names.push_back(call.operation);
        }
        return names;
    }

    // A recorder of four channels.
    int GetChannelCount() override { return 4; }
};

}  // namespace test_support
