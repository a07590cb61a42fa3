#include "contracts/post_thread_end.h"

#include <utility>

#include "contracts/thread_events.h"
#include "frame/day_stamped_event.h"
#include "platform/theme/theme_dispatch.h"

void PostThreadEnd(int result, CString threadName, IThemeElement* target, ThreadEventData data) {
    PostThemeEvent(new Event_Thread_End(std::move(threadName), result, std::move(data)), target);
}

void PostThreadEnd(int result, CString threadName, IThemeElement* target, ThreadEventData data,
                   int daySerial) {
    PostThemeEvent(
        new TDayStamped<Event_Thread_End>(daySerial, std::move(threadName), result, std::move(data)), target);
}
