// How long the large pick lists take to open: the "Load an Area" file list over a folder of
// 2,000 area files, the room picker over an area of 5,000 rooms (opened on its last room,
// so the page has to be brought down to it), and the mobile list screen over 5,000 mobiles
// (which sorts the list each time it is shown; each opening starts from the mobiles in
// reverse order, as a fresh read leaves them). Each list is opened and closed with Esc a
// number of times on the in-memory console; the mean and the slowest opening are printed.
// Then the find over the generated area of scale 1 (about 6 MB): the results list of a
// vnum with many references, of a text in every room, and of a text found nowhere (the
// whole area searched for nothing).
// Last, the jump: digits typed in the mobile list of 5,000 mobiles, each key timed from when
// it is read to when the next is asked for (the highlight moved and the page drawn).
// Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target pick_list_bench && build-bench/bench/pick_list_bench
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "area_generator.h"
#include "base/owned_string.h"
#include "bench_reading.h"
#include "editors/find_screen.h"
#include "editors/record_list_screens.h"
#include "menus/load_area.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/mob_class.h"
#include "model/record_search.h"
#include "model/room_class.h"
#include "pickers/room_pickers.h"
#include "platform/memory_console.h"

namespace {

constexpr int area_files = 2000;
constexpr int rooms = 5000;
constexpr int mobiles = 5000;
constexpr int openings = 50;

// Opens the list `openings` times, each closed at once with Esc, and prints the timings.
// The preparation runs before each opening, outside the time taken.
void measure(const char* what, const std::function<void()>& open_list,
             const std::function<void()>& prepare = nullptr) {
    double total = 0, slowest = 0;
    for (int i = 0; i < openings; ++i) {
        if (prepare) prepare();
        memory_console con;
        con.key(key_escape);
        auto start = std::chrono::steady_clock::now();
        open_list();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        total += ms;
        slowest = std::max(slowest, ms);
    }
    std::printf("%-40s mean %8.3f ms   slowest %8.3f ms   (%d openings)\n", what, total / openings,
                slowest, openings);
}

// Types vnums whose lines lie all over the list, one digit at a time, and prints the time
// each digit took.
void measure_jump(const char* what, const std::function<void()>& open_list) {
    const char* const typed[] = {"4999", "1", "25", "3750", "5000", "12"};
    double total = 0, slowest = 0;
    int keys = 0;
    for (int i = 0; i < openings; ++i) {
        memory_console con;
        std::chrono::steady_clock::time_point start;
        const auto stamp = [&start] { start = std::chrono::steady_clock::now(); };
        const auto took = [&] {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            total += ms;
            slowest = std::max(slowest, ms);
            ++keys;
        };
        for (const char* digits : typed) {
            // Backspaces take the digits of the vnum before back, so each starts afresh.
            for (int left = 0; left < 5; ++left) con.key(key_backspace);
            for (const char* digit = digits; *digit; ++digit) {
                con.then(stamp);
                con.key(*digit);
                con.then(took);
            }
        }
        con.key(key_escape);
        open_list();
    }
    std::printf("%-40s mean %8.3f ms   slowest %8.3f ms   (%d keys)\n", what, total / keys, slowest,
                keys);
}

}  // namespace

int main() {
    char folder_template[] = "/tmp/pick_list_bench.XXXXXX";
    const char* folder = mkdtemp(folder_template);
    if (!folder) {
        std::perror("mkdtemp");
        return 1;
    }
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (int i = 0; i < area_files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "AREA%04d.ARE", i);
        std::ofstream(name) << "#$\n";
    }
    area_class area;
    measure("file list of 2,000 area files", [&] { load_area(area); });

    for (int v = rooms; v >= 1; --v) {
        room_class* room = new room_class(static_cast<int16_t>(v));
        room->title = copy_string("A room of the benchmark area");
    }
    measure("room picker over 5,000 rooms", [] { pick_room(rooms, true); });

    area.area_number = 1;
    for (int v = 1; v <= mobiles; ++v) {
        mob_class* mob = new mob_class(static_cast<int16_t>(v));
        mob->short_description = copy_string("a mobile of the benchmark area");
    }
    measure(
        "mobile list screen over 5,000 mobiles", [&] { mob_list_screen(area); },
        [] {
            mob_class* reversed = nullptr;
            while (mob_list) {
                mob_class* mob = mob_list;
                mob_list = mob->next;
                mob->next = reversed;
                reversed = mob;
            }
            mob_list = reversed;
        });

    measure_jump("digits jumping in the 5,000 mobiles", [&] { mob_list_screen(area); });

    area.clear();
    const std::string generated = generate_area_file(1);
    seconds_to_read(area, generated);
    arrange_read_area(area);
    std::printf("generated area of %zu bytes: ", generated.size());
    const std::vector<found_entry> vnum_results = find_records("250");
    const std::vector<found_entry> text_results = find_records("brackets");
    std::printf("%zu results for 250, %zu for \"brackets\"\n", vnum_results.size(),
                text_results.size());
    for (const char* query : {"250", "brackets", "dragon"}) {
        const std::string what = std::string("find \"") + query + "\" and its results list";
        measure(what.c_str(), [&area, query] {
            run_list_screen(found_list_descriptor(area, query, find_records(query)));
        });
    }

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
    return 0;
}
