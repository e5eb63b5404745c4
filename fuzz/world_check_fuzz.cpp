// The world-checker fuzz target: the input, cut at every zero byte into up to four area
// files, is read and checked as one world. Besides crashes, leaks and undefined behaviour it
// checks that the JSON report is valid JSON with one object per finding, that every finding
// has a code and a line not below 0, and that the reader's lists are empty afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/check/json_reader.h"
#include "check/area_loading.h"
#include "check/check_report.h"
#include "check/sarif_report.h"
#include "check/world_checks.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/memory_console.h"

namespace {

std::vector<std::string> area_files(const uint8_t* data, size_t size) {
    std::vector<std::string> files(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && files.size() < 4)
            files.emplace_back();
        else
            files.back() += static_cast<char>(data[i]);
    }
    return files;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_console con;
    finding_list findings;
    world_model world;
    std::vector<std::string> files = area_files(data, size);
    for (size_t i = 0; i < files.size(); ++i)
        world.areas.push_back(read_area_model("AREA" + std::to_string(i) + ".ARE",
                                              static_cast<int>(i), files[i], findings));
    require(!mob_list && !obj_list && !room_list && !mob_reset_list && !door_reset_list);
    check_world(world, findings);
    findings.sort();
    for (const finding& item : findings.items()) require(!item.code.empty() && item.line >= 0);
    json_value report = parse_json(json_report(findings, static_cast<int>(files.size())));
    require(report.members.at("findings").items.size() == findings.items().size());
    require(parse_json(sarif_report(findings)).members.at("runs").items.size() == 1);
    std::string text = text_report(findings);
    require(text.find('\x1b') == std::string::npos);
    return 0;
}
