// Drives that come and go: the shell watches the mount table and, when drives are mounted
// or unmounted, tells every top-level window with WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE
// for the drives gone and then DBT_DEVICEARRIVAL for the new ones, each with a volume record
// (DEV_BROADCAST_VOLUME) whose unit mask names the letters. Drives that stay keep their letters.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/shell/Drives.h"
#include "platform/shell/MountTableWatcher.h"
#include "platform/win32/Types.h"

namespace plush::shell {

class DriveWatch {
  public:
    // SDL's wait cannot include a file, so the loop looks at the table this often (a cheap
    // non-blocking poll), which keeps a change within a second of showing.
    static constexpr UINT kCheckEveryMs = 250;
    // How long a script's `waitdrives` waits.
    static constexpr std::chrono::seconds kWaitLimit{60};

    // Watches MountTableFile() from the drives as they are now, through a timer of the window
    // manager's session; raises std::system_error when the table cannot be opened, and
    // std::logic_error while another watch lives. Installs the script's `waitdrives`.
    DriveWatch();
    ~DriveWatch();
    DriveWatch(const DriveWatch&) = delete;
    DriveWatch& operator=(const DriveWatch&) = delete;

    // Non-blocking: when the table changed, reads the drives again and tells the windows of any
    // that came or went. True when some did.
    bool Check();
    // Blocks until drives come or go (the windows told), false when `limit` passed first.
    bool WaitForChange(std::chrono::milliseconds limit);

  private:
    bool Reread();

    MountTableWatcher m_table;
    std::vector<Drive> m_known;
    UINT_PTR m_timer = 0;
};

// The unit masks of a change from `before` to `after`: letters gone (or now another drive) and
// letters new (or now another drive); network drives apart, as they are told with DBTF_NET.
struct DriveChange {
    DWORD removed = 0;
    DWORD removedNetwork = 0;
    DWORD arrived = 0;
    DWORD arrivedNetwork = 0;

    bool Empty() const { return !(removed | removedNetwork | arrived | arrivedNetwork); }
    friend bool operator==(const DriveChange&, const DriveChange&) = default;
};
DriveChange CompareDrives(const std::vector<Drive>& before, const std::vector<Drive>& after);

// Sends the change to every top-level window, removals first.
void BroadcastDriveChange(const DriveChange& change);

} // namespace plush::shell
