// What undo costs on the generated 6 MB area: taking its image (done at the start and end of
// every action), comparing two images, recording a one-record step, and an undo and a redo
// (the area put back whole), with the memory the image and a step hold. Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target area_history_bench && build-bench/bench/area_history_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "area_generator.h"
#include "bench_reading.h"
#include "model/area_class.h"
#include "model/area_history.h"
#include "model/area_image.h"
#include "model/area_reader.h"
#include "model/mob_class.h"

namespace {

constexpr int repetitions = 9;

// Minimum and median of the runs, in milliseconds.
void report(const char* what, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(seconds_since(start) * 1000);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s min %7.2f ms  median %7.2f ms\n", what, times.front(),
                times[times.size() / 2]);
}

}  // namespace

int main() {
    const std::string bytes = generate_area_file(1);
    area_class area;
    seconds_to_read(area, bytes);
    arrange_read_area(area);
    std::printf("area of %.1f MB\n", bytes.size() / 1e6);

    area_image image = take_image(area);
    std::printf("%-44s %7.1f MB\n", "the image held by the history", image.byte_size() / 1e6);
    report("taking the image", [&] { image = take_image(area); });
    const area_image other = take_image(area);
    bool same = false;
    report("comparing two equal images", [&] { same = image == other; });
    if (!same) return 1;

    area_history history;
    history.start(area);
    int16_t level = 2;
    report("an action: image at start and end, a step", [&] {
        history.take_in(area);
        mob_list->next->level = level++;
        history.record(area, "edit of a mobile");
    });
    std::printf("%-44s %7.0f bytes\n", "one step of one mobile edited",
                static_cast<double>(history.step_bytes()) / history.undo_steps());
    report("an undo (the area put back whole)", [&] { history.undo(area); });
    report("a redo", [&] { history.redo(area); });
    return 0;
}
