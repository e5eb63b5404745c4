// "zonewright check [options] PATH...": checks a world of area files and reports what it
// finds, without touching a terminal.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// True when the command line asks for the checker (its first argument is "check").
bool is_check_command(int argc, char** argv);

// Runs the checker on the arguments after "check", writing the report to out and usage
// errors and, with JSON, the summary line to err. Returns the exit status: 0 no error,
// 1 an error (or with strict a warning), 2 a usage error or an unreadable path.
int run_check_command(const std::vector<std::string>& arguments, FILE* out, FILE* err);
