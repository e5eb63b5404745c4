// Keeping the builder's work when the run is stopped from outside (the terminal closed, a
// dropped SSH connection, SIGTERM): the area is written to a recovery file beside its own,
// and the next start names the recovery files that hold newer work than their areas.
#pragma once

#include <string>

class area_class;

// The recovery file of an area file: STEM.SAV beside it, NONAME.SAV without a name; never
// the area file's own name.
std::string recovery_file_name(const char* file_name);

// For as long as it lives (a run of the main menu): the area a stop signal writes, and the
// main menu's flag that says whether it may hold unsaved changes.
class recovery_watch {
public:
    recovery_watch(area_class& area, const bool& area_changed);
    ~recovery_watch();
    recovery_watch(const recovery_watch&) = delete;
    recovery_watch& operator=(const recovery_watch&) = delete;
};

// For as long as it lives: an action under way that may change the area, so that a stop
// signal meanwhile finds unsaved changes whatever the main menu's flag says.
class changing_action {
public:
    changing_action();
    ~changing_action();
    changing_action(const changing_action&) = delete;
    changing_action& operator=(const changing_action&) = delete;
};

// Writes the area to its recovery file; null when it was written, else the writer's message.
const char* write_recovery_file(area_class& area);

// What a stop signal does before the run ends (the terminal's stop handler): writes the
// watched area to its recovery file when it may hold unsaved changes, puts the terminal
// back and says on standard error what was written.
void recover_before_stopping(int signal_number);
// The same for the builder's own quit (Q on the too-small notice): the exit status, 0 when
// nothing was unsaved, 1 when the unsaved work went to the recovery file.
int recover_before_quitting();

// For every recovery file of the working folder that is newer than its area file (or
// whose area file is gone), newest first, asks whether to load it; Y loads it as the area
// of its area file (NONAME.SAV: of none), with unsaved changes, and asks no more. N leaves
// it where it is. The name of the file loaded, or "".
std::string offer_recovery_files(area_class& area, bool& area_changed);
