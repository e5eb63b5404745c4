#include "check/world_checks.h"

#include "check/held_back.h"

void check_world(const world_model& world, finding_list& findings) {
    world_index index(world);
    finding_list found;
    check_vnums(world, index, found);
    check_resets(world, index, found);
    check_exits(world, index, found);
    check_placement(world, index, found);
    check_record_values(world, found);
    check_list_values(world, found);
    add_unless_held_back(world, found, findings);
}
