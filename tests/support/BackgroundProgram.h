// A program the real-window tests run beside themselves on their private X server (a window
// manager, another program's window), stopped when it goes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace plush::test {

class BackgroundProgram {
  public:
    // Started from PATH with the current environment (its DISPLAY); null with `error` set when it
    // could not be started. Its output goes nowhere.
    static std::unique_ptr<BackgroundProgram> Start(const std::vector<std::string>& args, std::string& error);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    // False once it has exited.
    bool Running();

  private:
    explicit BackgroundProgram(pid_t pid) : m_pid(pid) {}

    pid_t m_pid;
    bool m_exited = false;
};

// The id of the first window xdotool finds with that name, empty when there is none in `seconds`.
std::string WaitForWindowNamed(const std::string& name, int seconds = 5);

} // namespace plush::test
