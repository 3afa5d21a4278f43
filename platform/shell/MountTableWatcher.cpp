// The mount-table watcher: poll on the kernel's table, the file's stamp on any other.
#include "platform/shell/MountTableWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

namespace plush::shell {

namespace {

constexpr long kProcMagic = 0x9fa0; // statfs's f_type of /proc

long long Nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// A plain file gives no sign of a change: its stamp is looked at this often while waiting.
constexpr std::chrono::milliseconds kStampEvery{20};

} // namespace

MountTableWatcher::MountTableWatcher(std::string path) : m_path(std::move(path)) {
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) throw std::system_error(errno, std::generic_category(), m_path);
    struct statfs fs {};
    // poll reports a change only for the kernel's own table; a plain file is always "readable".
    m_polled = ::fstatfs(m_fd, &fs) == 0 && fs.f_type == kProcMagic;
    m_stamp = Now();
}

MountTableWatcher::~MountTableWatcher() {
    if (m_fd >= 0) ::close(m_fd);
}

MountTableWatcher::Stamp MountTableWatcher::Now() const {
    struct stat st {};
    // By name, so that a file renamed over the old one is the one looked at.
    if (::stat(m_path.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// The kernel raises POLLPRI (with POLLERR) once for each change it has not yet reported to
// this open file; reporting it is what re-arms it.
bool MountTableWatcher::PollFor(int timeoutMs) {
    pollfd p{m_fd, POLLPRI, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR) continue;
        return n > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
    }
}

bool MountTableWatcher::Changed() {
    if (m_polled) return PollFor(0);
    const Stamp now = Now();
    if (now == m_stamp) return false;
    m_stamp = now;
    return true;
}

bool MountTableWatcher::WaitForChange(std::chrono::milliseconds limit) {
    if (m_polled)
        return PollFor(static_cast<int>(std::max<std::chrono::milliseconds::rep>(limit.count(), 0)));
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (Changed()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(kStampEvery);
    }
}

} // namespace plush::shell
