#pragma once
#include "frame/model/property_host.h"
#include "frame/model/theme_event.h"
#include "platform/window/geometry.h"

class IThemeElement;

// Receives theme events.
class IThemeEventHander : public virtual IDVRInterface {
  public:
    virtual int OnEvent(IThemeEvent* event) = 0;
};

// Delivers events at once to the handlers registered with an element, in the order they were added.
class IThemeEventSender : public virtual IDVRInterface {
  public:
    virtual int FireEvent(IThemeEvent* event) = 0;
    // No check for duplicates: a handler added twice receives each event twice.
    virtual void AddEventHander(IThemeEventHander* handler) = 0;
    virtual void DelEventHander(IThemeEventHander* handler) = 0;
    virtual void ClearEventHander() = 0;
};

// Child elements and coordinates; the framework base supplies all of it.
class IThemeVisual : public virtual IDVRPropertyObject, public virtual IThemeEventHander {
  public:
    virtual IThemeElement* GetChildElement(int index) = 0;
    virtual int GetChildElementCount() = 0;
    virtual int AddChildElement(IThemeElement* child, IThemeElement* before) = 0;
    virtual void DelChildElement(IThemeElement* child) = 0;
    virtual CPoint RenderToPoint(CPoint point) = 0;
    virtual CPoint PointToRender(CPoint point) = 0;
};
