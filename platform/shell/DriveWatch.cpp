// The drive watch: the mount table looked at from a timer, changes told to the top-level windows.
#include "platform/shell/DriveWatch.h"

#include <stdexcept>
#include <string>

#include "platform/user/ScriptRunner.h"
#include "platform/user/User.h"
#include "platform/win32/Dbt.h"
#include "platform/win32/Messages.h"

namespace plush::shell {

namespace {

// The watch the timer serves; a timer procedure carries no object of its own.
DriveWatch* gActive = nullptr;

void CheckTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (gActive) gActive->Check();
}

DWORD Bit(char letter) {
    return DWORD(1) << (letter - 'a');
}

const Drive* Find(const std::vector<Drive>& drives, char letter) {
    for (const Drive& d : drives)
        if (d.letter == letter) return &d;
    return nullptr;
}

BOOL CollectTop(HWND hwnd, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
}

// Sent, not posted: the record lives on this stack only for the call.
void Tell(WPARAM event, DWORD mask, WORD flags) {
    if (!mask) return;
    DEV_BROADCAST_VOLUME volume{sizeof(DEV_BROADCAST_VOLUME), DBT_DEVTYP_VOLUME, 0, mask, flags};
    std::vector<HWND> tops;
    EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&tops));
    for (HWND top : tops)
        if (IsWindow(top)) SendMessageA(top, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&volume));
}

} // namespace

DriveChange CompareDrives(const std::vector<Drive>& before, const std::vector<Drive>& after) {
    DriveChange change;
    for (const Drive& d : before) {
        if (d.letter < 'a' || d.letter > 'z') continue;
        const Drive* now = Find(after, d.letter);
        if (now && *now == d) continue;
        (d.kind == DriveKind::Network ? change.removedNetwork : change.removed) |= Bit(d.letter);
    }
    for (const Drive& d : after) {
        if (d.letter < 'a' || d.letter > 'z') continue;
        const Drive* was = Find(before, d.letter);
        if (was && *was == d) continue;
        (d.kind == DriveKind::Network ? change.arrivedNetwork : change.arrived) |= Bit(d.letter);
    }
    return change;
}

void BroadcastDriveChange(const DriveChange& change) {
    Tell(DBT_DEVICEREMOVECOMPLETE, change.removed, 0);
    Tell(DBT_DEVICEREMOVECOMPLETE, change.removedNetwork, DBTF_NET);
    Tell(DBT_DEVICEARRIVAL, change.arrived, 0);
    Tell(DBT_DEVICEARRIVAL, change.arrivedNetwork, DBTF_NET);
}

DriveWatch::DriveWatch() : m_table(MountTableFile()), m_known(ReadDrives()) {
    if (gActive) throw std::logic_error("a drive watch is running already");
    m_timer = SetTimer(nullptr, 0, kCheckEveryMs, CheckTimer);
    gActive = this;
    user::SetDriveWait([this] {
        if (!WaitForChange(kWaitLimit))
            throw std::runtime_error("no drive came or went within " + std::to_string(kWaitLimit.count()) +
                                     " seconds");
    });
}

DriveWatch::~DriveWatch() {
    user::SetDriveWait(nullptr);
    if (m_timer) KillTimer(nullptr, m_timer);
    gActive = nullptr;
}

// A change of the table need not change the drives (a pseudo file system mounted), so only
// drives that differ are told.
bool DriveWatch::Reread() {
    std::vector<Drive> now = ReadDrives();
    const DriveChange change = CompareDrives(m_known, now);
    m_known = std::move(now);
    if (change.Empty()) return false;
    BroadcastDriveChange(change);
    return true;
}

bool DriveWatch::Check() {
    return m_table.Changed() && Reread();
}

bool DriveWatch::WaitForChange(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    if (Check()) return true;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // The wait takes the change it saw, so the drives are read again here, not through Check.
        if (m_table.WaitForChange(left) && Reread()) return true;
    }
}

} // namespace plush::shell
