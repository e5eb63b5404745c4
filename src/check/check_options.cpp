/*
 * Turns the arguments after "check" into a check_options and builds the help text. Parsing goes
 * through the list once, left to right; the helpers that take an option's value share the loop's
 * index and move it past a value given as a separate argument. The first problem ends it with a
 * message, leaving the options filled only up to that point. The help joins the fixed usage text,
 * the table of codes grouped by severity, and the exit statuses.
 */
#include "check/check_options.h"

#include "check/check_codes.h"

namespace {

// The option names, formats and limits here are written by hand, so a change in
// parse_check_options or parse_job_count has to be repeated in this text.
const char* const usage_text =
    "Usage: zonewright check [options] PATH...\n"
    "\n"
    "Checks a world of area files, as the editor reads them, against each other and against\n"
    "the list files, without a terminal. Each PATH is an area file, a folder (its files\n"
    "ending in \".are\", case ignored, in name order) or the server's boot list \"area.lst\"\n"
    "(one area file name per line, up to \"$\", looked up beside it, checked in that order).\n"
    "A folder or a boot list is the whole world: what it lacks, the server lacks too.\n"
    "\n"
    "Options:\n"
    "  --format=text   one line per finding: FILE:LINE: SEVERITY: MESSAGE [CODE], sorted by\n"
    "                  file and line, control bytes escaped, then a summary line (default)\n"
    "  --format=json   a JSON object: \"version\" 1, \"findings\" (file, line, severity,\n"
    "                  code, message, vnums, related places) and \"summary\" (the counts);\n"
    "                  the summary line goes to standard error\n"
    "  --format=sarif  SARIF 2.1.0 for code-scanning services; the summary line goes to\n"
    "                  standard error\n"
    "  --lists DIR     a folder of list files (*.LST). Each list file is looked for in the\n"
    "                  area file's own folder, then in DIR, then in the data folder (as\n"
    "                  the editor does; ZONEWRIGHT_DATA names it). Without list files the\n"
    "                  checks of their values are skipped, with one note saying so.\n"
    "  --only FILE     check the whole world, but report the findings in FILE alone\n"
    "  --baseline FILE leave out the findings FILE lists (matched by file, code and vnums,\n"
    "                  not by line); its \"builtin-vnums\" lines count as --builtin-vnums\n"
    "  --write-baseline FILE\n"
    "                  write every current finding to FILE, as a baseline\n"
    "  --builtin-vnums 1-99,1200\n"
    "                  vnums the server makes itself: objects there are not \"not placed\"\n"
    "  --strict        warnings count as errors for the exit status\n"
    "  --jobs N        read N files at once (1 to 1024; by default as many as there are\n"
    "                  cores); the output is the same for any N\n"
    "  --help          this text\n";

// Has to agree with what run_check_command returns.
const char* const status_text =
    "\n"
    "Exit status: 0 when there is no error, 1 when there is one (with --strict, also a\n"
    "warning), 2 for a usage error (also a folder without area files) or a path that\n"
    "cannot be read.\n";

const char* heading(severity level) {
    switch (level) {
        case severity::error:
            return "Errors (the server refuses to boot the world, or crashes as it boots):\n";
        case severity::warning:
            return "Warnings (the server boots but logs it, or players will meet it):\n";
        case severity::note:
            // Notes leave the switch for the return below, which also gives the function a result
            // on every path.
            break;
    }
    return "Notes (style, and what the check could not look at):\n";
}

// "  code                   summary", the summary wrapped at 89 columns.
std::string code_line(const check_code& code) {
    constexpr size_t indent = 25, width = 89;
    std::string line = std::string("  ") + code.code;
    // Pads the code to column 25, where the summaries start: "key-missing" with its two leading
    // spaces takes 13 columns and gets 12 more. A code too long for that still gets one space.
    line += std::string(line.size() < indent ? indent - line.size() : 1, ' ');
    std::string text = code.summary;
    size_t column = line.size();
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        // The second test keeps a word already at the indent from being moved down: one wider than
        // the whole column would otherwise only leave an empty line above it.
        if (column + word.size() > width && column > indent) {
            line += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            line += ' ';
            ++column;
        }
        line += word;
        column += word.size();
        at = end + 1;
    }
    return line + "\n";
}

// The value of an option given as "--name=value" or as "--name value"; false when the
// argument is not that option. *missing is set when the value is absent.
bool option_value(const std::vector<std::string>& arguments, size_t* i, const std::string& name,
                  std::string* value, bool* missing) {
    const std::string& argument = arguments[*i];
    // The "=" is part of the match, so a longer option that merely begins with this name is not
    // taken for it.
    if (argument.rfind(name + "=", 0) == 0) {
        *value = argument.substr(name.size() + 1);
    } else if (argument == name) {
        // Moves the caller's index as well, so the loop does not read the value again as a path.
        // The next argument is taken whatever it looks like: "--only --strict" makes "--strict"
        // the file name.
        if (*i + 1 < arguments.size()) *value = arguments[++*i];
    } else {
        return false;
    }
    *missing = value->empty();
    return true;
}

// The options that name one file: the option's name when the argument is one of them (its
// value stored), else null.
const char* file_option(const std::vector<std::string>& arguments, size_t* i,
                        check_options* options, bool* missing) {
    // Each row points at the field its value goes into, so option_value stores it there directly
    // and the caller needs the name only for its message.
    const std::pair<const char*, std::string*> file_options[] = {
        {"--only", &options->only},
        {"--baseline", &options->baseline},
        {"--write-baseline", &options->write_baseline},
    };
    for (const auto& option : file_options)
        if (option_value(arguments, i, option.first, option.second, missing)) return option.first;
    return nullptr;
}

// A count of jobs, digits only, from 1 to 1024.
bool parse_job_count(const std::string& value, int* jobs) {
    // Four digits at most keep std::stoi from overflowing, and digits alone keep it from throwing
    // or accepting a sign. "0008" passes as 8, while "+8" and "00008" are refused.
    if (value.empty() || value.size() > 4 ||
        value.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int count = std::stoi(value);
    // Four digits still allow 0 and 9999, so the range needs its own test.
    if (count < 1 || count > 1024) return false;
    *jobs = count;
    return true;
}

}  // namespace

std::string check_help_text() {
    std::string text = usage_text;
    bool first = true;
    severity shown = severity::error;
    for (const check_code& code : check_codes()) {
        // A heading is due whenever the severity changes, which gives one per severity only while
        // the table stays grouped by it. The first code needs its own test, as shown already
        // starts out as error; it also gets the blank line after the usage text.
        if (first || code.level != shown)
            text += std::string(first ? "\n" : "") + heading(code.level);
        first = false;
        shown = code.level;
        text += code_line(code);
    }
    return text + status_text;
}

bool parse_check_options(const std::vector<std::string>& arguments, check_options* options,
                         std::string* error) {
    bool only_paths = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string value;
        bool missing = false;
        // After "--" everything is a path, so a file whose name starts with a dash can be given.
        // An empty argument and a lone "-" count as paths too.
        if (only_paths || argument.empty() || argument[0] != '-' || argument == "-") {
            options->paths.push_back(argument);
        } else if (argument == "--") {
            only_paths = true;
        } else if (argument == "--help" || argument == "-h") {
            options->help = true;
        } else if (argument == "--strict") {
            options->strict = true;
        } else if (option_value(arguments, &i, "--format", &value, &missing)) {
            // missing needs no test here: an empty value matches none of the formats and ends in
            // the same message.
            if (value == "text")
                options->format = report_format::text;
            else if (value == "json")
                options->format = report_format::json;
            else if (value == "sarif")
                options->format = report_format::sarif;
            else {
                *error = "--format takes text, json or sarif";
                return false;
            }
        } else if (const char* name = file_option(arguments, &i, options, &missing)) {
            if (missing) {
                *error = std::string(name) + " needs a file";
                return false;
            }
        } else if (option_value(arguments, &i, "--builtin-vnums", &value, &missing)) {
            if (missing) {
                *error = "--builtin-vnums needs vnums, as 1-99";
                return false;
            }
            // Kept as text: run_check_command parses it later, once the baseline's own ranges are
            // known.
            options->builtin_vnums = value;
        } else if (option_value(arguments, &i, "--jobs", &value, &missing)) {
            // An empty value is refused by parse_job_count itself, so missing is not looked at.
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
    // Asking for help lifts only the need for a path. The other arguments are still parsed, so an
    // unknown option next to --help remains an error.
    if (!options->help && options->paths.empty()) {
        *error = "no area file or folder to check";
        return false;
    }
    return true;
}
