// The headless run: replay and pictures at the first idle moment of the main form.
#include "app/HeadlessSession.h"

#include <cstdio>
#include <memory>

#include "app/Unit1.h"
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
    // A denser screen has more pixels, so what fits on a plain one fits on it too.
    user::SetDisplay(display::HeadlessDisplay::AtDpi(m_commandLine.dpi));
    Application->FOnIdle = [this](TObject* Sender, bool& Done) { OnIdle(Sender, Done); };
    Application->FOnException = [this](TObject* Sender, Exception* E) { OnException(Sender, E); };
}

int HeadlessSession::Run() {
    try {
        Application->Initialize();
        Application->CreateForm(&TForm1::StaticClass(), &Form1);
        Application->Run();
    } catch (const Exception& e) {
        Fail(e.Message());
    } catch (const std::exception& e) {
        Fail(e.what());
    } catch (...) {
        Fail("");
    }
    return m_exitCode;
}

void HeadlessSession::Fail(const std::string& message) {
    std::fprintf(stderr, "plushdemo: %s\n", message.empty() ? "an error without a message" : message.c_str());
    std::fflush(stderr);
    m_exitCode = 1;
}

// An error while a message was handled: the window would show the box and go on; here the
// run goes on too (the script may still be inside a dialog), but it has failed.
void HeadlessSession::OnException(TObject*, Exception* E) {
    Fail(E ? E->Message() : std::string());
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
    try {
        user::RunScript(m_script, form->Handle(), m_commandLine.scriptFile);
        // A run that failed on the way writes no final picture that could pass for its result.
        if (m_exitCode) return;
        // A `waitreload` may have put another window in the main one's place.
        for (const auto& [option, file, kind] :
             {std::tuple{"--screenshot", m_commandLine.screenshot, display::ScriptActionKind::Shot},
              std::tuple{"--clientshot", m_commandLine.clientshot, display::ScriptActionKind::ClientShot}}) {
            form = Application->MainForm();
            if (file.empty() || !form || !form->HandleAllocated()) continue;
            // The option names the picture in an error, as a script's file and line do.
            user::RunScript({{.kind = kind, .text = file}}, form->Handle(), option);
        }
    } catch (const display::ScriptError& e) {
        Fail(e.what());
    }
}

} // namespace plush::app
