#pragma once
// Selects a pen, brush, font or bitmap into a device context for one scope and puts the previous one
// back when the scope ends, so that the owner of the object can delete it safely afterwards.

#include "platform/window/dc.h"
#include "platform/window/gdi_object.h"

class ScopedSelect {
  public:
    ScopedSelect(CDC& dc, const CGdiObject& object) : dc_(dc), previous_(dc.SelectObject(&object)) {}
    ScopedSelect(CDC& dc, HGDIOBJ object) : dc_(dc), previous_(dc.SelectObject(object)) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect() {
        if (previous_ != nullptr) {
            dc_.SelectObject(previous_);
        }
    }

  private:
    CDC& dc_;
    HGDIOBJ previous_;
};
