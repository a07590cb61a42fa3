#pragma once
#include "frame/model/theme_control.h"

// The themed message box, made by class name "CThemeMessageBox".
class IMessageBox : public virtual IDVRInterface {
  public:
    enum EKind : int { kInformation = 0, kQuestion = 1 };
    // Modal. An information box returns 1 when closed; a question 1 for yes and 0 for no.
    virtual int ShowMessage(const char* text, const char* caption, int kind) = 0;
};
