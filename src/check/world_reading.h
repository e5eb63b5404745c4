// From the paths named on the command line to the world model: the area files of folders
// and boot lists, each read with the editor's reader, and the list files that go with them.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"
#include "check/world_model.h"

struct world_reading {
    world_model world;
    // Area files named or found, read or not.
    int files = 0;
    // A path that does not exist or a file that cannot be read (exit status 2).
    bool unreadable = false;
    // Folders given that hold no area file (a usage error).
    std::vector<std::string> empty_folders;
};

// Reads every area of the paths, in order: a folder gives its files ending in ".are" (case
// ignored) in name order, a file named "area.lst" (any case) the files it names up to "$",
// any other file itself; a file met twice is read once. lists_folder names the folder of the
// list files, or is empty for each area's own folder, else the current one. The files are read
// by as many threads as jobs says (at least one); the result and the order of the findings
// are the same for any number.
world_reading read_world(const std::vector<std::string>& paths, const std::string& lists_folder,
                         int jobs, finding_list& findings);
