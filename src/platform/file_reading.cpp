#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor however the reading ends (a failed allocation included).
struct open_descriptor {
    explicit open_descriptor(int descriptor) : fd(descriptor) {}
    ~open_descriptor() {
        if (fd >= 0) ::close(fd);
    }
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
    // One read of the size fstat gives, and one more that finds the end; a file that grows
    // meanwhile is read on, within the limit, and one that shrinks ends where it ends.
    // One byte beyond the limit is read to tell a file that grew past it.
    const size_t most = limit < any_file_size ? limit + 1 : limit;
    file_contents contents;
    size_t filled = 0;
    contents.bytes.resize(std::min(most, static_cast<size_t>(st.st_size) + 1));
    for (;;) {
        if (filled == contents.bytes.size()) {
            if (filled == most) return failed_with(file_contents::too_large);
            contents.bytes.resize(filled +
                                  std::min(most - filled, std::max(filled, size_t{65536})));
        }
        ssize_t count = ::read(file.fd, &contents.bytes[filled], contents.bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return failed_with(file_contents::failed, errno);
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    contents.bytes.resize(filled);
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
            return contents.error ? std::strerror(contents.error) : "read error";
    }
    return {};
}
