#pragma once
#include "frame/theme_templates.h"
#include "platform/client/clip_config.h"

class IThemeControlButton;
class IThemeControlEdit;
class IThemeEleTextBlock;

// The clip settings panel "UserClipConfig" that the bar shows in place of its play tools: the range
// marked on the time-line, marking by clicks on it, the folder, the output kind and the package key.
// Its record is the controller's to read once the operator confirms; the outputs chosen last are kept
// in [ClipConfig] of the user's configuration, as the clip dialog keeps them. UI thread.
class CUserClipConfig : public IUserClipConfig, public CThemeControlUserImp<CUserClipConfig> {
  public:
    // The client's markup may name another file.
    CUserClipConfig() { SetConfigSource("Kz_UserClipConfig.xaml"); }

    void SetListener(IUserClipConfigMsg* listener) override { m_listener = listener; }
    void SetConfig(const SClipConfig& config) override;
    SClipConfig* GetConfig() override { return &m_config; }
    void ReadConfig(SClipConfig* config) override;
    void SetRange(COleDateTime start, COleDateTime end) override;
    void SetMarkDone(int done) override;

    int CreateElement(IThemeElement* parent) override;
    int OnEvent(IThemeEvent* event) override;

  private:
    // The record with what the operator chose in the controls.
    SClipConfig Chosen() const;
    void ShowConfig();
    void ShowRange();
    void SaveOutputs() const;

    IUserClipConfigMsg* m_listener = nullptr;
    SClipConfig m_config;
    IThemeEleTextBlock* m_rangeText = nullptr;
    IThemeEleTextBlock* m_markText = nullptr;
    IThemeControlButton* m_marking = nullptr;
    IThemeControlEdit* m_folder = nullptr;
    IThemeControlButton* m_standard = nullptr;
    IThemeControlButton* m_avi = nullptr;
    IThemeControlButton* m_package = nullptr;
    IThemeControlEdit* m_packageKey = nullptr;
};
