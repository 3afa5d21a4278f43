// Starting and stopping Xvfb, and running the X tools tests call.
#include "tests/support/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace plush::test {
namespace {

constexpr int kReadyTimeoutMs = 10000;

// Waits for the server to write its display number on `fd` (it does so once it
// accepts clients); the number, or −1 when the server did not come up.
int WaitReady(int fd) {
    // Text gathers across reads because the number may arrive in pieces: "9" and then "7\n" give
    // 97. The newline marks it complete.
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadyTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // Waiting in 100 ms slices lets the loop look at the deadline again; a timeout or an
        // interrupted poll simply goes round once more.
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return -1; // the server exited
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find('\n') != std::string::npos) return std::atoi(text.c_str());
    }
    return -1;
}

// Asks politely first, then polls 50 times at 50 ms, about 2.5 seconds, before killing. Both ways
// out reap the child, so no zombie is left. `pid` must be a child of this process; 0 would signal
// the whole process group.
void StopProcess(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The server picks the first free display number itself (no race between tests
// starting servers at once) and reports it; pid 0 when it did not come up.
pid_t Launch(int width, int height, int& number) {
    int ready[2];
    if (pipe(ready) != 0) return 0;
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    // -noreset: as on a desktop, what a client leaves on the server (resources merged with
    // xrdb) stays when the last client goes.
    const pid_t pid =
        SpawnQuietly({"Xvfb", "-screen", "0", screen, "-nolisten", "tcp", "-noreset", "-displayfd", fd});
    close(ready[1]);
    number = pid != 0 ? WaitReady(ready[0]) : -1;
    const bool up = number >= 0;
    close(ready[0]);
    if (pid == 0) return 0;
    if (!up) {
        StopProcess(pid);
        return 0;
    }
    return pid;
}

} // namespace

pid_t SpawnQuietly(std::vector<std::string> args) {
    if (args.empty()) return 0;
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

bool HaveProgram(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (dir.empty()) continue;
        dir += '/';
        dir += program;
        if (access(dir.c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string RunCommand(const std::string& command, int& status, int timeoutSeconds) {
    const std::string limited = "timeout -s KILL " + std::to_string(timeoutSeconds) + " " + command;
    FILE* pipe = popen(limited.c_str(), "r");
    if (!pipe) {
        status = -1;
        return {};
    }
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int raw = pclose(pipe);
    // A shell ended by a signal has no exit code, so it reports −1, as a failed popen does.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

std::unique_ptr<XvfbServer> XvfbServer::Start(int width, int height, std::string& error) {
    int number = -1;
    // Pid 0 means failure and ends up at the error below; display number 97 becomes ":97".
    if (const pid_t pid = Launch(width, height, number))
        return std::unique_ptr<XvfbServer>(new XvfbServer(pid, ":" + std::to_string(number)));
    error = "Xvfb did not come up";
    return nullptr;
}

XvfbServer::~XvfbServer() {
    StopProcess(m_pid);
}

// Just the pointer to the name is kept, so the name must outlive this object; a literal does. The
// old value is copied, because setenv may invalidate what getenv returned.
ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    // A variable that was not set before is removed again, which differs from setting it to an
    // empty string.
    m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name);
}

std::string MissingDesktopTools() {
    // The programs real-window tests drive, with the Debian package each comes in.
    static const struct {
        const char* program;
        const char* package;
    } tools[] = {{"Xvfb", "xvfb"},
                 {"xdotool", "xdotool"},
                 {"import", "imagemagick"},
                 {"xprop", "x11-utils"},
                 {"xclip", "xclip"}};
    std::string missing;
    for (const auto& t : tools) {
        if (HaveProgram(t.program)) continue;
        if (!missing.empty()) missing += "; ";
        missing += std::string(t.program) + " is not installed (Debian package " + t.package + ")";
    }
    if (!missing.empty()) missing += "; scripts/deps.sh installs what is missing";
    return missing;
}

std::unique_ptr<XvfbSession> XvfbSession::Start(int width, int height, std::string& error) {
    // `error` doubles as the check's result: it is empty when all the tools are there, and
    // otherwise already holds the message for the caller.
    error = MissingDesktopTools();
    if (!error.empty()) return nullptr;
    std::unique_ptr<XvfbServer> server = XvfbServer::Start(width, height, error);
    if (!server) return nullptr;
    return std::unique_ptr<XvfbSession>(new XvfbSession(std::move(server)));
}

XvfbSession::XvfbSession(std::unique_ptr<XvfbServer> server) : m_server(std::move(server)) {
    // Read from `m_server`, since the `server` parameter is null after the move.
    m_env.push_back(std::make_unique<ScopedEnv>("DISPLAY", m_server->DisplayName().c_str()));
    m_env.push_back(std::make_unique<ScopedEnv>("WAYLAND_DISPLAY", nullptr));
    m_env.push_back(std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", "x11"));
}

XvfbSession::~XvfbSession() {
    // The three scopes hold different variables, so the order in which clear() destroys them does
    // not matter.
    m_env.clear();
    m_server.reset();
}

} // namespace plush::test
