#pragma once
#include <memory>

#include "contracts/kz_mosaic_ctrl.h"
#include "frame/element_helpers.h"
#include "frame/theme_templates.h"
#include "frame/theme_text.h"
#include "mosaic/mosaic_mask_session.h"
#include "mosaic/mosaic_snapshot.h"

// Names the two mask dialogs' markup gives their elements.
namespace mosaic_dialog_names {
inline constexpr const char kEditor[] = "KzMosaicDlg";
inline constexpr const char kRevoke[] = "RevokeMosaic";
inline constexpr const char kDeleteAll[] = "DelAllMosaic";
inline constexpr const char kSave[] = "SaveMosaic";
inline constexpr const char kCancel[] = "Cancel";
inline constexpr const char kDefaultTitleKey[] = "Sys_MosaicSetting";
}  // namespace mosaic_dialog_names

// What the rectangle and the grid mask dialogs share: a modal window over an editor element, opened
// for one channel of a player. Opening takes a fresh snapshot of the channel without its mask and
// leaves the mask as it was; only "SaveMosaic" applies the edited regions. T gives kMarkupFile and
// kEditorLoadsSnapshotPath (whether the editor is told where the snapshot is). UI thread.
template <class T>
class CMosaicConfigDialog : public IKzDlgMosaicConfig,
                            public IKzMsgMosaicCtrl,
                            public CThemeWindow<T, IThemeWindow> {
    using WindowBase = CThemeWindow<T, IThemeWindow>;

  public:
    int Show(CString title, IKzVideoPlayback* player, int channel) override {
        m_title = title.IsEmpty() ? GetThemeText(mosaic_dialog_names::kDefaultTitleKey, "") : title;
        this->SetMarkupFile(T::kMarkupFile);
        m_player = player;
        m_channel = channel;
        this->SetDialogResult(0);
        this->ShowDialog();
        return this->GetDialogResult();
    }

    int OnLoaded() override {
        this->SetTitle(m_title.GetString());
        m_editor = FindChild<IKzMosaicCtrl>(this, mosaic_dialog_names::kEditor);
        m_session = std::make_unique<CMosaicMaskSession>(m_player, m_channel);
        const CString snapshot = MosaicSnapshotPath();
        std::optional<std::vector<RECT>> regions = m_session->Open(snapshot.GetString());
        if (m_editor != nullptr) {
            if (regions.has_value()) {
                m_editor->SetRects(std::move(*regions));
            }
            m_editor->SetMsg(this);
            m_editor->Load(T::kEditorLoadsSnapshotPath ? snapshot : CString());
        }
        return 1;
    }

    int OnEvent(IThemeEvent* event) override {
        const int handled = WindowBase::OnEvent(event);
        if (event == nullptr) {
            return handled;
        }
        const CString name = event->GetName();
        if (name == mosaic_dialog_names::kRevoke) {
            if (m_editor != nullptr) {
                OnRevokeState(m_editor->Revoke());
            }
        } else if (name == mosaic_dialog_names::kDeleteAll) {
            if (m_editor != nullptr) {
                m_editor->DelAll();
            }
        } else if (name == mosaic_dialog_names::kSave) {
            Save();
            this->OnClosed();
        } else if (name == mosaic_dialog_names::kCancel) {
            this->OnClosed();
        }
        return handled;
    }

    void OnRevokeState(int) override {}

    IKzMosaicCtrl* Editor() const { return m_editor; }

  private:
    void Save() {
        if (m_editor == nullptr || m_session == nullptr) {
            return;
        }
        if (const std::vector<RECT>* regions = m_editor->GetRects()) {
            m_session->Save(*regions);
        }
    }

    CString m_title;
    // An element of this window's own tree.
    IKzMosaicCtrl* m_editor = nullptr;
    IKzVideoPlayback* m_player = nullptr;
    int m_channel = 0;
    std::unique_ptr<CMosaicMaskSession> m_session;
};
