// Files that exist only while they are being written (the new copy of a file being saved,
// renamed over the old one once complete). If a signal ends the program meanwhile, the
// exit guard removes them on the way out, so no half-written hidden file stays behind.
#pragma once

#include <string>

class unfinished_file {
public:
    // Registers the path until destruction; registrations nest, the latest on top.
    explicit unfinished_file(std::string path);
    // Unregisters the path; the file itself is left alone.
    ~unfinished_file();
    unfinished_file(const unfinished_file&) = delete;
    unfinished_file& operator=(const unfinished_file&) = delete;

private:
    friend void remove_unfinished_files();
    const std::string path_;
    unfinished_file* const below_;
};

// Removes every registered file. Async-signal-safe: it only walks the registrations and
// calls unlink(2).
void remove_unfinished_files();
