#pragma once
#include "platform/window/cstring.h"
#include "platform/window/export.h"

// A recorder writes the types and names of its events in its own words ("Overspeed", "SensorEvent";
// "Speed", "Sensor3"); the operator reads them in the client's language. The client hands the data library
// its language tables once at start, before any search runs; without them a type reads as it was recorded.
using EventTypeTextLookup = CString (*)(const char* key, const char* defaultText);

KZ_DATA_API void SetEventTypeTexts(EventTypeTextLookup lookup);

// The type text of an event as the operator reads it: the language text of a type the data library
// knows, any other type as it was recorded. Safe from any thread once the lookup is set.
CString EventTypeText(const CString& recorded);

// The name of an event as the operator reads it: a name the data library knows in the language's words
// ("Sensor3" as its word for a sensor and the number), any other name (the axes "X", "Z", a channel's
// "CH2") as it was recorded.
CString EventNameText(const CString& recorded);
