// Programs beside a real-window test, and finding their windows.
#include "tests/support/BackgroundProgram.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "tests/support/XvfbServer.h"

namespace plush::test {

std::unique_ptr<BackgroundProgram> BackgroundProgram::Start(const std::vector<std::string>& args,
                                                            std::string& error) {
    if (args.empty() || !HaveProgram(args[0])) {
        error = (args.empty() ? std::string("no program") : args[0]) + " is not installed";
        return nullptr;
    }
    const pid_t pid = SpawnQuietly(args);
    if (pid == 0) {
        error = "cannot start " + args[0];
        return nullptr;
    }
    return std::unique_ptr<BackgroundProgram>(new BackgroundProgram(pid));
}

bool BackgroundProgram::Running() {
    if (!m_exited && waitpid(m_pid, nullptr, WNOHANG) == m_pid) m_exited = true;
    return !m_exited;
}

BackgroundProgram::~BackgroundProgram() {
    if (!Running()) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
}

std::string WaitForWindowNamed(const std::string& name, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        const std::string found = RunCommand("xdotool search --onlyvisible --name '" + name + "'", status);
        if (status == 0 && !found.empty()) return found.substr(0, found.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

} // namespace plush::test
