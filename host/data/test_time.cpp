/*
 * Traces elapsed milliseconds from the system's tick count, both since Start and since the last
 * lap; Start resets the two together.
 */
#include "platform/data/test_time.h"

#include "platform/data/system_api.h"
#include "platform/window/win32.h"

namespace {
int64_t NowMs() {
    return static_cast<int64_t>(GetTickCount64());
}
}  // namespace

CFTestTime::CFTestTime() {
    Start();
}

void CFTestTime::Start() {
    m_startMs = NowMs();
    m_lapMs = m_startMs;
}

void CFTestTime::TraceTime(const char* text) {
    // Read once, so that the time spent on tracing counts towards the next lap.
    const int64_t now = NowMs();
    CFSystemApi::Trace("%s  %d ms", text != nullptr ? text : "", static_cast<int>(now - m_lapMs));
    m_lapMs = now;
}

void CFTestTime::TraceAllTime(const char* text) {
    CFSystemApi::Trace("%s  %d ms in all", text != nullptr ? text : "",
                       static_cast<int>(NowMs() - m_startMs));
}
