// plushdemo --form FILE --watch: the main window shows the form of FILE and is
// rebuilt whenever FILE or a picture it names changes on disk; while the file does
// not read, the window shows why, and the program goes on.
#pragma once

#include <chrono>
#include <string>

#include "app/FileWatcher.h"
#include "app/FormPictures.h"
#include "platform/win32/Types.h"

class TCustomForm;

namespace plush::app {

class FormViewer {
  public:
    static constexpr std::chrono::seconds kReloadLimit{60};

    // `pictures` reads the pictures the form names; it must outlive the viewer.
    FormViewer(const std::string& formFile, FormFolderPictures& pictures);
    ~FormViewer();
    FormViewer(const FormViewer&) = delete;
    FormViewer& operator=(const FormViewer&) = delete;

    // Makes the first main window (the form, or the error view) and starts watching:
    // on a real display through a timer that looks for changes while the loop waits;
    // on the headless one only where a script's `waitreload` asks.
    void Start(bool polled);
    // Reads the form again and puts the new window where the previous one was.
    void Reload();
    // Blocks until the watched files change; raises std::runtime_error when nothing
    // changes within kReloadLimit. The reading is then due.
    void WaitForChange();
    // Reads the form again when a reading is due and the old window is free, and returns
    // the main window then (the new one, or the same when nothing was due); null while
    // the old window is held.
    HWND ReloadWhenFree();
    // Looks for a change without waiting; reads the form again when there was one and
    // the old window is free (else it tries again on the next call).
    void Poll();

  private:
    TCustomForm* Build();
    void Replace(TCustomForm* next);
    // The window can go: no modal loop runs (a dialog's, whose code uses the window's
    // controls) and nothing holds the capture (a drop-down list).
    static bool WindowIsFree();

    std::string m_formFile;
    FormFolderPictures& m_pictures;
    FileWatcher m_watcher;
    bool m_changed = false;
    UINT_PTR m_timer = 0;
    TCustomForm* m_retired = nullptr; // the window replaced, hidden until the next poll
};

// The entry point of the viewer, in the shape of WinMain: the application object,
// the first window, the message loop. Returns 0.
int RunFormViewer(FormViewer& viewer, bool polled);

} // namespace plush::app
