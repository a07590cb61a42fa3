#include "mosaic/kz_theme_dlg_mosaic.h"

#include "mosaic/editor_window.h"

CKzThemeDlgMosaic::CKzThemeDlgMosaic() {
    SetElementWnd(this);
}

int CKzThemeDlgMosaic::CreateElement(IThemeElement* parent) {
    CThemeControlContent::CreateElement(parent);
    mosaic_editor_window::Ensure(*this, *this);
    UpdateLayout();
    return 0;
}

int CKzThemeDlgMosaic::DestroyElement() {
    SetHostsWindow(true);
    CKzDlgMosaic::DestroyWindow();
    return CThemeControlContent::DestroyElement();
}

void CKzThemeDlgMosaic::Arrange(CRect rect) {
    CThemeControlContent::Arrange(rect);
    mosaic_editor_window::Place(*this, *this);
}
