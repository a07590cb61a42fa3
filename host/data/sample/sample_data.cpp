#include "host/data/sample/sample_data.h"

#include <vector>

#include "host/data/file_text.h"
#include "host/data/sample/sample_drive.h"
#include "host/data/sample/sample_tables.h"
#include "host/data/zip_archive.h"
#include "platform/data/data_environment.h"
#include "platform/data/ini_file.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"

namespace {

constexpr int kSampleVersion = 1;
constexpr const char* kMarkerFile = "sample.ini";
constexpr int kBusChannels = 8;
constexpr int kTrainChannels = 4;
constexpr int kSingleFileChannels = 4;
constexpr int kBusBytesPerSecond = 96000;  // 768 kbit/s a camera
constexpr int kTrainBytesPerSecond = 128000;
constexpr int kBusCodeType = 1;
constexpr int kTrainCodeType = 2;
constexpr uint64_t kBusSeed = 0x5EED0815;
constexpr uint64_t kTrainSeed = 0x5EED2206;

constexpr int At(int hour, int minute) {
    return hour * 3600 + minute * 60;
}

struct SSampleVehicle {
    const char* deviceKey;
    const char* deviceName;
    const char* shortName;
    const char* carKey;
    const char* plate;
    const char* folder;
    SampleVehicleKind kind;
    int channels;
    int bytesPerSecond;
    int codeType;
    uint64_t seed;
    std::vector<SSampleDay> days;
    int lostDay;  // index of the day on which one camera loses its picture, or -1
};

std::vector<SSampleVehicle> Vehicles() {
    return {
        {kSampleBusDevice,
         "Bus 815",
         "B815",
         "CAR-BUS-0815",
         "粤B 81527",
         "bus-815",
         SampleVehicleKind::Bus,
         kBusChannels,
         kBusBytesPerSecond,
         kBusCodeType,
         kBusSeed,
         {{2024, 5, 6, {{At(7, 30), At(9, 30)}, {At(13, 0), At(15, 0)}}},
          {2024, 5, 7, {{At(7, 20), At(9, 40)}, {At(13, 10), At(15, 5)}}},
          // The recorder restarted once that morning.
          {2024, 5, 9, {{At(7, 30), At(8, 32)}, {At(8, 37), At(9, 30)}, {At(13, 0), At(14, 45)}}}},
         1},
        {kSampleTrainDevice,
         "Train D2206",
         "D2206",
         "CAR-TRN-2206",
         "D2206",
         "train-d2206",
         SampleVehicleKind::Train,
         kTrainChannels,
         kTrainBytesPerSecond,
         kTrainCodeType,
         kTrainSeed,
         {{2024, 5, 7, {{At(6, 0), At(8, 0)}, {At(14, 0), At(16, 0)}}},
          {2024, 5, 8, {{At(6, 10), At(8, 10)}, {At(14, 0), At(15, 50)}}},
          {2024, 5, 9, {{At(6, 0), At(8, 0)}, {At(13, 45), At(15, 45)}}}},
         -1},
    };
}

// The bus on a day of its own, for the files to open.
const SSampleDay kSingleFileDay{2024, 5, 8, {{At(8, 0), At(8, 30)}}};
const SSampleDay kGpsFileDay{2024, 5, 10, {{At(9, 0), At(9, 40)}, {At(9, 50), At(10, 20)}}};
constexpr int kArchivedDays = 2;

uint64_t DaySeed(uint64_t seed, const SSampleDay& day) {
    return seed ^ static_cast<uint64_t>(day.year * 10000 + day.month * 100 + day.day) << 20;
}

CString DayName(const SSampleDay& day) {
    CString name;
    name.Format("%04d-%02d-%02d", day.year, day.month, day.day);
    return name;
}

std::string DeviceIni(const SSampleVehicle& vehicle) {
    CString text;
    text.Format("[Device]\r\nName=%s\r\nChannels=%d\r\nCodeType=%d\r\n", vehicle.deviceName, vehicle.channels,
                vehicle.codeType);
    return text.GetString();
}

SSampleRecorder RecorderOf(const SSampleVehicle& vehicle, int dayIndex) {
    SSampleRecorder recorder;
    recorder.kind = vehicle.kind;
    recorder.channels = vehicle.channels;
    recorder.bytesPerSecond = vehicle.bytesPerSecond;
    if (dayIndex == vehicle.lostDay) {
        recorder.lostChannel = 5;
        recorder.lostFrom = At(8, 10);
        recorder.lostTo = At(8, 30);
    }
    return recorder;
}

// A day's files under their names in the store, optional ones only when they hold something.
std::vector<zip_archive::SEntry> DayFiles(const SSampleVehicle& vehicle, int dayIndex) {
    const SSampleDay& day = vehicle.days[dayIndex];
    const SSampleDayTables tables = WriteDayTables(RecorderOf(vehicle, dayIndex), day,
                                                   DriveDay(vehicle.kind, day, DaySeed(vehicle.seed, day)));
    const std::string folder = std::string(DayName(day).GetString()) + "/";
    std::vector<zip_archive::SEntry> files{{folder + "files.txt", tables.files},
                                           {folder + "events.txt", tables.events},
                                           {folder + "userlog.txt", tables.userLog},
                                           {folder + "blackbox.txt", tables.blackBox}};
    if (!tables.ioStatus.empty()) {
        files.push_back({folder + "iostatus.txt", tables.ioStatus});
    }
    return files;
}

bool WriteBelow(const CString& folder, const std::vector<zip_archive::SEntry>& entries) {
    for (const zip_archive::SEntry& entry : entries) {
        CString path = folder + entry.name.c_str();
        path.Replace('/', '\\');
        if (!CFSystemApi::DirCreate(CFSystemApi::DirUp(path + "\\")) ||
            !data_files::WriteAll(path, entry.bytes)) {
            return false;
        }
    }
    return true;
}

bool WriteVehicle(const SSampleVehicle& vehicle, const CString& store,
                  std::vector<zip_archive::SEntry>* archive) {
    std::vector<zip_archive::SEntry> entries{{"device.ini", DeviceIni(vehicle)}};
    if (archive != nullptr) {
        archive->push_back(entries.front());
    }
    for (int i = 0; i < static_cast<int>(vehicle.days.size()); ++i) {
        std::vector<zip_archive::SEntry> day = DayFiles(vehicle, i);
        if (archive != nullptr && i < kArchivedDays) {
            archive->insert(archive->end(), day.begin(), day.end());
        }
        entries.insert(entries.end(), std::make_move_iterator(day.begin()),
                       std::make_move_iterator(day.end()));
        if (!WriteBelow(store, entries)) {
            return false;
        }
        entries.clear();
    }
    return WriteBelow(store, entries);
}

bool WriteOpenableFiles(const SSampleVehicle& bus, const SSampleDataPlaces& places) {
    SSampleRecorder recorder = RecorderOf(bus, -1);
    recorder.channels = kSingleFileChannels;
    const SSampleDrive single = DriveDay(bus.kind, kSingleFileDay, DaySeed(bus.seed, kSingleFileDay));
    const SSampleDrive gps = DriveDay(bus.kind, kGpsFileDay, DaySeed(bus.seed, kGpsFileDay));
    return data_files::WriteAll(places.recordingFile,
                                WriteDayTables(recorder, kSingleFileDay, single).files) &&
           data_files::WriteAll(places.gpsFile, WriteGpsFile(kGpsFileDay, gps));
}

}  // namespace

CString DefaultSampleFolder() {
    return CDataEnvironment::GetData()->GetPathUser() + "SampleData\\";
}

SSampleDataPlaces SampleDataPlaces(const char* folder) {
    SSampleDataPlaces places;
    places.folder = CFSystemApi::DirNameFormat(folder);
    places.bus = places.folder + "bus-815\\";
    places.train = places.folder + "train-d2206\\";
    places.recordingFile = places.folder + "bus-815-2024-05-08.264";
    places.archive = places.folder + "bus-815-two-days.zip";
    places.gpsFile = places.folder + "bus-815-2024-05-10.gps";
    return places;
}

int WriteSampleData(const char* folder) {
    const SSampleDataPlaces places = SampleDataPlaces(folder);
    if (places.folder.IsEmpty() || !CFSystemApi::DirDelete(places.folder) ||
        !CFSystemApi::DirCreate(places.folder)) {
        return 0;
    }
    const std::vector<SSampleVehicle> vehicles = Vehicles();
    std::vector<zip_archive::SEntry> archive;
    const bool written =
        WriteVehicle(vehicles[0], places.bus, &archive) && WriteVehicle(vehicles[1], places.train, nullptr) &&
        zip_archive::Write(places.archive, archive) && WriteOpenableFiles(vehicles[0], places);
    if (!written) {
        CFSystemApi::Trace("sample data: could not write below %s", places.folder.GetString());
        return 0;
    }
    CString marker;
    marker.Format("[Sample]\r\nVersion=%d\r\n", kSampleVersion);
    return data_files::WriteAll(places.folder + kMarkerFile, marker.GetString()) ? 1 : 0;
}

int EnsureSampleData(const char* folder) {
    const SSampleDataPlaces places = SampleDataPlaces(folder);
    CFIniFile marker;
    if (marker.SetPathName(places.folder + kMarkerFile) &&
        marker.GetData("Sample", "Version", 0) == kSampleVersion) {
        return 1;
    }
    return WriteSampleData(folder);
}

void RegisterSampleDevices(const char* folder) {
    const SSampleDataPlaces places = SampleDataPlaces(folder);
    CKzDataInfo* data = CKzDataInfo::GetData();
    SDataGroupInfo group;
    group.m_key = "SAMPLE";
    group.m_name = "Sample fleet";
    group.m_dataType = KzData_Group;
    data->GetGroups().AddData(group);
    for (const SSampleVehicle& vehicle : Vehicles()) {
        SDataDeviceInfo device;
        device.m_key = vehicle.deviceKey;
        device.m_name = vehicle.deviceName;
        device.m_nameSimple = vehicle.shortName;
        device.m_groupKey = group.m_key;
        device.m_dataType = KzData_Device;
        device.m_channelCount = vehicle.channels;
        device.m_path = vehicle.kind == SampleVehicleKind::Bus ? places.bus : places.train;
        data->GetDevices().AddData(device);

        SDataCarInfo car;
        car.m_key = vehicle.carKey;
        car.m_name = vehicle.plate;
        car.m_plate = vehicle.plate;
        car.m_deviceKey = vehicle.deviceKey;
        car.m_dataType = KzData_Car;
        car.m_channelCount = vehicle.channels;
        data->GetCars().AddData(car);

        for (int channel = 0; channel < vehicle.channels; ++channel) {
            SDataChannelInfo record;
            record.m_key.Format("%s-CH%d", vehicle.deviceKey, channel + 1);
            record.m_name.Format("CH%d", channel + 1);
            record.m_deviceKey = vehicle.deviceKey;
            record.m_channel = channel;
            record.m_dataType = KzData_Channel;
            data->GetChannels().AddData(record);
        }
    }
    // The set's folder is a recording folder too, as a copy of the recorders' stores kept on this
    // computer would be: its recorders' folders are the tree's recording-folder items.
    SDataFileDvrGroup recordings;
    recordings.m_path = CFSystemApi::DirNameFormat(places.folder);
    recordings.m_key = recordings.m_path;
    recordings.m_name = "Sample recordings";
    recordings.m_dataType = KzData_FileDvrGroup;
    data->GetFileDvrGroups().AddData(recordings);
    data->RefreshDir();
    // The operator of the sample fleet may cut clips and take snapshots of every recorder.
    for (const char* right : {"DvrClip", "DvrVideoCatchImage"}) {
        SDataUserPermission permission;
        permission.m_key = right;
        permission.m_allDevices = 1;
        data->GetUserPermissions().AddData(permission);
    }
}
