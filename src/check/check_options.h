// The command line of "zonewright check".
#pragma once

#include <string>
#include <vector>

enum class report_format { text, json, sarif };

struct check_options {
    std::vector<std::string> paths;
    report_format format = report_format::text;
    // Empty, or the one file whose findings are reported.
    std::string only;
    // Empty, or the baseline whose findings are left out, and the file to write one to.
    std::string baseline;
    std::string write_baseline;
    // As "1-99,1200": vnums the server makes itself (empty: none).
    std::string builtin_vnums;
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

// What "zonewright check --help" writes: the options and every code by severity.
std::string check_help_text();
