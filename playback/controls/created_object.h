#pragma once
#include <memory>

#include "frame/model/class_object.h"
#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "frame/model/library.h"

// A new object of the class made by name (this module's classes first, then the client's), owned by
// the caller and destroyed through its interface; null when the class is missing or is no I.
template <class I>
std::unique_ptr<I> CreateOwnedByName(const char* className) {
    IDVRClassObject* classObject = FindClassObject(className);
    IDVRObject* created = classObject != nullptr ? classObject->CreateInstance() : nullptr;
    if (created == nullptr) {
        return nullptr;
    }
    I* wanted = dynamic_cast<I*>(created);
    if (wanted == nullptr) {
        created->Release();
    }
    return std::unique_ptr<I>(wanted);
}
