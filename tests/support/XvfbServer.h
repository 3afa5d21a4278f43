// A private X server (Xvfb) for tests that drive real windows: started on a free display,
// ready when it says so, always stopped at the end.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plush::test {

// True when `program` is an executable on PATH.
bool HaveProgram(const std::string& program);

// Starts `args` (a program found on PATH and its arguments) with its output to /dev/null; the
// process id, or 0 when it could not be started.
pid_t SpawnQuietly(std::vector<std::string> args);

// Empty when every program the real-window tests use is there; else which are missing and
// the Debian packages that bring them.
std::string MissingDesktopTools();

// Runs a shell command, killed after `timeoutSeconds`; its standard output, and its exit status in `status`.
std::string RunCommand(const std::string& command, int& status, int timeoutSeconds = 10);

class XvfbServer {
  public:
    // Null with `error` set when no server came up within a few seconds.
    static std::unique_ptr<XvfbServer> Start(int width, int height, std::string& error);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& DisplayName() const { return m_display; } // ":97"
    pid_t Pid() const { return m_pid; }

  private:
    XvfbServer(pid_t pid, std::string display) : m_pid(pid), m_display(std::move(display)) {}

    pid_t m_pid;
    std::string m_display;
};

// Sets an environment variable (null: unsets it) for as long as it lives.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A private server with the environment pointing SDL at it (X11, no Wayland) for as long
// as the session lives; the environment is put back before the server stops.
class XvfbSession {
  public:
    // Null with `error` set when a program the tests drive windows with is missing
    // (MissingDesktopTools) or the server did not come up.
    static std::unique_ptr<XvfbSession> Start(int width, int height, std::string& error);
    ~XvfbSession();

    const XvfbServer& Server() const { return *m_server; }

  private:
    explicit XvfbSession(std::unique_ptr<XvfbServer> server);

    std::unique_ptr<XvfbServer> m_server;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
};

} // namespace plush::test
