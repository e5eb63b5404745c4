// "zonewright map AREA.ARE [-o FILE] [--format=svg|text]": the whole area as a picture or
// as text, without touching a terminal.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// True when the command line asks for the map (its first argument is "map").
bool is_map_command(int argc, char** argv);

// Runs the command on the arguments after "map", writing the map to out (or to the file of
// -o) and problems to err. Returns the exit status: 0 done, 1 a malformed area (the
// reader's message and line), 2 a usage error or a file that cannot be read or written.
int run_map_command(const std::vector<std::string>& arguments, FILE* out, FILE* err);
