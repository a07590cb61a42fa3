#pragma once
#include "contracts/thread_event_data.h"
#include "platform/window/cstring.h"

class IThemeElement;

// Tells the element that waits for a worker's step how it ended: kThreadSucceeded or kThreadFailed,
// the step's thread name and what the step hands over. The framework delivers the end on the UI
// thread and owns it from then on. Called on the worker threads.
void PostThreadEnd(int result, CString threadName, IThemeElement* target, ThreadEventData data = {});

// The same for a step of one day of the page: the end carries that day's stamp, so that the page drops
// it unread once it has moved to another day.
void PostThreadEnd(int result, CString threadName, IThemeElement* target, ThreadEventData data,
                   int daySerial);
