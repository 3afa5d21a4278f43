// A private X server (Xvfb) for tests that drive real windows: started on a free display,
// ready when it says so, always stopped at the end.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace plush::test {

// True when `program` is an executable on PATH.
bool HaveProgram(const std::string& program);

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

} // namespace plush::test
