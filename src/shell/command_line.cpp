/*
 * Turns the arguments into a command_line value, then acts on it. read_command_line only decides
 * and prints nothing; a mistake travels as the refuse action with its text. prepare_run does the
 * printing, the change of folder and the terminal check, and its result tells main whether to exit
 * or go on.
 */
#include "shell/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/data_folder.h"

#ifndef ZW_VERSION
// Used when the build defines no version; --version then prints "zonewright unknown".
#define ZW_VERSION "unknown"
#endif

namespace {

constexpr int status_usage = 2;

command_line refused(const std::string& problem) {
    command_line line;
    line.action = command_line::refuse;
    line.problem = problem;
    return line;
}

int refuse_with(const std::string& problem) {
    std::fprintf(stderr, "zonewright: %s\n", problem.c_str());
    return status_usage;
}

}  // namespace

// Arguments are read from left to right and the first help, version or mistake decides: "--help
// --bogus" shows the help, "--bogus --help" is refused.
command_line read_command_line(int argc, const char* const* argv) {
    command_line line;
    bool options_ended = false;
    bool folder_given = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // After the first "--" nothing counts as an option, so "-- -old" gives the folder "-old",
        // and a second "--" would itself be a folder name.
        if (!options_ended && argument == "--") {
            options_ended = true;
        } else if (!options_ended && (argument == "--help" || argument == "-h")) {
            line.action = command_line::show_help;
            return line;
        } else if (!options_ended && argument == "--version") {
            line.action = command_line::show_version;
            // A lone "-" has size 1 and falls through to be taken as a folder name.
            return line;
        } else if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            return refused("unknown option '" + argument + "' (see zonewright --help)");
        } else if (folder_given) {
            // The flag is needed because an empty argument also counts as the folder given, which
            // line.folder alone could not show.
            return refused("only one folder can be given (see zonewright --help)");
        } else {
            line.folder = argument;
            folder_given = true;
        }
    }
    return line;
}

std::string usage_text() {
    return "Usage: zonewright [FOLDER]\n"
           "       zonewright check ...   (see zonewright check --help)\n"
           "       zonewright map ...     (see zonewright map --help)\n"
           "       zonewright --help | --version\n"
           "\n"
           "Edits the area files (.ARE) of a KVL 3.x game server on an 80 x 25 text screen.\n"
           "The editor works in FOLDER (the current folder when none is given): it lists the\n"
           "area files there, reads the list files (.LST) from there, and writes its saves,\n"
           "backups (.QBK) and recovery files (.SAV) there. A list file missing from the\n"
           "folder is taken from the data folder.\n"
           "\n"
           "'zonewright check' reports the faults of area files without opening the editor;\n"
           "'zonewright check --help' tells more. 'zonewright map' draws an area's rooms as\n"
           "a picture (SVG) or as text.\n"
           "\n"
           "Settings (environment):\n"
           "  ZONEWRIGHT_DATA     the data folder with the shipped list files\n"
           "                      (now " +
           data_folder() +
           ")\n"
           "  ZONEWRIGHT_ESC_MS   how long a lone Esc waits for the rest of a key\n"
           "                      sequence, in milliseconds (0-5000, default 30)\n"
           "\n"
           "When the terminal is closed or the editor is told to stop (SIGHUP, SIGTERM,\n"
           "SIGINT) with unsaved changes, the area is written to STEM.SAV beside its file.\n"
           "\n"
           "Exit status: 0 after Exit, 1 after a malformed list file at start-up or\n"
           "running out of memory, 2 for a wrong command line or no terminal; stopped by\n"
           "a signal, the signal's status.\n"
           "The manual page zonewright(1) tells more.\n";
}

// Statuses are 0 or more, so -1 can mean "go on" without clashing with one.
int prepare_run(const command_line& line) {
    switch (line.action) {
        case command_line::show_help:
            std::fputs(usage_text().c_str(), stdout);
            return 0;
        case command_line::show_version:
            std::printf("zonewright %s\n", ZW_VERSION);
            return 0;
        case command_line::refuse:
            return refuse_with(line.problem);
        case command_line::run_editor:
            break;
    }
    // A relative data folder named in the environment means the folder it was given in.
    make_data_folder_absolute();
    // The change holds for the whole process, so relative file names used later are looked up in
    // this folder. An empty folder name skips it and the run stays where it was started.
    if (!line.folder.empty() && ::chdir(line.folder.c_str()) != 0)
        return refuse_with("cannot enter the folder '" + line.folder +
                           "': " + std::strerror(errno));
    // Both ends are needed, so "zonewright > log" is refused with status 2. Help and version have
    // returned above and can still be sent to a file or a pipe.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        return refuse_with("standard input and output must be a terminal");
    return -1;
}
