// The headless run: replay and pictures at the first idle moment of the main form.
#include "app/HeadlessSession.h"

#include <cstdio>
#include <memory>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"

namespace plush::app {

// Replays a script and takes the final pictures from inside the application's idle event, then
// ends the message loop. The constructor loads the script early, Install sets the display and the
// idle hook, and the first idle call does the work. The hook captures this object, so it must
// outlive the loop; the exit code is meaningful once the loop has returned.
HeadlessSession::HeadlessSession(const CommandLine& commandLine) : m_commandLine(commandLine) {
    if (!commandLine.scriptFile.empty()) m_script = display::LoadScript(commandLine.scriptFile);
}

void HeadlessSession::Install() {
    user::SetDisplay(std::make_unique<display::HeadlessDisplay>());
    Application->FOnIdle = [this](TObject* Sender, bool& Done) { OnIdle(Sender, Done); };
}

void HeadlessSession::OnIdle(TObject*, bool&) {
    if (m_replayed) return;
    // Set before Replay, so that a further idle call during the replay returns at once.
    m_replayed = true;
    Replay();
    Application->Terminate();
}

void HeadlessSession::Replay() {
    TCustomForm* form = Application->MainForm();
    if (!form || !form->HandleAllocated()) return;
    // Run as a second script after the first, so a ScriptError in the replay also skips the final
    // pictures.
    std::vector<display::ScriptAction> pictures;
    if (!m_commandLine.screenshot.empty())
        pictures.push_back({.kind = display::ScriptActionKind::Shot, .text = m_commandLine.screenshot});
    if (!m_commandLine.clientshot.empty())
        pictures.push_back({.kind = display::ScriptActionKind::ClientShot, .text = m_commandLine.clientshot});
    try {
        user::RunScript(m_script, form->Handle(), m_commandLine.scriptFile);
        // A `waitreload` may have put another window in the main one's place.
        form = Application->MainForm();
        if (!form || !form->HandleAllocated()) return;
        user::RunScript(pictures, form->Handle(), "plushdemo");
    } catch (const display::ScriptError& e) {
        std::fprintf(stderr, "plushdemo: %s\n", e.what());
        m_exitCode = 1;
    }
}

} // namespace plush::app
