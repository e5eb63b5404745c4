// Two editors on one area would silently overwrite each other's saves. The editor holding an
// area says so in a hidden lock file beside it (".KEEP.ARE.lock", holding its process id),
// so that another one loading the same area can ask first. The lock goes when the area is
// replaced, when the program ends, and on the signals that end it; a lock whose process is
// gone (kill -9, a crash) counts for nothing.
#pragma once

#include <string>

// The process id of another running editor that holds the area file, or 0.
int holder_of_area_file(const std::string& area_file);

// Takes the lock of the area file in place of any held before (never writing through a
// link planted under the lock's name).
void hold_area_file(const std::string& area_file);
// Gives up the lock held, if any.
void release_area_file();
