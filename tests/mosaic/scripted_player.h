#pragma once
// A player for the mask tools' tests: it keeps one mask per channel, records every mask operation in
// order, and writes a real bitmap when asked for a snapshot. Reading the mask can be made to fail, and
// the block size can be left unwritten.
#include <string>
#include <vector>

#include "contracts/kz_video_playback.h"
#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"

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
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &pixels[static_cast<std::size_t>(y) * stride + x * 3];
            pixel[0] = GetBValue(colour);
            pixel[1] = GetGValue(colour);
            pixel[2] = GetRValue(colour);
        }
    }
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    HANDLE handle =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    BOOL ok = WriteFile(handle, &file, sizeof(file), &written, nullptr);
    ok = ok && WriteFile(handle, &info, sizeof(info), &written, nullptr);
    ok = ok && WriteFile(handle, pixels.data(), static_cast<DWORD>(pixels.size()), &written, nullptr);
    CloseHandle(handle);
    return ok != FALSE;
}

class CScriptedPlayer : public IKzVideoPlayback {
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

    // Everything else is of no concern to the mask tools.
    int Reserved1(int) override { return 0; }
    int GetChannelCount() override { return 4; }
    void SetPlayChannels(std::vector<int>*) override {}
    int Create(IKzVideoView*) override { return 0; }
    int OpenNetDevice(CString, int, CString) override { return 0; }
    int OpenLocalSource(CString, CString, CString, int) override { return 0; }
    void SetChannelCount(int) override {}
    void SetCodeType(int) override {}
    int Start() override { return 0; }
    int Play() override { return 0; }
    int Stop() override { return 0; }
    int Pause(int) override { return 0; }
    int Reserved3() override { return 0; }
    void Close() override {}
    void Reserved4() override {}
    int PlayPause() override { return 0; }
    EPlayState GetState() override { return EPlayState::Closed; }
    int SeekTo(COleDateTime) override { return 0; }
    int GetTime(COleDateTime&) override { return 0; }
    int SetSpeed(int) override { return 0; }
    int GetSpeed() override { return 1; }
    int StepNext() override { return 0; }
    int StepPrev() override { return 0; }
    int SetSound(int) override { return 0; }
    int GetSound() override { return 0; }
    int SetCurrentChannel(int) override { return 0; }
    int SetVolume(int) override { return 0; }
    int Reserved5() override { return 0; }
    int Reconnect() override { return 0; }
    int Reserved6(int, int, int, int) override { return 0; }
    int Reserved7(int, int, int, int) override { return 0; }
    int CaptureImageEx(int, CString, int) override { return 0; }
    int StartClip(CString, COleDateTime, COleDateTime, int) override { return 0; }
    int StopClip() override { return 0; }
    int GetClipProgress(int*, int*) override { return 0; }
};

}  // namespace test_support
