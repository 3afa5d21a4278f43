// A run on the virtual screen: once the main form is up and the queue is empty,
// the script is replayed, the final pictures are written and the application ends.
// Headless runs are for scripts and CI: an error goes to standard error and makes the
// exit code 1, where a run in a window shows it in the error box.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/display/Script.h"

class TObject;
class Exception;

namespace plush::app {

class HeadlessSession {
  public:
    // Reads the script; a bad one raises display::ScriptError naming file and line.
    explicit HeadlessSession(const CommandLine& commandLine);
    // Puts the headless display in place and hooks the application's idle time and its
    // errors.
    void Install();
    // The entry point's steps (the application object, the main form, the message loop)
    // with an error that escapes them reported on standard error. Returns ExitCode().
    int Run();
    // 0, or 1 when the form, the replay or a picture failed (the reason went to standard error).
    int ExitCode() const { return m_exitCode; }

  private:
    void OnIdle(TObject* Sender, bool& Done);
    void OnException(TObject* Sender, Exception* E);
    void Replay();
    void Fail(const std::string& message);

    CommandLine m_commandLine;
    std::vector<display::ScriptAction> m_script;
    bool m_replayed = false;
    int m_exitCode = 0;
};

} // namespace plush::app
