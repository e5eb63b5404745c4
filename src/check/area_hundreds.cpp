/*
 * Counts records per hundred, then widens a range from the area number.
 */
#include "check/area_hundreds.h"

#include <map>

namespace {

template <class record>
void count_hundreds(const std::vector<record>& records, std::map<int, int>& counts) {
    for (const record& item : records) ++counts[item.vnum / 100];
}

}  // namespace

own_hundreds hundreds_of(const area_model& area) {
    std::map<int, int> counts;
    count_hundreds(area.mobiles, counts);
    count_hundreds(area.objects, counts);
    count_hundreds(area.rooms, counts);
    // Area 30 with records 3105 and 3300 gives 30 to 31: 30 counts even without records, and the
    // empty 32 stops the run.
    own_hundreds own{area.area_number, area.area_number};
    while (counts.count(own.low - 1)) --own.low;
    while (counts.count(own.high + 1)) ++own.high;
    return own;
}
