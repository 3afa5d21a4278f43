// FormViewer: rebuilding the main window from its form file as the file changes.
#include "app/FormViewer.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "app/FormErrorView.h"
#include "app/Unit1.h"
#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/vcl/controls/Forms.h"

namespace plush::app {

namespace {

constexpr UINT kPollMs = 50;

FormViewer* gViewer = nullptr; // the one whose timer is running

void PollTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (gViewer) gViewer->Poll();
}

} // namespace

FormViewer::FormViewer(const std::string& formFile, FormFolderPictures& pictures)
    : m_formFile(formFile), m_pictures(pictures) {}

FormViewer::~FormViewer() {
    // A retired window left over belongs to the application, which destroys its forms.
    if (m_timer) KillTimer(nullptr, m_timer);
    if (gViewer == this) gViewer = nullptr;
    user::SetReloadWatch({});
}

void FormViewer::Start(bool polled) {
    TCustomForm* first = Build();
    Application->SetMainForm(first);
    std::fprintf(stderr, "plushdemo: watching %s and the pictures it names\n", m_formFile.c_str());
    if (polled) {
        gViewer = this;
        m_timer = SetTimer(nullptr, 0, kPollMs, PollTimer);
    }
    user::SetReloadWatch(
        {.waitForChange = [this] { WaitForChange(); }, .reload = [this] { return ReloadWhenFree(); }});
}

// The form of the file, or the error view saying why there is none. Either way the
// files the reading looked at are watched from here on.
TCustomForm* FormViewer::Build() {
    m_pictures.TakeAskedFor();
    // Names are unique among the application's forms: the window going gives its name
    // up to the one being read.
    if (TCustomForm* previous = Application->MainForm()) previous->SetName("");
    TCustomForm* form = nullptr;
    std::string error;
    try {
        form = Form1 = new TForm1(Application);
    } catch (const Exception& e) {
        error = e.Message();
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::vector<std::string> files = m_pictures.TakeAskedFor();
    files.insert(files.begin(), m_formFile);
    m_watcher.Watch(files);
    if (form) return form;
    std::fprintf(stderr, "plushdemo: %s\n", error.c_str());
    return new TFormErrorView(Application, m_formFile, error);
}

// The new window takes the place of the old one: its client area where the old one's is on
// the screen (where the window manager put it), whatever the description stores and whatever
// frame the new one has; the old one goes once the new one is shown.
void FormViewer::Replace(TCustomForm* next) {
    TCustomForm* previous = Application->MainForm();
    if (previous == Form1 && previous != next) Form1 = nullptr;
    if (previous && previous->HandleAllocated()) {
        POINT origin{0, 0};
        ClientToScreen(previous->Handle(), &origin);
        next->SetPosition(poDesigned);
        if (dynamic_cast<TFormErrorView*>(next)) {
            RECT client{};
            GetClientRect(previous->Handle(), &client);
            next->SetClientWidth(std::max<int>(client.right, next->ClientWidth()));
            next->SetClientHeight(std::max<int>(client.bottom, next->ClientHeight()));
        }
        // The window, still hidden, tells how far its client area lies inside it.
        next->HandleNeeded();
        RECT frame{};
        POINT inside{0, 0};
        GetWindowRect(next->Handle(), &frame);
        ClientToScreen(next->Handle(), &inside);
        next->SetLeft(origin.x - (inside.x - frame.left));
        next->SetTop(origin.y - (inside.y - frame.top));
    }
    Application->SetMainForm(next);
    next->Show();
    if (!m_timer) {
        delete previous;
        return;
    }
    // A real display may still have a notice on its way to the old window (SDL wakes its
    // wait by sending one); the window is hidden now and destroyed on the next poll.
    if (previous) previous->Hide();
    delete std::exchange(m_retired, previous);
}

void FormViewer::Reload() {
    m_changed = false;
    TCustomForm* next = Build();
    Replace(next);
    if (next == Form1) std::fprintf(stderr, "plushdemo: %s read again\n", m_formFile.c_str());
}

void FormViewer::WaitForChange() {
    if (!m_watcher.WaitForChange(kReloadLimit))
        throw std::runtime_error("no change to " + m_formFile + " or its pictures within " +
                                 std::to_string(kReloadLimit.count()) + " seconds");
    m_changed = true;
}

bool FormViewer::WindowIsFree() {
    return user::ModalLoopDepth() == 0 && !GetCapture();
}

HWND FormViewer::ReloadWhenFree() {
    if (!WindowIsFree()) return nullptr;
    if (m_changed) Reload();
    return Application->MainForm()->Handle();
}

// The timer fires inside modal loops too: a reading waits until the window is free.
void FormViewer::Poll() {
    delete std::exchange(m_retired, nullptr);
    m_changed = m_watcher.Poll() || m_changed;
    if (m_changed && WindowIsFree()) Reload();
}

int RunFormViewer(FormViewer& viewer, bool polled) {
    try {
        Application->Initialize();
        viewer.Start(polled);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        Exception empty("");
        Application->ShowException(&empty);
    }
    return 0;
}

} // namespace plush::app
