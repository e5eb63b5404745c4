/*
 * Has the leftover copies removed first, then builds the notice from the counts handed back, in
 * the singular for exactly one file; a start that removes none shows no window.
 */
#include "shell/stale_files.h"

#include <string>

#include "platform/unfinished_file.h"
#include "ui/prompts.h"

void remove_stale_files_with_notice() {
    stale_files_removed removed = remove_stale_unfinished_files("");
    if (removed.files == 0) return;
    bool one = removed.files == 1;
    std::string text = " Removed " + std::to_string(removed.files) +
                       (one ? " unfinished save that an\n" : " unfinished saves that an\n") +
                       " interrupted run left behind:\n " + std::to_string(removed.bytes) +
                       " bytes freed.";
    message_box(text.c_str());
}
