// The command line of "zonewright check".
#pragma once

#include <string>
#include <vector>

struct check_options {
    std::vector<std::string> paths;
    bool json = false;
    bool strict = false;
    bool help = false;
    // Empty: each area's own folder, else the current folder.
    std::string lists_folder;
    // How many files are read at once; 0 for as many as the machine has cores.
    int jobs = 0;
};

// Reads the arguments after the word "check". False, with the reason in *error, for a
// usage error.
bool parse_check_options(const std::vector<std::string>& arguments, check_options* options,
                         std::string* error);

// What "zonewright check --help" writes.
extern const char* const check_help_text;
