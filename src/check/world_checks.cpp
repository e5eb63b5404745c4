#include "check/world_checks.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <thread>
#include <vector>

#include "check/held_back.h"

namespace {

using world_check = void (*)(const world_model&, const world_index&, finding_list&);

// The checks, in the order their findings are listed. Each only reads the world and its
// index, so they can run at the same time.
const world_check world_checks[] = {
    check_vnums,
    check_resets,
    check_exits,
    check_placement,
    [](const world_model& world, const world_index&, finding_list& found) {
        check_record_values(world, found);
    },
    [](const world_model& world, const world_index&, finding_list& found) {
        check_list_values(world, found);
    },
};
constexpr size_t check_count = std::size(world_checks);

}  // namespace

void check_world(const world_model& world, finding_list& findings, int jobs) {
    const world_index index(world);
    finding_list found[check_count];
    std::exception_ptr failures[check_count];
    auto run = [&](size_t check) {
        try {
            world_checks[check](world, index, found[check]);
        } catch (...) {
            failures[check] = std::current_exception();
        }
    };
    // The first check runs here, and the ones from `started` on when no thread took them;
    // never more threads than jobs.
    std::vector<std::thread> others;
    size_t started = 1;
    try {
        for (; started < check_count && started < static_cast<size_t>(std::max(jobs, 1));
             ++started)
            others.emplace_back(run, started);
    } catch (const std::exception&) {
        // No thread, or no memory for one: the rest run here.
    }
    run(0);
    for (size_t check = started; check < check_count; ++check) run(check);
    for (std::thread& other : others) other.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    finding_list all;
    for (finding_list& list : found) all.take_all(list);
    add_unless_held_back(world, all, findings);
}
