// Notices changes to a mount table. The kernel's (/proc/self/mountinfo) reports each mount
// and unmount to poll as POLLPRI; a plain file put in its place is compared by its size,
// times and inode, so a file written in place or replaced by a rename both count.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace plush::shell {

class MountTableWatcher {
  public:
    // Raises std::system_error naming the file when it cannot be opened.
    explicit MountTableWatcher(std::string path);
    ~MountTableWatcher();
    MountTableWatcher(const MountTableWatcher&) = delete;
    MountTableWatcher& operator=(const MountTableWatcher&) = delete;

    // Non-blocking: whether the table changed since the last call (or since it was opened).
    bool Changed();
    // Blocks until the table changes; false when `limit` passed first.
    bool WaitForChange(std::chrono::milliseconds limit);
    // The kernel tells of changes (poll), rather than the file's stamp being compared.
    bool Polled() const { return m_polled; }
    const std::string& Path() const { return m_path; }

  private:
    struct Stamp {
        bool present = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0; // nanoseconds
        long long changed = 0;

        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp Now() const;
    bool PollFor(int timeoutMs);

    std::string m_path;
    int m_fd = -1;
    bool m_polled = false;
    Stamp m_stamp;
};

} // namespace plush::shell
