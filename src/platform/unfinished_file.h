// Files that exist only while the program runs: the new copy of a file being saved (renamed
// over the old one once complete), the lock of the area being edited. If a signal ends the
// program meanwhile, the exit guard removes them on the way out, so no hidden file stays
// behind.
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

// Makes the hidden new copy of the target beside it (".KEEP.ARE.x7Gq2a" for KEEP.ARE) and
// holds a lock on it for as long as the descriptor stays open, so that another run knows it
// is being written. The descriptor, or -1 with *path unchanged; *path gets the copy's name.
int create_unfinished_file(const std::string& target, std::string* path);

// What removing the stale copies of a folder did.
struct stale_files_removed {
    int files = 0;
    long long bytes = 0;
};
// Removes the new copies that a run ended by kill -9 or a crash left in the folder (empty for
// the current one): regular files of the name create_unfinished_file gives, for an area,
// backup, recovery or original file, changed more than a minute ago and locked by no one.
stale_files_removed remove_stale_unfinished_files(const std::string& folder);
