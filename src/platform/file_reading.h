// Reading a whole file into memory whatever stands under its name: only a regular file is
// read, opened without blocking so that a FIFO in its place cannot hang the open, and never
// more than a limit, so that a sparse giant or a growing file cannot take all memory.
#pragma once

#include <cstddef>
#include <string>

// Larger than any real area or list file by a thousand times.
constexpr size_t largest_readable_file = size_t{256} << 20;
// For a file whose size only memory limits.
constexpr size_t any_file_size = static_cast<size_t>(-1);

struct file_contents {
    enum outcome { read, not_regular, too_large, failed };
    outcome result = failed;
    std::string bytes;
    // The errno of a file that failed to open or read.
    int error = 0;
};

file_contents read_regular_file(const std::string& path, size_t limit = largest_readable_file);

// Why a file was not read, in words for a message ("not a regular file", "Permission denied").
std::string reason_not_read(const file_contents& contents);
