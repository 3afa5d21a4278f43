// The script runner. It feeds one action at a time, so the same stepping
// serves the top-level replay loop and any modal loop entered on the way.
#include "platform/user/ScriptRunner.h"

#include "platform/display/Display.h"
#include "platform/display/ScriptEvents.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/WindowTree.h"
#include "platform/win32/ScopedValue.h"

namespace plush::user {

namespace {

ReloadWatch& Watch() {
    static ReloadWatch watch;
    return watch;
}

std::function<void()>& DriveWait() {
    static std::function<void()> wait;
    return wait;
}

class ScriptRun {
  public:
    // The actions are held by reference and must outlive the run; the file name is copied.
    ScriptRun(const std::vector<display::ScriptAction>& actions, HWND mainWindow, const std::string& fileName)
        : m_actions(actions), m_main(mainWindow), m_file(fileName) {}

    // The next action from the run's own loop, where no window code runs: a reading of the form
    // that had to wait is done first, unless the session is ending (the script ran out inside the
    // dialog, which ended as WM_QUIT would), where the new window would not even be painted.
    bool StepAtTopLevel() {
        if (m_reloadOwed && !WindowManager::Instance().State().QuitPosted()) Reload();
        return Step();
    }

    // The next action from inside a loop entered on the way (a dialog's).
    bool StepInside() {
        ScopedValue<int> nesting(m_nesting, m_nesting + 1);
        return Step();
    }

  private:
    // Performs the next action; false when none is left.
    bool Step() {
        if (m_next >= m_actions.size()) return false;
        const display::ScriptAction& action = m_actions[m_next++];
        Perform(action);
        // The loop on screen goes idle between batches of events; so does the replay.
        RunIdleProcessor();
        PumpUntilIdle();
        return true;
    }

    display::ScriptedInput& Scripted(int line) {
        display::ScriptedInput* scripted = CurrentDisplay().Scripting();
        if (!scripted) throw display::ScriptError(m_file, line, "scripts run on the headless display only");
        return *scripted;
    }

    // Asked anew for each input action, since the window may have moved or been replaced by
    // WaitReload in the meantime.
    display::ScreenPoint ClientOrigin(int line) {
        POINT o{0, 0};
        if (!ClientToScreen(m_main, &o)) throw display::ScriptError(m_file, line, "the main window is gone");
        return {o.x, o.y};
    }

    void Perform(const display::ScriptAction& action) {
        display::ScriptedInput& d = Scripted(action.line);
        switch (action.kind) {
        case display::ScriptActionKind::Wait:
            Wait(d, action.n);
            break;
        case display::ScriptActionKind::WaitReload:
            WaitReload(action.line);
            break;
        case display::ScriptActionKind::Scale:
            d.ChangeDpi(action.n);
            PumpUntilIdle();
            break;
        case display::ScriptActionKind::WaitDrives:
            WaitDrives(action.line);
            break;
        case display::ScriptActionKind::Shot:
            Shoot(action, [&] { d.WriteScreenshot(action.text); });
            break;
        case display::ScriptActionKind::ClientShot: {
            WindowObject* w = FindWindow(m_main);
            if (!w || !w->surface) throw display::ScriptError(m_file, action.line, "the main window is gone");
            display::SurfaceId id = w->surface->id;
            Shoot(action, [&] { d.WriteSurfaceShot(id, display::ShotArea::Client, action.text); });
            break;
        }
        default: {
            display::ScreenPoint origin = ClientOrigin(action.line);
            for (display::Event& e : display::EventsForAction(action, origin, m_pointer))
                d.PushEvent(e);
            PumpUntilIdle();
        }
        }
    }

    // Virtual time moves from timer to timer, so each fires when it is due.
    void Wait(display::ScriptedInput& d, int ms) {
        display::Display& screen = CurrentDisplay();
        std::uint64_t end = screen.NowMs() + static_cast<std::uint64_t>(ms > 0 ? ms : 0);
        PumpUntilIdle();
        while (screen.NowMs() < end) {
            int next = CurrentSession().AllTimers().MsToNext(screen.NowMs());
            std::uint64_t step = next < 0 ? end - screen.NowMs()
                                          : std::min<std::uint64_t>(end - screen.NowMs(), std::max(next, 1));
            d.AdvanceTime(step);
            PumpUntilIdle();
        }
    }

    void WaitReload(int line) {
        if (!Watch().waitForChange || !Watch().reload)
            throw display::ScriptError(m_file, line, "waitreload: the program is not watching its form");
        PumpUntilIdle();
        try {
            Watch().waitForChange();
        } catch (const std::exception& e) {
            throw display::ScriptError(m_file, line, std::string("waitreload: ") + e.what());
        }
        m_reloadOwed = true;
        if (m_nesting == 0) Reload();
    }

    void WaitDrives(int line) {
        if (!DriveWait())
            throw display::ScriptError(m_file, line, "waitdrives: the program is not watching its drives");
        PumpUntilIdle();
        try {
            DriveWait()();
        } catch (const std::exception& e) {
            throw display::ScriptError(m_file, line, std::string("waitdrives: ") + e.what());
        }
        PumpUntilIdle();
    }

    void Reload() {
        HWND next = Watch().reload();
        if (!next) return;
        m_main = next;
        m_reloadOwed = false;
        PumpUntilIdle();
    }

    template <class F> void Shoot(const display::ScriptAction& action, F&& write) {
        // Pumping stays outside the try block: a modal loop may perform further actions here, and
        // their errors must keep their own line numbers.
        PumpUntilIdle();
        try {
            write();
        } catch (const std::exception& e) {
            throw display::ScriptError(m_file, action.line, e.what());
        }
    }

    const std::vector<display::ScriptAction>& m_actions;
    HWND m_main;
    std::string m_file;
    std::size_t m_next = 0;
    display::ScreenPoint m_pointer{};
    int m_nesting = 0;         // loops entered during the run's actions that feed it now
    bool m_reloadOwed = false; // a change was waited for; the form is to be read again
};

// Restores the previous feeder however the run ends.
class FeederScope {
  public:
    explicit FeederScope(IdleFeeder feeder) { SetIdleFeeder(std::move(feeder)); }
    ~FeederScope() { SetIdleFeeder(nullptr); }
    FeederScope(const FeederScope&) = delete;
    FeederScope& operator=(const FeederScope&) = delete;
};

} // namespace

void SetReloadWatch(ReloadWatch watch) {
    Watch() = std::move(watch);
}

void SetDriveWait(std::function<void()> wait) {
    DriveWait() = std::move(wait);
}

void RunScript(const std::vector<display::ScriptAction>& actions, HWND mainWindow,
               const std::string& fileName) {
    ScriptRun run(actions, mainWindow, fileName);
    FeederScope scope([&run] { return run.StepInside(); });
    PumpUntilIdle();
    while (run.StepAtTopLevel())
        PumpUntilIdle();
}

} // namespace plush::user
