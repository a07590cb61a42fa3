/*
 * Flattens the events into plain records that outlive them and sets aside the day range an end
 * event may carry. Tests pump messages until Count or the list shows what they wait for, then read
 * the lists directly.
 */
#pragma once
// The element the page's workers post to in tests: it keeps what reaches it, in order.
#include <vector>

#include "contracts/day_range.h"
#include "contracts/thread_events.h"
#include "frame/day_stamped_event.h"
#include "frame/theme_templates.h"

namespace playback_test {

struct SThreadEvent {
    CString type;
    CString thread;
    // Stays 0 for starts and progress texts, so it means something only for an end event.
    int result = 0;
    CString info;
    bool hasData = false;
    int daySerial = -1;  // -1: the event carries no day stamp
};

class CEventCollector : public CThemeControlUserImp<CEventCollector> {
  public:
    int OnEvent(IThemeEvent* event) override {
        SThreadEvent seen{event->GetEventType(), {}, 0, {}, false, -1};
        if (const CDayStamp* stamp = DayStampOf(event)) {
            seen.daySerial = stamp->GetDaySerial();
        }
        if (auto* end = dynamic_cast<Event_Thread_End*>(event)) {
            seen.thread = end->GetThreadName();
            seen.result = end->GetResult();
            // Asked before TakeData below, so that taking the data cannot change the answer.
            seen.hasData = end->GetData() != nullptr;
            if (auto range = end->TakeData<SDayRange>()) {
                ranges.push_back(*range);
            }
        } else if (auto* info = dynamic_cast<Event_Thread_InfoStr*>(event)) {
            seen.thread = info->GetThreadName();
            seen.info = info->GetInfo();
        } else if (auto* start = dynamic_cast<Event_Thread_Start*>(event)) {
            seen.thread = start->GetThreadName();
        }
        // Stored whatever its class, so an event that matches no branch still shows its type.
        events.push_back(seen);
        return 1;
    }
    int Count(const char* thread) const {
        int count = 0;
        for (const SThreadEvent& event : events) {
            count += event.thread == thread ? 1 : 0;
        }
        return count;
    }
    std::vector<SThreadEvent> events;
    // Only ends that carry a day range add here, so the indexes do not match those of events.
    std::vector<struct SDayRange> ranges;
};

}  // namespace playback_test
