#pragma once
#include <vector>

#include "frame/theme_templates.h"
#include "platform/data/kz_search_day.h"
#include "platform/window/win32.h"

class IThemeControlEdit;
class IUserCheckButtonList;
class IUserRadioButtonList;

// What the opener of the segment dialog hands over before showing it.
class IKzDlgConfigQrt : public virtual IThemeWindow {
  public:
    // The day's recorded files, borrowed while the dialog lives, and the channels to offer (0 to
    // count - 1). Without them the dialog offers nothing and "Ok" asks for a segment.
    virtual void SetRecordedFiles(const std::vector<SKzSearchFile>* files, int channelCount) = 0;
};

// The modal dialog that hands recorded segments of one channel to the client's segment library: the
// operator picks a channel, ticks segments and gives the address and port of the processing endpoint;
// "Ok" calls the library once for each ticked segment and saves the address and port. The dialog
// result is 1 only then. UI thread; the library calls run within "Ok".
class CKzDlgConfigQrt : public CThemeWindow<CKzDlgConfigQrt, IKzDlgConfigQrt> {
  public:
    static constexpr const char* kMarkupFile = "Kz_DlgConfigQrt.xaml";
    static constexpr const char* kLibraryName = "Reelgate.dll";
    static constexpr const char* kEntryName = "OpenVideoAbstractFile";
    static constexpr int kDefaultChannelCount = 4;
    // Channels 0 to 126 can carry recordings.
    static constexpr int kChannelSlots = 127;

    CKzDlgConfigQrt();
    CKzDlgConfigQrt(const CKzDlgConfigQrt&) = delete;
    CKzDlgConfigQrt& operator=(const CKzDlgConfigQrt&) { return *this; }
    ~CKzDlgConfigQrt() override;

    void SetRecordedFiles(const std::vector<SKzSearchFile>* files, int channelCount) override;

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override { return CThemeWindowBase::DestroyElement(); }
    void Arrange(CRect rect) override { CThemeWindowBase::Arrange(rect); }
    int OnEvent(IThemeEvent* event) override;

    void FillSegments(int channel);
    // 1 when every ticked segment went to the library.
    int Export();

  private:
    using OpenVideoAbstractFileEntry = int(__cdecl*)(const char* filePath, const char* ipAddress, int port);

    IThemeControlEdit* m_addressEdit = nullptr;
    IThemeControlEdit* m_portEdit = nullptr;
    const std::vector<SKzSearchFile>* m_files = nullptr;
    int32_t m_channelCount = kDefaultChannelCount;
    IUserRadioButtonList* m_channelList = nullptr;
    IUserCheckButtonList* m_segmentList = nullptr;
    HMODULE m_library = nullptr;
    OpenVideoAbstractFileEntry m_entry = nullptr;
};
