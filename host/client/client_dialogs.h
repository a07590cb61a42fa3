#pragma once
#include "host/client/client_dialog.h"
#include "platform/client/client_dialogs.h"
#include "platform/client/clip_config.h"

// The dialogs the module opens by class name through the theme manager's window factory.

// "CKzDlgProgressSource": the progress of a clip, with a cancel button that asks first.
class CKzDlgProgressSource : public CClientDialog<CKzDlgProgressSource, IKzDlgProgress> {
  public:
    void Show(IMsgKzDlg* listener, CString name) override;
    void SetCancelQuestion(CString text) override { m_question = text; }
    void SetTexts(CString caption, CString message) override;
    void SetPosition(int percent) override;
    void SetMessageText(CString message) override;
    void Close() override { CThemeWindowBase::Close(); }
    using CThemeWindow::Show;

  protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

  private:
    IMsgKzDlg* m_listener = nullptr;
    CString m_name;
    CString m_question;
    CString m_caption;
    CString m_message;
    int m_percent = 0;
    HWND m_text = nullptr;
    HWND m_bar = nullptr;
};

// "CKzDlgSaveImage": where a snapshot was written.
class CKzDlgSaveImage : public CClientDialog<CKzDlgSaveImage, IKzDlgSaveImage> {
  public:
    void Attach(IThemeElement* root) override { m_root = root; }
    void ReservedA() override {}
    void ReservedB() override {}
    void ShowResult(CString message, CString path) override;

  protected:
    BOOL OnInitDialog() override;

  private:
    IThemeElement* m_root = nullptr;
    CString m_message;
    CString m_path;
    HWND m_messageText = nullptr;
    HWND m_pathText = nullptr;
};

// "CKzDlgClipConfig": the clip's range, folder and outputs, confirmed by the operator.
class CKzDlgClipConfig : public CClientDialog<CKzDlgClipConfig, IKzDlgClipConfig> {
  public:
    int DoModal() override;
    void SetConfig(const SClipConfig& config) override { m_config = config; }
    void SetTitle(CString title) override { m_title = title; }
    SClipConfig* GetConfig() override { return &m_config; }
    void LoadConfig(SClipConfig* config) override;

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

  private:
    SClipConfig m_config;
    CString m_title;
    HWND m_folder = nullptr;
    HWND m_standard = nullptr;
    HWND m_avi = nullptr;
    HWND m_package = nullptr;
    HWND m_packageKey = nullptr;
    HWND m_download = nullptr;
};

// "CKzDlgDvrPlaybackConfig": the channels and the black-box download of the day about to play.
class CKzDlgDvrPlaybackConfig : public CClientDialog<CKzDlgDvrPlaybackConfig, IKzDlgDvrPlaybackConfig> {
  public:
    int ShowConfig(int channelCount, int haveBlackBox, int askBlackBox, int support,
                   SPlaybackConfig* config) override;
    void FillConfig(int channelCount, int haveBlackBox, int askBlackBox, int support,
                    SPlaybackConfig* config) override;

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

  private:
    // As many channels as the page plays, listed this many a row so that the dialog fits a screen.
    static constexpr int kMostChannels = 32;
    static constexpr int kChannelColumns = 4;
    SPlaybackConfig m_config;
    int m_channelCount = 0;
    int m_askBlackBox = 0;
    int m_support = 0;
    std::vector<HWND> m_channels;
    HWND m_wholeDay = nullptr;
    HWND m_blackBox = nullptr;
};
