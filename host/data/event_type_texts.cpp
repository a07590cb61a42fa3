#include "host/data/event_type_texts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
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

// Names that are a word and, for the numbered ones, a number after it.
constexpr std::array kEventNameKeys{
    SEventTypeKey{"Speed", "EventName_Speed"},
    SEventTypeKey{"Sensor", "EventName_Sensor"},
};

std::atomic<EventTypeTextLookup> g_lookup{nullptr};

bool IsNumber(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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

CString EventNameText(const CString& recorded) {
    const EventTypeTextLookup lookup = g_lookup.load();
    if (lookup == nullptr) {
        return recorded;
    }
    const std::string_view text(recorded.GetString(), static_cast<size_t>(recorded.GetLength()));
    for (const SEventTypeKey& known : kEventNameKeys) {
        if (text.starts_with(known.recorded) && IsNumber(text.substr(known.recorded.size()))) {
            const std::string word(known.recorded);
            return lookup(known.key, word.c_str()) + recorded.Mid(static_cast<int>(word.size()));
        }
    }
    return recorded;
}
