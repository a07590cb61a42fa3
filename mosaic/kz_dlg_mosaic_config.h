#pragma once
#include "mosaic/mosaic_config_dialog.h"

class IThemeControlButton;

// The rectangle mask dialog, opened from the mask tool pane. Its revoke button is enabled while the
// editor has drawn regions to take back.
class CKzDlgMosaicConfig : public CMosaicConfigDialog<CKzDlgMosaicConfig> {
  public:
    static constexpr const char kMarkupFile[] = "Kz_DlgMosaicConfig.xaml";
    // The rectangle editor always shows the snapshot of the temporary folder.
    static constexpr bool kEditorLoadsSnapshotPath = false;

    int OnLoaded() override;
    void OnRevokeState(int canRevoke) override;

  private:
    IThemeControlButton* m_revokeButton = nullptr;
};
