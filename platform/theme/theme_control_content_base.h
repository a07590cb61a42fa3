#pragma once
#include "platform/theme/theme_control_base.h"

// A control with one content object. Content that is an element becomes the control's only child; a
// theme text is drawn as the control's caption.
class KZ_THEME_API CThemeControlContentBase : public CThemeControlBase, public virtual IThemeControlContent {
  public:
    int SetContent(IDVRObject* content) override;
    void OnContentChanged(IDVRObject* oldContent, IDVRObject* newContent) override;
    IDVRObject* GetLogicElement(int index) override;
    int GetLogicElementCount() override;
    int CreateElement(IThemeElement* parent) override;
    // Releases the content once, before the control goes.
    int DestroyElement() override;

    // The caption when the content is a text; empty otherwise.
    CString GetContentText();

  protected:
    CSize MeasureContent(CSize available) override;
    void RenderContent(CDC* dc, const CRect& inner) override;
};
