/*
 * Runs commands as child processes tied to the life of an object, and provides temporary folders
 * and file reading for the tests. The constructor forks, and the child turns into the command
 * through `become`. The parent keeps the child's id until `running` finds it ended and sets it to
 * 0; the destructor stops and reaps a child that is still going.
 */
#include "tests/dosbox/process.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void become(std::vector<std::string> command, std::vector<std::string> environment,
                         const std::filesystem::path& log) {
    // This outlasts the exec, so the child is also told to stop if the parent dies without running
    // destructors.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // `putenv` keeps the pointer instead of copying, so these strings must live until the exec.
    for (std::string& setting : environment)
        putenv(setting.data());

    // The extra element stays null, which `execvp` needs as the end of the list.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // `_exit` skips the exit handlers and buffered output that the child inherited from the
    // parent.
    _exit(127);
}

} // namespace

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment, const std::filesystem::path& log)
    : id(fork()) {
    if (id < 0)
        throw std::runtime_error("cannot start " + command[0]);
    if (id == 0)
        become(command, environment, log);
}

Process::~Process() {
    if (running()) {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }
}

bool Process::running() {
    // 0 means still running. Any other result clears the id, since a reaped one may be given to
    // another process.
    if (id != 0 && waitpid(id, nullptr, WNOHANG) != 0)
        id = 0;
    return id != 0;
}

ScratchFolder::ScratchFolder() {
    // `mkdtemp` replaces the six X's in place, so `name` then holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "showpic-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make " + name);
    path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}
