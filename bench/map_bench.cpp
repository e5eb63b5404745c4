// "zonewright map" on the generated area of 8,000 rooms: as generated (a corridor north to
// south, both ways), and tangled (east, west and up exits added to rooms far away, so the
// grid fills with rooms moved off their cells and levels). For each, the whole command
// (reading, layout, drawing, writing) as SVG and as text, best of five, and the layout
// alone. The goal: under a second.
// Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target map_bench && build-bench/bench/map_bench
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "area_generator.h"
#include "bench_reading.h"
#include "map/area_layout.h"
#include "map/map_command.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "model/room_class.h"

namespace fs = std::filesystem;

namespace {

double best_of_five(const std::vector<std::string>& arguments) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        int status = run_map_command(arguments, stdout, stderr);
        best = std::min(best, seconds_since(start));
        if (status != 0) std::exit(3);
    }
    return best;
}

// Exits east and west (and for every tenth room up) to rooms far along the corridor.
void tangle(area_class& area) {
    const int rooms = 8000;
    for (room_class* room = room_list; room; room = room->next) {
        int v = room->vnum;
        room->exits[1].to_room = (int16_t)((v * 37) % rooms + 1);
        room->exits[3].to_room = (int16_t)((v * 53) % rooms + 1);
        if (v % 10 == 0) room->exits[4].to_room = (int16_t)((v * 101) % rooms + 1);
    }
    area.crlf_line_ends = false;
}

bool measure(const char* name, const fs::path& folder, bool tangled) {
    std::string area_file = (folder / "BENCH.ARE").string();
    area_class area;
    seconds_to_read(area, generate_area_file(1));
    arrange_read_area(area);
    if (tangled) tangle(area);
    if (write_area_file_quietly(area, area_file.c_str())) std::exit(3);
    auto start = std::chrono::steady_clock::now();
    area_map map = lay_out_area(room_list);
    double layout = seconds_since(start);
    size_t moved = std::count_if(map.nodes.begin(), map.nodes.end(),
                                 [](const map_node& node) { return node.moved; });
    area.clear();

    std::string svg = (folder / "map.svg").string(), plain = (folder / "map.txt").string();
    double svg_seconds = best_of_five({area_file, "-o", svg});
    double text_seconds = best_of_five({"--format=text", area_file, "-o", plain});
    std::printf("%s: %zu cells, %zu panels, %zu links, %zu moved off their cell\n", name,
                map.nodes.size(), map.panels.size(), map.links.size(), moved);
    std::printf("  %-34s %8.3f s\n", "layout alone", layout);
    std::printf("  %-34s %8.3f s  (%.1f MB)\n", "zonewright map (svg), best of 5", svg_seconds,
                fs::file_size(svg) / 1e6);
    std::printf("  %-34s %8.3f s  (%.1f MB)\n", "zonewright map --format=text", text_seconds,
                fs::file_size(plain) / 1e6);
    return svg_seconds < 1.0 && text_seconds < 1.0;
}

}  // namespace

int main() {
    char pattern[] = "/tmp/zonewright-map-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    fs::path folder(pattern);
    bool fast = measure("8,000 rooms as generated", folder, false);
    fast = measure("8,000 rooms tangled", folder, true) && fast;
    fs::remove_all(folder);
    return fast ? 0 : 1;
}
