#pragma once
#include "frame/model/dvr_object.h"
#include "frame/model/theme_element.h"

// A creatable class of the framework itself over one of its bases, known by interface I.
template <class T, class Base, class I>
class THostElement : public CDVRObject<T, Base, 0>,
                     public IThemeEventSenderImp<IThemeElement>,
                     public virtual I {};
