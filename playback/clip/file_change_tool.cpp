#include "playback/clip/file_change_tool.h"

#include "frame/device_folder_name.h"

void CFileChangeTool::SetRequest(const CString& source, const CString& destination, const CString& vehicle,
                                 const CString& date, int deleteSources) {
    m_source = source;
    m_destination = destination;
    m_vehicle = DeviceFolderName(vehicle);
    m_date = date;
    m_delete = deleteSources;
}

CString CFileChangeTool::Parameters() const {
    CString parameters;
    parameters.Format(
        "/src:\"%s\" /dest:\"%s\" /Vehicle:\"%s\" /Date:%s /Ui:%s /Delete:%s /Lang:%s /Audio:%s "
        "/Msgwnd:%d",
        m_source.GetString(), m_destination.GetString(), m_vehicle.GetString(), m_date.GetString(),
        m_showUi != 0 ? "Show" : "Hide", m_delete != 0 ? "Yes" : "No", m_language.GetString(),
        m_audio.GetString(), m_messageWindow);
    return parameters;
}

CString PackageParameters(const CString& key, const CString& recordFolder, const CString& outputFolder,
                          const CString& packageName) {
    CString parameters;
    parameters.Format("Key=%s;Record=%s;Output=%s%s.exe;", key.GetString(), recordFolder.GetString(),
                      outputFolder.GetString(), packageName.GetString());
    return parameters;
}
