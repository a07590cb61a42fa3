#include "host/data/event_type_texts.h"

#include <array>
#include <atomic>
#include <string_view>

namespace {

struct SEventTypeKey {
    std::string_view recorded;
    const char* key;
};

// The language texts of the sensor event keep the two spellings that the page recognises a sensor
// event by, so that translating the type never hides one.
constexpr std::array kEventTypeKeys{
    SEventTypeKey{"Overspeed", "EventType_Overspeed"}, SEventTypeKey{"G-Sensor", "EventType_GSensor"},
    SEventTypeKey{"Input alarm", "EventType_Input"},   SEventTypeKey{"SensorEvent", "EventType_Sensor"},
    SEventTypeKey{"传感器事件", "EventType_Sensor"},   SEventTypeKey{"Video loss", "EventType_VideoLoss"},
};

std::atomic<EventTypeTextLookup> g_lookup{nullptr};

}  // namespace

void SetEventTypeTexts(EventTypeTextLookup lookup) {
    g_lookup.store(lookup);
}

CString EventTypeText(const CString& recorded) {
    const EventTypeTextLookup lookup = g_lookup.load();
    if (lookup == nullptr) {
        return recorded;
    }
    const std::string_view text(recorded.GetString(), static_cast<size_t>(recorded.GetLength()));
    for (const SEventTypeKey& known : kEventTypeKeys) {
        if (known.recorded == text) {
            return lookup(known.key, recorded.GetString());
        }
    }
    return recorded;
}
