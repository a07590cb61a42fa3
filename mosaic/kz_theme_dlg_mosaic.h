#pragma once
#include "frame/theme_templates.h"
#include "mosaic/kz_dlg_mosaic.h"

// The rectangle editor as an element of a dialog's markup: its own window is laid over the element's
// area. Owned by the dialog's element tree through its reference count.
class CKzThemeDlgMosaic : public CKzDlgMosaic,
                          public CThemeControlContent<CKzThemeDlgMosaic, IThemeControlContent> {
  public:
    CKzThemeDlgMosaic();
    ~CKzThemeDlgMosaic() override = default;

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    void Arrange(CRect rect) override;
};
