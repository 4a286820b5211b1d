// Child processes and scratch folders that do not outlive their owners.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

class Process {
public:
    /// Adds `environment` (NAME=value) to our own, and sends all output to the file `log`.
    Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            const std::filesystem::path& log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool running();

private:
    pid_t id;
};

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};

/// Empty if there is no such file.
std::string read_file(const std::filesystem::path& path);
