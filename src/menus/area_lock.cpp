#include "menus/area_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/file_reading.h"
#include "platform/files.h"
#include "platform/unfinished_file.h"

namespace {

std::string lock_name(const std::string& area_file) {
    return path_in_folder(folder_of(area_file), "." + base_name_of(area_file) + ".lock");
}

// The lock file of this run. Registered as an unfinished file, so that a signal ending the
// run removes it too; the static's destruction removes it on every other way out.
class held_lock {
public:
    explicit held_lock(std::string path) : path_(std::move(path)), removed_on_signal_(path_) {}
    ~held_lock() { ::unlink(path_.c_str()); }
    held_lock(const held_lock&) = delete;
    held_lock& operator=(const held_lock&) = delete;

private:
    const std::string path_;
    const unfinished_file removed_on_signal_;
};

std::unique_ptr<held_lock> lock_held;

bool process_is_running(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}  // namespace

int holder_of_area_file(const std::string& area_file) {
    file_contents lock = read_regular_file(lock_name(resolve_file_name(area_file)), 64);
    if (lock.result != file_contents::read) return 0;
    long pid = std::strtol(lock.bytes.c_str(), nullptr, 10);
    if (pid == ::getpid() || !process_is_running(pid)) return 0;
    return static_cast<int>(pid);
}

void hold_area_file(const std::string& area_file) {
    release_area_file();
    std::string path = lock_name(resolve_file_name(area_file));
    // Whatever was there (a stale lock, another's lock the builder chose to pass over, a
    // planted link) is replaced, never followed.
    ::unlink(path.c_str());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;  // a read-only folder: no lock, the editing goes on
    std::string pid = std::to_string(::getpid()) + "\n";
    bool written = ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
    ::close(fd);
    if (!written) {
        ::unlink(path.c_str());
        return;
    }
    lock_held = std::make_unique<held_lock>(path);
}

void release_area_file() { lock_held.reset(); }
