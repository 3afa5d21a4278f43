// A run on the virtual screen: once the main form is up and the queue is empty,
// the script is replayed, the final pictures are written and the application ends.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/display/Script.h"

class TObject;

namespace plush::app {

class HeadlessSession {
  public:
    // Reads the script; a bad one raises display::ScriptError naming file and line.
    explicit HeadlessSession(const CommandLine& commandLine);
    // Puts the headless display in place and hooks the application's idle time.
    void Install();
    // 0, or 1 when the replay or a picture failed (the reason went to standard error).
    int ExitCode() const { return m_exitCode; }

  private:
    void OnIdle(TObject* Sender, bool& Done);
    void Replay();

    CommandLine m_commandLine;
    std::vector<display::ScriptAction> m_script;
    bool m_replayed = false;
    int m_exitCode = 0;
};

} // namespace plush::app
