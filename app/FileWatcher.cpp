// FileWatcher: inotify watches on folders, events filtered by name, bursts merged.
#include "app/FileWatcher.h"

#include <cerrno>
#include <filesystem>
#include <poll.h>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace plush::app {

namespace {

// What changes a file's content or whether it is there; reading it (open, access,
// close without writing) does not count, so the viewer's own reading is no change.
constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FileWatcher::FileWatcher() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd < 0) throw std::system_error(errno, std::generic_category(), "inotify");
}

FileWatcher::~FileWatcher() {
    close(m_fd);
}

void FileWatcher::Watch(const std::vector<std::string>& files) {
    // Folders stay watched (a change between dropping and adding a watch would be lost);
    // only the names that count are replaced.
    for (auto& [wd, names] : m_names)
        names.clear();
    for (const std::string& file : files)
        WatchOne(file);
}

void FileWatcher::WatchOne(const std::string& file) {
    std::error_code error;
    fs::path path = fs::absolute(file, error);
    if (error) return;
    if (const fs::path real = fs::canonical(path, error); !error && real != path)
        AddName(real.parent_path().string(), real.filename().string());
    // The nearest folder that exists, watched for the name that leads towards the file.
    for (fs::path name = path.filename(), folder = path.parent_path();;
         name = folder.filename(), folder = folder.parent_path()) {
        if (fs::is_directory(folder, error)) {
            AddName(folder.string(), name.string());
            return;
        }
        if (folder == folder.parent_path()) return;
    }
}

void FileWatcher::AddName(const std::string& folder, const std::string& name) {
    auto it = m_folders.find(folder);
    if (it == m_folders.end()) {
        const int wd = inotify_add_watch(m_fd, folder.c_str(), kFolderEvents | IN_ONLYDIR);
        if (wd < 0) return;
        it = m_folders.emplace(folder, wd).first;
    }
    m_names[it->second].insert(name);
}

void FileWatcher::Drain() {
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = read(m_fd, buffer, sizeof buffer);
        if (length <= 0) return;
        for (ssize_t at = 0; at < length;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            bool counts = (e->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF)) != 0;
            if (!counts && e->len > 0) {
                auto names = m_names.find(e->wd);
                counts = names != m_names.end() && names->second.contains(e->name);
            }
            if (e->mask & IN_IGNORED) {
                // The folder went away; a later Watch adds it again when it is back.
                std::erase_if(m_folders, [&](const auto& f) { return f.second == e->wd; });
                m_names.erase(e->wd);
            }
            if (counts) {
                m_pending = true;
                m_lastChange = std::chrono::steady_clock::now();
            }
        }
    }
}

bool FileWatcher::BurstOver() const {
    return m_pending && std::chrono::steady_clock::now() - m_lastChange >= kQuiet;
}

bool FileWatcher::Poll() {
    Drain();
    if (!BurstOver()) return false;
    m_pending = false;
    return true;
}

bool FileWatcher::WaitForChange(std::chrono::milliseconds limit) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + limit;
    while (!Poll()) {
        const auto now = steady_clock::now();
        if (!m_pending && now >= end) return false;
        const auto until = m_pending ? m_lastChange + kQuiet : end;
        pollfd p{m_fd, POLLIN, 0};
        poll(&p, 1,
             static_cast<int>(
                 std::max<milliseconds::rep>(1, duration_cast<milliseconds>(until - now).count())));
    }
    return true;
}

} // namespace plush::app
