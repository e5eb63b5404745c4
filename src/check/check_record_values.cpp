// Values of one record that cannot all hold at once, and descriptions holding bytes that
// each player's client shows its own way (found as the area was collected, text_style.h).
#include <climits>

#include "check/world_checks.h"

namespace {

std::string object_text(const object_record& object) {
    return "object " + std::to_string(object.vnum);
}

// The item types of the value forms whose values must keep an order: the charged ones
// (maximum charges, then current), the drink container (maximum units, then current) and
// the weapons (minimum damage, then maximum).
void check_value_order(const area_model& area, const object_record& object,
                       finding_list& findings) {
    struct ordered_values {
        int low, high;  // counted from 0
        const char* wording;
    };
    ordered_values order{0, 0, nullptr};
    switch (object.item_type) {
        case 3:
        case 4:
        case 7:
        case 29:
        case 33:
            order = {2, 1, "current charges %l above its maximum charges %h"};
            break;
        case 17:
            order = {1, 0, "current drink units %l above its maximum drink units %h"};
            break;
        case 5:
        case 6:
            order = {1, 2, "minimum damage %l above its maximum damage %h"};
            break;
        default:
            return;
    }
    int low = object.values[order.low], high = object.values[order.high];
    if (low <= high) return;
    std::string text = order.wording;
    text.replace(text.find("%l"), 2, std::to_string(low));
    text.replace(text.find("%h"), 2, std::to_string(high));
    report(findings, area, object.values_line, severity::warning, "value-out-of-range",
           object_text(object) + " has " + text, {object.vnum});
}

void check_weight_and_cost(const area_model& area, const object_record& object,
                           finding_list& findings) {
    if (object.weight < 0)
        report(
            findings, area, object.weight_line, severity::warning, "value-out-of-range",
            object_text(object) + " weighs " + std::to_string(object.weight) + ": a weight below 0",
            {object.vnum});
    // The server keeps the cost in a signed number.
    if (object.cost > static_cast<uint32_t>(INT_MAX))
        report(findings, area, object.weight_line, severity::warning, "value-out-of-range",
               object_text(object) + " costs " + std::to_string(object.cost) +
                   ", which the server reads as a cost below 0",
               {object.vnum});
}

void note_text_fault(const area_model& area, const text_fault& fault, const std::string& whose,
                     int16_t vnum, finding_list& findings) {
    if (fault.line == 0) return;
    report(findings, area, fault.line, severity::note, "description-style",
           "the " + whose + " has " + fault.what + " in this line", {vnum});
}

}  // namespace

void check_record_values(const world_model& world, finding_list& findings) {
    for (const area_model& area : world.areas) {
        for (const object_record& object : area.objects) {
            check_value_order(area, object, findings);
            check_weight_and_cost(area, object, findings);
            note_text_fault(area, object.long_description_fault,
                            "long description of " + object_text(object), object.vnum, findings);
        }
        for (const room_record& room : area.rooms)
            note_text_fault(area, room.description_fault,
                            "description of room " + std::to_string(room.vnum), room.vnum,
                            findings);
    }
}
