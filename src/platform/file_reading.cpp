/*
 * Reads a regular file into a string and reports the outcome along with an errno. The path is
 * opened first and the checks are made on the open descriptor, so the file checked is the one read
 * even if the name is moved meanwhile. The limit is applied to the size fstat reports and again to
 * the bytes as they arrive. reason_not_read turns the outcome into words.
 */
#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor however the reading ends (a failed allocation included).
struct open_descriptor {
    explicit open_descriptor(int descriptor) : fd(descriptor) {}
    ~open_descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    open_descriptor(const open_descriptor&) = delete;
    open_descriptor& operator=(const open_descriptor&) = delete;
    const int fd;
};

file_contents failed_with(file_contents::outcome result, int error = 0) {
    file_contents contents;
    contents.result = result;
    contents.error = error;
    return contents;
}

}  // namespace

file_contents read_regular_file(const std::string& path, size_t limit) {
    open_descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0) return failed_with(file_contents::failed, errno);
    struct stat st;
    if (::fstat(file.fd, &st) != 0) return failed_with(file_contents::failed, errno);
    // Neither a FIFO nor a device (/dev/zero never ends) nor a folder.
    if (!S_ISREG(st.st_mode)) return failed_with(file_contents::not_regular);
    if (static_cast<unsigned long long>(st.st_size) > limit)
        return failed_with(file_contents::too_large);
    // Not reserved by the size: the file may be shrinking, and growth is bounded below.
    file_contents contents;
    char chunk[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, chunk, sizeof chunk);
        // A signal interrupted the read before any byte came; nothing is lost by trying again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failed_with(file_contents::failed, errno);
        if (count == 0) break;
        // Checked before appending, so the string never exceeds the limit: with a limit of 100, a
        // file of 100 bytes passes and one more byte fails.
        if (contents.bytes.size() + static_cast<size_t>(count) > limit)
            return failed_with(file_contents::too_large);
        contents.bytes.append(chunk, static_cast<size_t>(count));
    }
    contents.result = file_contents::read;
    return contents;
}

std::string reason_not_read(const file_contents& contents) {
    switch (contents.result) {
        case file_contents::read:
            break;
        case file_contents::not_regular:
            return "not a regular file";
        case file_contents::too_large:
            return "larger than " + std::to_string(largest_readable_file >> 20) +
                   " MB, more than any area file";
        case file_contents::failed:
            // A default-constructed result is failed with error 0, which has no system text to
            // show.
            return contents.error ? std::strerror(contents.error) : "read error";
    }
    return {};
}
