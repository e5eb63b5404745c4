/*
 * Passes each report to the single listener installed last, or ignores it when there is none;
 * installing one returns its predecessor, for restoring.
 */
#include "format/dropped_entries.h"

namespace {

dropped_entry_listener current_listener = nullptr;

}  // namespace

dropped_entry_listener set_dropped_entry_listener(dropped_entry_listener listener) {
    dropped_entry_listener previous = current_listener;
    current_listener = listener;
    return previous;
}

void report_dropped_entry(dropped_block block, int16_t vnum, int line) {
    if (current_listener) current_listener(block, vnum, line);
}
