#include "host/theme/event_route.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/theme/theme_event_queue.h"

namespace {

struct SStop {
    IThemeElement* element;
    std::uint64_t serial;
};

using THeard = std::vector<IThemeEventHander*>;

bool StillAlive(const SStop& stop) {
    return CThemeEventQueue::Instance().SerialOf(stop.element) == stop.serial;
}

// Calls the handler unless it heard the event already; true when it was called.
bool Deliver(IThemeEventHander* handler, IThemeEvent* event, THeard& heard) {
    if (handler == nullptr || std::find(heard.begin(), heard.end(), handler) != heard.end()) {
        return false;
    }
    heard.push_back(handler);
    handler->OnEvent(event);
    return true;
}

}  // namespace

void RaiseThemeEvent(IThemeElement* source, IThemeEvent* event) {
    if (source == nullptr || event == nullptr) {
        return;
    }
    // The road is taken before anyone hears the event: a handler may close, move or destroy elements.
    std::vector<SStop> road;
    for (IThemeElement* element = source; element != nullptr; element = element->GetParentElement()) {
        road.push_back({element, CThemeEventQueue::Instance().SerialOf(element)});
    }
    THeard heard;
    for (const SStop& stop : road) {
        if (!StillAlive(stop)) {
            continue;
        }
        using TSender = IThemeEventSenderImp<IThemeElement>;
        if (auto* sender = dynamic_cast<TSender*>(stop.element)) {
            // By index and re-checked each time: a handler may remove others, or the element itself.
            for (std::size_t i = 0; StillAlive(stop) && i < sender->GetEventHanderCount(); ++i) {
                Deliver(sender->GetEventHander(i), event, heard);
            }
        } else {
            stop.element->FireEvent(event);
        }
        if (StillAlive(stop)) {
            Deliver(stop.element, event, heard);
        }
    }
}
