#pragma once
#include "frame/model/dvr_object.h"
#include "frame/model/theme_element.h"

// A creatable class of the framework over a base of its own that the templates do not know (the keyed
// button lists), known by interface I.
template <class T, class Base, class I>
class THostElement : public CDVRObject<T, Base, 0>,
                     public IThemeEventSenderImp<IThemeElement>,
                     public virtual I {};
