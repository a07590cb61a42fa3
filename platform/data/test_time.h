#pragma once
// A stopwatch whose readings go to the debugger output.

#include <cstdint>

#include "platform/window/export.h"

class KZ_DATA_API CFTestTime {
  public:
    CFTestTime();
    // Restarts both the lap and the total.
    void Start();
    // Writes the text with the milliseconds since the last reading, and starts a new lap.
    void TraceTime(const char* text);
    // Writes the text with the milliseconds since Start.
    void TraceAllTime(const char* text);

  private:
    int64_t m_startMs = 0;
    int64_t m_lapMs = 0;
};
