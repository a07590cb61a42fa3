#pragma once
// A video engine whose clips and snapshots follow a script: the clip's start answer and the progress
// reports, and which channels' snapshots succeed. It records what it was asked. UI thread.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "contracts/kz_video_playback.h"
#include "tests/support/temp_files.h"
#include "tests/support/video_playback_stand_in.h"

namespace playback_test {

struct SProgressReport {
    EClipStatus status;
    int total;
    int done;
};

struct SClipRequest {
    CString folder;
    COleDateTime start;
    COleDateTime end;
    int channelMask;
};

class CScriptedEngine : public test_support::CVideoPlaybackStandIn {
  public:
    int startAnswer = 1;
    std::deque<SProgressReport> reports;  // the last one repeats
    int unknownStatus = 0;                // non-zero: reported instead of the script
    std::vector<SClipRequest> clips;
    int stops = 0;
    int polls = 0;
    COleDateTime time{2013, 6, 8, 9, 5, 3};
    int channelCount = 4;
    std::set<int> failingChannels;
    std::vector<CString> capturedPaths;
    std::vector<int> capturedChannels;

    int StartClip(CString folder, COleDateTime start, COleDateTime end, int option) override {
        clips.push_back({folder, start, end, option});
        return startAnswer;
    }
    int StopClip() override { return ++stops; }
    int GetClipProgress(int* total, int* done) override {
        ++polls;
        if (unknownStatus != 0) {
            return unknownStatus;
        }
        if (reports.empty()) {
            return static_cast<int>(EClipStatus::Failed);
        }
        const SProgressReport report = reports.front();
        if (reports.size() > 1) {
            reports.pop_front();
        }
        *total = report.total;
        *done = report.done;
        return static_cast<int>(report.status);
    }
    int CaptureImage(int channel, CString path) override { return Capture(channel, path); }
    int CaptureImageEx(int channel, CString path, int) override { return Capture(channel, path); }
    int GetTime(COleDateTime& out) override {
        out = time;
        return 1;
    }
    int GetChannelCount() override { return channelCount; }

    // The clip and snapshot controllers see a paused engine.
    EPlayState GetState() override { return EPlayState::Paused; }

  private:
    int Capture(int channel, const CString& path) {
        capturedChannels.push_back(channel);
        capturedPaths.push_back(path);
        return failingChannels.count(channel) == 0 && test_support::WriteTextFile(path.GetString(), "BM") ? 1
                                                                                                          : 0;
    }
};

}  // namespace playback_test
