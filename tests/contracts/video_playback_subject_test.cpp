#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/kz_video_playback_observer.h"
#include "contracts/kz_video_playback_subject.h"

namespace {

class Subject : public IKzVideoPlaybackSubject {};

// Writes every call into one shared log, so the order across observers shows.
class LoggingObserver : public IKzVideoPlaybackObserver {
  public:
    LoggingObserver(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    int OnPlayMessage(int type, CString text) override {
        m_log->push_back(m_name + " message " + std::to_string(type) + " " + static_cast<const char*>(text));
        return 0;
    }
    int PlayStateChange(int oldState, int newState) override {
        m_log->push_back(m_name + " state " + std::to_string(oldState) + ">" + std::to_string(newState));
        return 0;
    }

  private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

TEST(VideoPlaybackSubject, FansOutInRegistrationOrderAndTwiceToATwiceRegisteredObserver) {
    std::vector<std::string> log;
    LoggingObserver first("first", &log);
    LoggingObserver second("second", &log);
    Subject subject;
    subject.AddObserver(&second);
    subject.AddObserver(&first);
    subject.AddObserver(&second);

    EXPECT_EQ(SendPlayMessage(subject, "playtime;2024-05-01 08:30:00"), 1);
    EXPECT_EQ(NotifyPlayStateChange(subject, 1, 3), 1);

    const std::vector<std::string> expected{
        "second message 0 playtime;2024-05-01 08:30:00",
        "first message 0 playtime;2024-05-01 08:30:00",
        "second message 0 playtime;2024-05-01 08:30:00",
        "second state 1>3",
        "first state 1>3",
        "second state 1>3",
    };
    EXPECT_EQ(log, expected);
}

TEST(VideoPlaybackSubject, WithoutObserversReportsNothingAndSucceeds) {
    Subject subject;
    EXPECT_EQ(SendPlayMessage(subject, "x"), 1);
    EXPECT_EQ(NotifyPlayStateChange(subject, 0, 1), 1);
}

}  // namespace
