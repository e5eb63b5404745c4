#include "check/world_checks.h"

void check_world(const world_model& world, finding_list& findings) {
    world_index index(world);
    check_vnums(world, index, findings);
    check_resets(world, index, findings);
    check_exits(world, index, findings);
    check_placement(world, index, findings);
    check_list_values(world, findings);
}
