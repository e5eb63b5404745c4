/*
 * Turns one area file into a map, from the command line to the written output. The arguments are
 * parsed into options, the file is read into a separate area, its rooms are laid out as a graph of
 * nodes, links and panels, and that graph is drawn as one string of SVG or text. Output is opened
 * only once the string is complete, so a failure before that leaves an existing output file as it
 * was. Each step hands its problem back as text, and the run function alone prints it and picks
 * the exit status.
 */
#include "map/map_command.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "base/owned_string.h"
#include "format/parse_error.h"
#include "format/read_context.h"
#include "map/area_layout.h"
#include "map/map_svg.h"
#include "map/map_text.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "platform/text_file.h"

namespace {

const char* const map_help_text =
    "Usage: zonewright map AREA.ARE [-o FILE] [--format=svg|text]\n"
    "\n"
    "Draws every room of the area on a grid by its exits, without a terminal: one panel for\n"
    "each part of the area that exits join and for each level (up and down lead to the\n"
    "panel beside). Exits are lines, one-way exits have an arrow head, doors a mark on the\n"
    "line, exits out of the area a stub with the vnum they lead to; a room whose cell is\n"
    "taken stands in the nearest free one, its vnum marked \"*\" and its exits dashed.\n"
    "\n"
    "Options:\n"
    "  -o FILE         write the map to FILE instead of standard output\n"
    "  --format=svg    an SVG 1.1 picture, for any browser (the default)\n"
    "  --format=text   the same grid as lines of text\n"
    "  --help          this text\n"
    "\n"
    "Exit status: 0 when the map is written, 1 for a malformed area (the reader's message\n"
    "and line on standard error), 2 for a usage error or a file that cannot be read or\n"
    "written.\n";

// An empty area_file means that none has been given yet; the parser relies on this to notice both
// a missing file and a second one.
struct map_options {
    std::string area_file;
    std::string output_file;  // empty: standard output
    bool text = false;
    bool help = false;
};

// Fills options from left to right and returns false with error set at the first argument it can't
// accept; options may then be half filled. A repeated -o or --format= replaces the earlier one.
bool parse_map_options(const std::vector<std::string>& arguments, map_options* options,
                       std::string* error) {
    bool only_files = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!only_files && argument == "--") {
            only_files = true;
        } else if (!only_files && (argument == "--help" || argument == "-h")) {
            // Returns before the check for an area file, so the caller has to look at help before
            // it uses area_file.
            options->help = true;
            return true;
        } else if (!only_files && argument == "-o") {
            // An empty name is refused here because an empty output_file stands for standard
            // output.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                *error = "-o needs a file name";
                return false;
            }
            // The increment steps over the file name, which would otherwise be taken for the area
            // file on the next turn.
            options->output_file = arguments[++i];
        } else if (!only_files && argument.rfind("--format=", 0) == 0) {
            // 9 is the length of "--format=", so "--format=text" leaves "text".
            std::string format = argument.substr(9);
            if (format != "svg" && format != "text") {
                *error = "unknown format \"" + format + "\" (svg or text)";
                return false;
            }
            options->text = format == "text";
        } else if (!only_files && argument.size() > 1 && argument[0] == '-') {
            *error = "unknown option \"" + argument + "\"";
            return false;
        } else if (!options->area_file.empty()) {
            *error = "only one area file can be mapped at a time";
            return false;
        } else {
            // A lone "-" also lands here as a file name, as does anything after "--", such as
            // "-x.are".
            options->area_file = argument;
        }
    }
    if (options->area_file.empty()) {
        *error = "no area file given";
        return false;
    }
    return true;
}

enum class reading { read, unreadable, malformed };

// Reads the area file apart from any other, as loading does. The one place the command
// reads, so that a change of the reader's interface changes only this.
reading read_area_to_map(const std::string& path, separate_area& read, std::string* problem) {
    // Cleared first so that a value left by an earlier call can't be reported as the reason: if
    // the open fails and errno is still 0, the message says "not a regular file".
    errno = 0;
    std::unique_ptr<text_file> file = text_file::open(path);
    if (!file) {
        *problem = "cannot read the area file \"" + path +
                   "\": " + (errno ? std::strerror(errno) : "not a regular file");
        return reading::unreadable;
    }
    read_context in(*file, path);
    // A failure comes back as a value with its file, line and message, joined below as "file:line:
    // message".
    if (std::optional<parse_failure> failure =
            guarded_read([&] { read_area_file(read.area, &in); })) {
        *problem = failure->file + ":" + std::to_string(failure->line) + ": " + failure->message;
        return reading::malformed;
    }
    // Reached only when the whole file was read without a failure.
    arrange_read_area(read.area);
    return reading::read;
}

}  // namespace

bool is_map_command(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], "map") == 0; }

int run_map_command(const std::vector<std::string>& arguments, FILE* out, FILE* err) {
    map_options options;
    std::string problem;
    if (!parse_map_options(arguments, &options, &problem)) {
        std::fprintf(err, "zonewright map: %s\nTry \"zonewright map --help\".\n", problem.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(map_help_text, out);
        return 0;
    }

    // Has to outlive the map: the nodes keep pointers to rooms of this area, and the SVG drawing
    // reads titles and exits through them.
    separate_area read;
    reading result = read_area_to_map(options.area_file, read, &problem);
    if (result != reading::read) {
        std::fprintf(err, "zonewright map: %s\n", problem.c_str());
        return result == reading::malformed ? 1 : 2;
    }
    area_map map = lay_out_area(read.records.rooms);
    // The file's own name, so the picture reads the same wherever the file was.
    std::string title = options.area_file.substr(options.area_file.find_last_of('/') + 1);
    // Without a name the title is the file name alone. For a path with no slash, find_last_of
    // gives npos and npos + 1 wraps to 0, so the whole path is kept.
    if (read.area.name) title += std::string(": ") + read.area.name;
    std::string drawn = options.text ? area_map_text(map) : area_map_svg(map, title);

    FILE* target = out;
    if (!options.output_file.empty()) {
        // Binary mode keeps the line ends as drawn on platforms that would translate them.
        target = std::fopen(options.output_file.c_str(), "wb");
        if (!target) {
            std::fprintf(err, "zonewright map: cannot write \"%s\": %s\n",
                         options.output_file.c_str(), std::strerror(errno));
            return 2;
        }
    }
    bool written = std::fwrite(drawn.data(), 1, drawn.size(), target) == drawn.size();
    // The flush or close comes before "&& written" so that it runs even after a short write, and
    // because buffered bytes may fail only then. The caller's stream is flushed but left open.
    written = (target == out ? std::fflush(target) : std::fclose(target)) == 0 && written;
    if (!written) {
        std::fprintf(err, "zonewright map: cannot write the map to \"%s\"\n",
                     options.output_file.empty() ? "standard output" : options.output_file.c_str());
        return 2;
    }
    return 0;
}
