#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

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

}  // namespace

std::unique_ptr<text_file> text_file::open(const std::string& name) {
    // Without blocking, so that a FIFO put in the file's place cannot hang the open; only a
    // regular file is read, so neither a FIFO nor a device (/dev/zero never ends) nor a folder.
    open_descriptor file(
        ::open(resolve_file_name(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st;
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t count = ::read(file.fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return nullptr;
        if (count == 0) break;
        bytes.append(chunk, static_cast<size_t>(count));
    }
    return std::make_unique<text_file>(std::move(bytes));
}
