// What the command line asks for, worked out before the terminal is touched, so that a
// mistake or a question about the program never leaves escape codes behind.
#pragma once

#include <string>

struct command_line {
    enum action_kind { run_editor, show_help, show_version, refuse };
    action_kind action = run_editor;
    std::string folder;   // run_editor: the folder to work in, empty for the current one
    std::string problem;  // refuse: the one line to print
};

// Reads the arguments after the program's name: [FOLDER], --help (-h), --version; "--"
// ends the options, so a folder may begin with "-".
command_line read_command_line(int argc, const char* const* argv);

// The text --help prints.
std::string usage_text();

// Acts on the parts of the command line that end the run before the editor starts: prints
// the help or the version and returns 0, or prints the problem to standard error and
// returns 2; enters the folder and checks that standard input and output are a terminal
// (2 and one line on standard error when not). -1 when the editor may start.
int prepare_run(const command_line& line);
