#pragma once

#include "engine/io/Files.h"
#include "harness/ScratchFolder.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

namespace larder {

/// Only a hang runs into this; a loaded machine doesn't.
constexpr std::chrono::seconds kPatience{120};

/// Asks again and again, until the answer is yes or the patience is used up.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience = kPatience) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Another program, and what it has printed on both its streams. It ends with this object at the latest.
class Process {
public:
    using Words = std::vector<std::string>;

    explicit Process(Words command) {
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        const int file = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0)
            throw std::runtime_error("can't write " + outputFile.string());
        id = fork();
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // A shell that starts the tests in the background has them ignore it.
            std::signal(SIGINT, SIG_DFL);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(kNotFound);
        }
        close(file);
        if (id < 0)
            throw std::runtime_error("can't start " + command[0]);
    }
    ~Process() {
        send(SIGTERM);
        if (exitCode())
            return;
        send(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    std::string output() const { return engine::readFile(outputFile).value_or(""); }
    bool printed(std::string_view text) const { return output().find(text) != std::string::npos; }
    /// Gives up early if the program ends.
    bool waitFor(std::string_view text, std::chrono::milliseconds patience = kPatience) {
        eventually([&] { return printed(text) || hasEnded(); }, patience);
        return printed(text);
    }

    void send(int signal) {
        if (!hasEnded())
            kill(id, signal);
    }
    bool hasEnded() {
        if (int status = 0; !code && waitpid(id, &status, WNOHANG) == id)
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return code.has_value();
    }
    /// Waits for it. Negative if a signal killed the program, and nothing if it hangs.
    std::optional<int> exitCode() {
        eventually([this] { return hasEnded(); });
        return code;
    }

private:
    static constexpr int kNotFound = 127;

    ScratchFolder folder;
    std::filesystem::path outputFile = folder.path() / "output";
    pid_t id = 0;
    std::optional<int> code;
};

} // namespace larder
