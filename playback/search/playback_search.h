#pragma once
#include <vector>

#include "platform/data/kz_search_day.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class CBlackBoxData;

// What the page and its workers ask of the search object. The workers call it from their own threads,
// as the shared data library allows; a test puts a scripted one in its place to make it fail or wait.
class IPlaybackSearch {
  public:
    virtual ~IPlaybackSearch() = default;

    virtual int SearchFile(std::vector<SKzSearchFile>& records, int& count, int year, int month, int day) = 0;
    virtual int EventLog_Start() = 0;
    virtual ESearchingState EventLog_GetPos() = 0;
    virtual int UserLog_Start() = 0;
    virtual ESearchingState UserLog_GetPos() = 0;
    virtual std::vector<SSearchEventDataIo>* GetEventDataIo() = 0;
    // The files of the last search, valid until the next one.
    virtual std::vector<SKzSearchFile>* GetSearchFileChannelInfo() = 0;

    // kDownloadDone, kDownloadInterrupted or a failure; returns when the download has ended.
    virtual int NewStartThread(const COleDateTime& start, const COleDateTime& end, int report) = 0;
    virtual int LoadGpsFile(const COleDateTime& start, const COleDateTime& end, const char* path) = 0;
    virtual int NewStopThread(int reason) = 0;
    virtual int BlackFileStop() = 0;
    virtual int HaveBlackFile(int year, int month, int day) = 0;
    virtual CBlackBoxData* GetBlackBoxData() = 0;

    virtual int SearchOpenFile(const char* path, SSearchFileRes* result) = 0;
    virtual int SearchOpenFileZip(const char* path, CString& folder) = 0;
};

// The shared data library's search object behind that interface; borrowed.
class CPlaybackSearch : public IPlaybackSearch {
  public:
    explicit CPlaybackSearch(CKzSearchDay& search) : m_search(search) {}

    int SearchFile(std::vector<SKzSearchFile>& records, int& count, int year, int month, int day) override {
        return m_search.SearchFile(records, count, year, month, day);
    }
    int EventLog_Start() override { return m_search.EventLog_Start(); }
    ESearchingState EventLog_GetPos() override { return m_search.EventLog_GetPos(); }
    int UserLog_Start() override { return m_search.UserLog_Start(); }
    ESearchingState UserLog_GetPos() override { return m_search.UserLog_GetPos(); }
    std::vector<SSearchEventDataIo>* GetEventDataIo() override { return m_search.GetEventDataIo(); }
    std::vector<SKzSearchFile>* GetSearchFileChannelInfo() override {
        return m_search.GetSearchFileChannelInfo();
    }
    int NewStartThread(const COleDateTime& start, const COleDateTime& end, int report) override {
        return m_search.NewStartThread(start, end, report);
    }
    int LoadGpsFile(const COleDateTime& start, const COleDateTime& end, const char* path) override {
        return m_search.NewStartThread(start, end, path);
    }
    int NewStopThread(int reason) override { return m_search.NewStopThread(reason); }
    int BlackFileStop() override { return m_search.BlackFileStop(); }
    int HaveBlackFile(int year, int month, int day) override {
        return m_search.HaveBlackFile(year, month, day);
    }
    CBlackBoxData* GetBlackBoxData() override { return m_search.GetBlackBoxData(); }
    int SearchOpenFile(const char* path, SSearchFileRes* result) override {
        return m_search.SearchOpenFile(path, result);
    }
    int SearchOpenFileZip(const char* path, CString& folder) override {
        return m_search.SearchOpenFileZip(path, folder);
    }

  private:
    CKzSearchDay& m_search;
};
