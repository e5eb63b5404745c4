#include "check/check_command.h"

#include <chrono>
#include <cstring>
#include <new>
#include <thread>

#include "check/check_options.h"
#include "check/check_report.h"
#include "check/world_checks.h"
#include "check/world_reading.h"
#include "platform/files.h"

bool is_check_command(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], "check") == 0;
}

int run_check_command(const std::vector<std::string>& arguments, FILE* out, FILE* err) {
    check_options options;
    std::string error;
    if (!parse_check_options(arguments, &options, &error)) {
        std::fprintf(err, "zonewright check: %s\nTry \"zonewright check --help\".\n",
                     error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(check_help_text, out);
        return 0;
    }
    if (!options.lists_folder.empty() && kind_of_path(options.lists_folder) != path_kind::folder) {
        std::fprintf(err, "zonewright check: the list folder \"%s\" is not a folder\n",
                     options.lists_folder.c_str());
        return 2;
    }

    auto start = std::chrono::steady_clock::now();
    finding_list findings;
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
    world_reading reading;
    // Every file is bounded in size, but a world of many may still not fit.
    try {
        reading = read_world(options.paths, options.lists_folder, jobs, findings);
        check_world(reading.world, findings);
        findings.sort();
    } catch (const std::bad_alloc&) {
        std::fputs("zonewright check: out of memory: the world is too large to check\n", err);
        return 2;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string summary = summary_line(findings, reading.files, seconds);
    if (options.json) {
        std::fputs(json_report(findings).c_str(), out);
        std::fputs(summary.c_str(), err);
    } else {
        std::fputs(text_report(findings).c_str(), out);
        std::fputs(summary.c_str(), out);
    }
    std::fflush(out);

    if (reading.unreadable) return 2;
    bool failed = findings.count(severity::error) > 0 ||
                  (options.strict && findings.count(severity::warning) > 0);
    return failed ? 1 : 0;
}
