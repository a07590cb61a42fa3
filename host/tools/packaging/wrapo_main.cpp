// The stand-in packaging tool. Given a folder of recorded files it writes a self-playing package: a
// copy of this program carrying the files (record_package.h). Started, such a package unpacks its files
// into a folder beside itself named after it. Each packing run is recorded in "Wrapo.log" beside the
// package; the package key is never written there.
#include <cstdio>
#include <string>
#include <vector>

#include "host/tools/packaging/package_request.h"
#include "host/tools/packaging/record_package.h"
#include "host/tools/support/command_tail.h"
#include "host/tools/support/stand_in_failure.h"
#include "host/tools/support/tool_exit_codes.h"
#include "host/tools/support/tool_files.h"
#include "host/tools/support/tool_log.h"
#include "platform/window/win32.h"

namespace {

constexpr const char* kToolName = "Wrapo";
constexpr const char* kLogName = "Wrapo.log";

// The package's own run: its files go to <package folder>\<package name>\.
int Unpack(const std::string& selfPath, const std::string& selfBytes) {
    std::vector<SPackedFile> files;
    std::string error;
    if (!ReadPackage(selfBytes, files, error)) {
        std::fprintf(stderr, "This package is damaged: %s\n", error.c_str());
        return kToolExitFailed;
    }
    const std::string folder = tool_files::FolderOf(selfPath) + tool_files::Stem(selfPath) + "\\";
    for (const SPackedFile& file : files) {
        const std::string path = folder + file.name;
        if (!tool_files::CreateFolders(tool_files::FolderOf(path)) ||
            !tool_files::WriteWholeFile(path, file.bytes)) {
            std::fprintf(stderr, "Could not write %s\n", path.c_str());
            return kToolExitFailed;
        }
    }
    std::printf("Unpacked %u recorded file(s) into %s\n", static_cast<unsigned>(files.size()),
                folder.c_str());
    return kToolExitDone;
}

bool CollectRecords(const std::string& recordFolder, std::vector<SPackedFile>& files, const CToolLog& log) {
    const std::string folder = tool_files::WithBackslash(recordFolder);
    for (const tool_files::SFoundFile& found : tool_files::ListFiles(folder)) {
        SPackedFile file{found.relativePath, std::string()};
        if (!tool_files::ReadWholeFile(folder + found.relativePath, file.bytes)) {
            log.Write("failed: cannot read " + found.relativePath);
            return false;
        }
        log.Write("packed " + found.relativePath + " (" + std::to_string(file.bytes.size()) + " bytes)");
        files.push_back(std::move(file));
    }
    return true;
}

int Pack(const std::string& parameters, const std::string& selfBytes) {
    SPackageRequest request;
    std::string error;
    if (!ParsePackageRequest(parameters, request, error)) {
        CToolLog(tool_files::FolderOf(tool_files::ModulePath()) + kLogName).Write("refused: " + error);
        return kToolExitMalformed;
    }
    const std::string outputFolder = tool_files::FolderOf(request.output);
    if (!outputFolder.empty() && !tool_files::CreateFolders(outputFolder)) {
        CToolLog(tool_files::FolderOf(tool_files::ModulePath()) + kLogName)
            .Write("failed: cannot create the output folder " + outputFolder);
        return kToolExitFailed;
    }
    const CToolLog log(outputFolder + kLogName);
    log.Write("started: Record=" + request.record + "; Output=" + request.output + "; Key " +
              (request.key.empty() ? "empty" : "given"));
    WaitWhileHeld(kToolName);
    if (IsMadeToFail(kToolName)) {
        log.Write(std::string("failed: told to fail by ") + kSiblingFailVariable);
        return kToolExitFailed;
    }
    if (!tool_files::IsFolder(request.record)) {
        log.Write("failed: no record folder " + request.record);
        return kToolExitFailed;
    }
    std::vector<SPackedFile> files;
    if (!CollectRecords(request.record, files, log)) {
        return kToolExitFailed;
    }
    if (files.empty()) {
        log.Write("failed: no recorded files in " + request.record);
        return kToolExitFailed;
    }
    if (!tool_files::WriteWholeFile(request.output, BuildPackage(selfBytes, files))) {
        log.Write("failed: cannot write " + request.output);
        return kToolExitFailed;
    }
    log.Write("done: " + std::to_string(files.size()) + " file(s) in " +
              tool_files::FileName(request.output));
    return kToolExitDone;
}

int Run() {
    const std::string selfPath = tool_files::ModulePath();
    std::string selfBytes;
    if (!tool_files::ReadWholeFile(selfPath, selfBytes)) {
        return kToolExitFailed;
    }
    if (HasPackage(selfBytes)) {
        return Unpack(selfPath, selfBytes);
    }
    return Pack(CommandTail(GetCommandLineA()), selfBytes);
}

}  // namespace

int main() {
    try {
        return Run();
    } catch (...) {
        return kToolExitFailed;
    }
}
