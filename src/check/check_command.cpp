/*
 * Runs one check from its arguments to its exit status. The options, the list folder and the
 * baseline are looked at first, so a mistake in them ends the run before the world is read. The
 * world is then read and checked into one finding list, which is narrowed to one file if asked,
 * sorted, written out as a baseline if asked, stripped of what the baseline read earlier lets
 * pass, and reported.
 */
#include "check/check_command.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <thread>

#include "check/baseline.h"
#include "check/check_options.h"
#include "check/check_report.h"
#include "check/safe_text.h"
#include "check/sarif_report.h"
#include "check/world_checks.h"
#include "check/world_reading.h"
#include "platform/files.h"

bool is_check_command(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], "check") == 0;
}

namespace {

// Keeps the findings in the file alone (the same file however the path names it).
finding_list findings_in_file(const finding_list& findings, const std::string& file) {
    std::error_code error;
    // A path that cannot be resolved is compared as it was written. Each call sets error afresh,
    // so one failure does not spill over to the next path.
    auto key = [&error](const std::string& path) {
        std::string canonical = std::filesystem::weakly_canonical(path, error).string();
        return error ? path : canonical;
    };
    std::string wanted = key(file);
    return findings.kept([&](const finding& item) { return key(item.file) == wanted; });
}

void usage_error(FILE* err, const std::string& message) {
    std::fprintf(err, "zonewright check: %s\n", terminal_text(message).c_str());
}

}  // namespace

int run_check_command(const std::vector<std::string>& arguments, FILE* out, FILE* err) {
    check_options options;
    std::string error;
    if (!parse_check_options(arguments, &options, &error)) {
        usage_error(err, error);
        std::fputs("Try \"zonewright check --help\".\n", err);
        return 2;
    }
    if (options.help) {
        std::fputs(check_help_text().c_str(), out);
        return 0;
    }
    if (!options.lists_folder.empty() && kind_of_path(options.lists_folder) != path_kind::folder) {
        usage_error(err, "the list folder \"" + options.lists_folder + "\" is not a folder");
        return 2;
    }

    baseline kept;
    if (!options.baseline.empty() && !read_baseline(options.baseline, &kept, &error)) {
        usage_error(err, error);
        return 2;
    }
    // The option's ranges are parsed into a copy of the baseline's; the checks get this list, and
    // a newly written baseline records it.
    std::vector<vnum_range> builtin = kept.builtin_vnums;
    if (!options.builtin_vnums.empty() && !parse_vnum_ranges(options.builtin_vnums, &builtin)) {
        usage_error(err, "--builtin-vnums takes vnums and ranges, as 1-99,1200");
        return 2;
    }

    auto start = std::chrono::steady_clock::now();
    finding_list findings;
    // A count that is not positive gives way to the number of cores, a call that may return 0 when
    // the number is unknown.
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
    world_reading reading;
    // Every file is bounded in size, but a world of many may still not fit.
    try {
        reading = read_world(options.paths, options.lists_folder, jobs, findings);
        if (!reading.empty_folders.empty()) {
            for (const std::string& folder : reading.empty_folders)
                usage_error(err, "no area files in " + folder);
            return 2;
        }
        reading.world.builtin_vnums = builtin;
        check_world(reading.world, findings, jobs);
        if (!options.only.empty()) findings = findings_in_file(findings, options.only);
        findings.sort();
    } catch (const std::bad_alloc&) {
        // A fixed text, since usage_error would have to build strings just when memory has run
        // out.
        std::fputs("zonewright check: out of memory: the world is too large to check\n", err);
        return 2;
    }
    if (!options.write_baseline.empty()) {
        std::ofstream written(options.write_baseline, std::ios::binary);
        // Written before the old baseline is applied, so the new file still lists what the old one
        // lets pass, also when both options name the same file.
        written << baseline_text(findings, builtin);
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // too.
        if (!written.flush()) {
            usage_error(err, "cannot write the baseline \"" + options.write_baseline + "\"");
            return 2;
        }
    }
    findings = without_baseline(findings, kept);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string summary = summary_line(findings, reading.files, seconds);
    switch (options.format) {
        case report_format::text:
            std::fputs(text_report(findings).c_str(), out);
            std::fputs(summary.c_str(), out);
            break;
        case report_format::json:
            std::fputs(json_report(findings, reading.files).c_str(), out);
            // The summary goes to err so that out holds nothing but the JSON document.
            std::fputs(summary.c_str(), err);
            break;
        case report_format::sarif:
            std::fputs(sarif_report(findings).c_str(), out);
            std::fputs(summary.c_str(), err);
            break;
    }
    std::fflush(out);

    // Tested once the report is out and ahead of the findings: an unreadable path gives 2 even
    // when there are errors to report.
    if (reading.unreadable) return 2;
    bool failed = findings.count(severity::error) > 0 ||
                  (options.strict && findings.count(severity::warning) > 0);
    return failed ? 1 : 0;
}
