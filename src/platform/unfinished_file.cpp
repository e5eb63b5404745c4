#include "platform/unfinished_file.h"

#include <unistd.h>

#include <atomic>

namespace {

// Lock-free, so a signal handler may read it at any point of a registration.
std::atomic<unfinished_file*> top{nullptr};

}  // namespace

// The path is complete before the registration is published.
unfinished_file::unfinished_file(std::string path) : path_(std::move(path)), below_(top.load()) {
    top.store(this);
}

unfinished_file::~unfinished_file() { top.store(below_); }

void remove_unfinished_files() {
    for (const unfinished_file* file = top.load(); file; file = file->below_)
        ::unlink(file->path_.c_str());
}
