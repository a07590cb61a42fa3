// The stand-in conversion tool. It takes the cut recordings of a clip folder and writes, for each of them,
// a placeholder .avi into the output folder (it converts nothing), optionally deletes the cut files,
// records the run in "YwFileChange.log" in the output folder, and tells the message window, if any.
#include <cstdint>
#include <cstring>
#include <string>

#include "host/tools/file_change/conversion_notice.h"
#include "host/tools/file_change/conversion_request.h"
#include "host/tools/file_change/placeholder_avi.h"
#include "host/tools/support/command_tail.h"
#include "host/tools/support/stand_in_failure.h"
#include "host/tools/support/tool_exit_codes.h"
#include "host/tools/support/tool_files.h"
#include "host/tools/support/tool_log.h"
#include "platform/window/win32.h"

namespace {

constexpr const char* kToolName = "YwFileChange";
constexpr const char* kLogName = "YwFileChange.log";

// dest\stem.avi, or dest\stem_1.avi, ... when that name is taken: a conversion never overwrites.
std::string FreeOutputPath(const std::string& destination, const std::string& stem) {
    std::string path = destination + stem + ".avi";
    for (int suffix = 1; tool_files::IsFile(path); ++suffix) {
        path = destination + stem + "_" + std::to_string(suffix) + ".avi";
    }
    return path;
}

std::string DescribeSource(const SConversionRequest& request, const tool_files::SFoundFile& file) {
    return "No real video: a stand-in conversion wrote this file in place of " + file.relativePath + " (" +
           std::to_string(file.size) + " bytes), vehicle " + request.vehicle + ", date " + request.date +
           ", audio " + std::to_string(request.audioRate) + "|" + std::to_string(request.audioBits) + "|" +
           std::to_string(request.audioChannels) + ", language " + request.language + ".";
}

// The recordings of a cut; the recorder's table files beside them ("files.txt", "device.ini") are no video.
bool IsRecording(const std::string& path) {
    constexpr const char* kRecordingExtension = ".264";
    const std::string name = tool_files::FileName(path);
    const size_t length = std::strlen(kRecordingExtension);
    return name.size() > length &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str() + name.size() - length,
                          static_cast<int>(length), kRecordingExtension,
                          static_cast<int>(length)) == CSTR_EQUAL;
}

void NotifyWindow(const SConversionRequest& request, const CToolLog& log, int written, int result) {
    if (request.messageWindow == 0) {
        return;
    }
    const HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(request.messageWindow));
    const UINT message = RegisterWindowMessageA(kConversionFinishedMessage);
    if (!IsWindow(window) || PostMessageA(window, message, static_cast<WPARAM>(written), result) == 0) {
        log.Write("the message window " + std::to_string(request.messageWindow) + " could not be told");
    }
}

// Converts every cut file; returns the number written and sets failed when any could not be.
int ConvertAll(const SConversionRequest& request, const std::string& destination, const CToolLog& log,
               bool& failed) {
    const std::string source = tool_files::WithBackslash(request.source);
    int written = 0;
    for (const tool_files::SFoundFile& file : tool_files::ListFiles(source)) {
        if (!IsRecording(file.relativePath)) {
            continue;
        }
        const std::string output = FreeOutputPath(destination, tool_files::Stem(file.relativePath));
        const SPlaceholderAviInfo info{tool_files::FileName(file.relativePath),
                                       DescribeSource(request, file)};
        if (!tool_files::WriteWholeFile(output, BuildPlaceholderAvi(info))) {
            log.Write("could not write " + output + "; " + file.relativePath + " is kept");
            failed = true;
            continue;
        }
        ++written;
        log.Write("converted " + file.relativePath + " -> " + tool_files::FileName(output));
        if (request.deleteSources && DeleteFileA((source + file.relativePath).c_str()) == 0) {
            log.Write("could not delete " + file.relativePath);
        }
    }
    return written;
}

int Run(const std::string& parameters) {
    SConversionRequest request;
    std::string error;
    if (!ParseConversionRequest(parameters, request, error)) {
        // Without a valid destination the record goes beside the program.
        CToolLog(tool_files::FolderOf(tool_files::ModulePath()) + kLogName)
            .Write("refused: " + error + "; parameters: " + parameters);
        return kToolExitMalformed;
    }
    const std::string destination = tool_files::WithBackslash(request.destination);
    if (!tool_files::CreateFolders(destination)) {
        CToolLog(tool_files::FolderOf(tool_files::ModulePath()) + kLogName)
            .Write("failed: cannot create the output folder " + destination);
        return kToolExitFailed;
    }
    const CToolLog log(destination + kLogName);
    log.Write("started with: " + parameters);
    log.Write(std::string("window: ") + (request.showUi ? "Show (this stand-in shows none)" : "Hide") +
              "; delete cut files: " + (request.deleteSources ? "Yes" : "No"));

    const auto finish = [&](int written, bool failed, const std::string& reason) {
        log.Write(failed ? "failed: " + reason : "done: " + std::to_string(written) + " file(s) written");
        NotifyWindow(request, log, written, failed ? kConversionFailed : kConversionSucceeded);
        return failed ? kToolExitFailed : kToolExitDone;
    };
    WaitWhileHeld(kToolName);
    if (IsMadeToFail(kToolName)) {
        return finish(0, true, std::string("told to fail by ") + kSiblingFailVariable);
    }
    if (!tool_files::IsFolder(request.source)) {
        return finish(0, true, "no source folder " + request.source);
    }
    bool failed = false;
    const int written = ConvertAll(request, destination, log, failed);
    if (written == 0 && !failed) {
        return finish(0, true, "no cut files in " + request.source);
    }
    return finish(written, failed, std::to_string(written) + " file(s) written, others kept");
}

}  // namespace

int main() {
    try {
        return Run(CommandTail(GetCommandLineA()));
    } catch (...) {
        return kToolExitFailed;
    }
}
