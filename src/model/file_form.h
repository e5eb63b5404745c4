// How far an area file read is from the form this program writes it in: whether a save
// would change it, and how many of its lines. Line ends are no difference.
#pragma once

#include <cstddef>
#include <string>

struct form_difference {
    // The file differs from what a save writes.
    bool differs = false;
    // The lines of the file that a save does not write as they are.
    size_t rewritten_lines = 0;
    // The differences are all in the comments the writer makes anew (after "*" on the lines
    // of resets, shops and specials).
    bool only_comments = false;
};

form_difference compare_with_written(const std::string& read, const std::string& written);
