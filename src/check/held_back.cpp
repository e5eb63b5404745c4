#include "check/held_back.h"

#include <cstring>
#include <iterator>
#include <map>

#include "check/area_hundreds.h"
#include "check/finding_words.h"

namespace {

// What these say of a vnum, that no area has it, that its exits or door resets are not all
// there or that nothing uses it, the unread part of a file numbered in its hundreds may
// belie.
const char* const whole_world_codes[] = {
    "reset-missing-mobile",   "reset-missing-object", "reset-missing-room", "shop-keeper-missing",
    "special-mobile-missing", "exit-missing-room",    "key-missing",        "entry-record-missing",
    "door-one-side",          "door-reset-no-exit",   "door-reset-no-door", "door-reset-mismatch",
    "mobile-not-placed",      "object-not-placed",    "room-unreachable",   "key-never-loaded",
    "container-not-placed",
};

bool rests_on_whole_world(const std::string& code) {
    for (const char* listed : whole_world_codes)
        if (code == listed) return true;
    return false;
}

// The first area not read whole that may belie the finding, or null.
const area_model* unread_home(const std::vector<const area_model*>& unread, const finding& item) {
    if (!rests_on_whole_world(item.code)) return nullptr;
    for (const area_model* area : unread) {
        if (!area->numbered) return area;
        own_hundreds own = hundreds_of(*area);
        for (int vnum : item.vnums)
            if (own.holds(static_cast<int16_t>(vnum))) return area;
    }
    return nullptr;
}

}  // namespace

void add_unless_held_back(const world_model& world, const finding_list& found,
                          finding_list& findings) {
    std::vector<const area_model*> unread;
    for (const area_model& area : world.areas)
        if (!area.read_whole) unread.push_back(&area);
    std::map<const area_model*, int> held;
    for (size_t i = 0; i < found.items().size(); ++i) {
        const finding& item = found.items()[i];
        if (const area_model* home = unread_home(unread, item))
            ++held[home];
        else
            findings.add(item, found.related(i));
    }
    for (const area_model* area : unread) {
        auto count = held.find(area);
        if (count == held.end()) continue;
        bool one = count->second == 1;
        report(findings, *area, 0, severity::note, "held-back",
               std::to_string(count->second) + (one ? " finding" : " findings") +
                   " held back: " + (one ? "it names" : "they name") +
                   " vnums that this file may define in the part that could not be read",
               {});
    }
}
