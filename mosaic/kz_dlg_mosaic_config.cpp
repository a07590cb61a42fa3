#include "mosaic/kz_dlg_mosaic_config.h"

#include "platform/theme/theme_controls.h"

int CKzDlgMosaicConfig::OnLoaded() {
    const int result = CMosaicConfigDialog::OnLoaded();
    m_revokeButton = FindChild<IThemeControlButton>(this, mosaic_dialog_names::kRevoke);
    OnRevokeState(0);
    return result;
}

void CKzDlgMosaicConfig::OnRevokeState(int canRevoke) {
    if (m_revokeButton != nullptr) {
        EnableElement(m_revokeButton, canRevoke == 1 ? 1 : 0);
    }
}
