#pragma once
#include "mosaic/mosaic_config_dialog.h"

// The grid mask dialog, opened by the playback page from the video tool bar. Its editor has nothing
// to take back, so the revoke state is not shown.
class CKzDlgMosaicConfigMORVA : public CMosaicConfigDialog<CKzDlgMosaicConfigMORVA> {
  public:
    static constexpr const char kMarkupFile[] = "Kz_DlgMosaicConfigMORVA.xaml";
    static constexpr bool kEditorLoadsSnapshotPath = true;
};
