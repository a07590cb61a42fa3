#pragma once
#include "frame/model/dvr_interface.h"

// A page of the client's main tab control.
class IUserMainTabItem : public virtual IDVRInterface {};
