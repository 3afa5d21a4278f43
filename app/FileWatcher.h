// Watches files for changes through inotify on the folders that hold them, so a file
// an editor replaces by renaming another over it is seen as well as one written in
// place. A burst of changes (a save that truncates, writes and renames) counts once,
// when it has been quiet for a moment.
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace plush::app {

class FileWatcher {
  public:
    static constexpr std::chrono::milliseconds kQuiet{150};

    // Raises std::system_error when inotify is not available.
    FileWatcher();
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    // From now on, changes to these files count (the set replaces the previous one). A file
    // whose folder does not exist is watched for through its nearest existing ancestor, so
    // the folder's creation counts; a symbolic link's target is watched too.
    void Watch(const std::vector<std::string>& files);
    // Non-blocking: true once a change was seen and the burst is over.
    bool Poll();
    // Blocks until a change was seen and the burst is over; false when `limit` passed first.
    bool WaitForChange(std::chrono::milliseconds limit);

  private:
    void WatchOne(const std::string& file);
    void AddName(const std::string& folder, const std::string& name);
    // Reads the events waiting and notes the time of the last one that counts.
    void Drain();
    bool BurstOver() const;

    int m_fd = -1;
    std::map<int, std::set<std::string>> m_names; // watch descriptor: names that count in its folder
    std::map<std::string, int> m_folders;         // folder: its watch descriptor
    bool m_pending = false;
    std::chrono::steady_clock::time_point m_lastChange;
};

} // namespace plush::app
