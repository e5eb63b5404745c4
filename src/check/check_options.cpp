#include "check/check_options.h"

#include <string>

const char* const check_help_text =
    "Usage: zonewright check [options] PATH...\n"
    "\n"
    "Checks a world of area files, as the editor reads them, against each other and against\n"
    "the list files, without a terminal. Each PATH is an area file, a folder (its files\n"
    "ending in \".are\", case ignored, in name order) or the server's boot list \"area.lst\"\n"
    "(one area file name per line, up to \"$\", looked up beside it, checked in that order).\n"
    "\n"
    "Options:\n"
    "  --format=text   one line per finding: FILE:LINE: SEVERITY: MESSAGE [CODE], sorted by\n"
    "                  file and line, then a summary line (the default)\n"
    "  --format=json   the findings as a JSON array of objects with file, line, severity,\n"
    "                  code, message and vnums; the summary line goes to standard error\n"
    "  --lists DIR     the folder of the list files (*.LST); by default each area file's own\n"
    "                  folder, else the current folder. Without list files the checks of\n"
    "                  their values are skipped, with one note saying so.\n"
    "  --strict        warnings count as errors for the exit status\n"
    "  --jobs N        read N files at once (1 to 1024; by default as many as there are\n"
    "                  cores); the output is the same for any N\n"
    "  --help          this text\n"
    "\n"
    "Errors (the server refuses the area, or the result is plainly broken):\n"
    "  parse-error            the reader stops: the message and the line\n"
    "  duplicate-vnum         a mobile, object or room vnum defined twice, in one file or two\n"
    "  reset-missing-mobile   a reset names a mobile that no area has\n"
    "  reset-missing-object   a reset names an object that no area has\n"
    "  reset-missing-room     a reset names a room that no area has\n"
    "  door-reset-no-exit     a D reset on a direction where the room has no exit\n"
    "  door-reset-no-door     a D reset on an exit without a door\n"
    "  reset-without-mobile   an E or G reset with no M reset before it\n"
    "  shop-keeper-missing    a shop whose keeper no area has\n"
    "  boot-list-missing      area.lst names a file that is not there\n"
    "  unreadable             a path that does not exist or cannot be read\n"
    "Warnings (players will meet it):\n"
    "  exit-missing-room      an exit to a room that no area has\n"
    "  one-way-exit           the room an exit leads to has no exit back the opposite way\n"
    "  door-one-side          a door on one side of an exit only\n"
    "  door-reset-mismatch    the two sides of a door are reset differently\n"
    "  key-missing            an exit's or container's key that no object is\n"
    "  put-not-container      a P reset into an object that is not a container\n"
    "  wear-location-mismatch an E reset on a wear location the object cannot be worn on\n"
    "  wear-location-taken    two E resets on one wear location of one mobile\n"
    "  entry-record-missing   a #SPECIALS, #RSPECS or #TRIGGERS line for a missing record\n"
    "  unknown-flag, unknown-item-type, unknown-sector, unknown-wear-location,\n"
    "  unknown-special, unknown-spell, unknown-room-special, unknown-trigger\n"
    "                         a flag bit or value that the list files do not name\n"
    "Notes:\n"
    "  mobile-not-placed, object-not-placed   no reset places it\n"
    "  room-unreachable       no exit of another room leads to it\n"
    "  vnum-outside-area      a record numbered outside the area's own hundreds\n"
    "  rewritten-on-save      saving in the editor would change the file from this line on\n"
    "  shop-without-race      a shop line of the older form, read with race 0 (Human)\n"
    "  lists-missing          list files not found: their checks are skipped\n"
    "\n"
    "Exit status: 0 when there is no error, 1 when there is one (with --strict, also a\n"
    "warning), 2 for a usage error or a path that cannot be read.\n";

namespace {

// The value of an option given as "--name=value" or as "--name value"; false when the
// argument is not that option. *missing is set when the value is absent.
bool option_value(const std::vector<std::string>& arguments, size_t* i, const std::string& name,
                  std::string* value, bool* missing) {
    const std::string& argument = arguments[*i];
    if (argument.rfind(name + "=", 0) == 0) {
        *value = argument.substr(name.size() + 1);
    } else if (argument == name) {
        if (*i + 1 < arguments.size()) *value = arguments[++*i];
    } else {
        return false;
    }
    *missing = value->empty();
    return true;
}

// A count of jobs, digits only, from 1 to 1024.
bool parse_job_count(const std::string& value, int* jobs) {
    if (value.empty() || value.size() > 4 ||
        value.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int count = std::stoi(value);
    if (count < 1 || count > 1024) return false;
    *jobs = count;
    return true;
}

}  // namespace

bool parse_check_options(const std::vector<std::string>& arguments, check_options* options,
                         std::string* error) {
    bool only_paths = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string value;
        bool missing = false;
        if (only_paths || argument.empty() || argument[0] != '-' || argument == "-") {
            options->paths.push_back(argument);
        } else if (argument == "--") {
            only_paths = true;
        } else if (argument == "--help" || argument == "-h") {
            options->help = true;
        } else if (argument == "--strict") {
            options->strict = true;
        } else if (option_value(arguments, &i, "--format", &value, &missing)) {
            if (value != "text" && value != "json") {
                *error = "--format takes text or json";
                return false;
            }
            options->json = value == "json";
        } else if (option_value(arguments, &i, "--jobs", &value, &missing)) {
            if (!parse_job_count(value, &options->jobs)) {
                *error = "--jobs takes a number from 1 to 1024";
                return false;
            }
        } else if (option_value(arguments, &i, "--lists", &value, &missing)) {
            if (missing) {
                *error = "--lists needs a folder";
                return false;
            }
            options->lists_folder = value;
        } else {
            *error = "unknown option \"" + argument + "\"";
            return false;
        }
    }
    if (!options->help && options->paths.empty()) {
        *error = "no area file or folder to check";
        return false;
    }
    return true;
}
