// Lists that grow long: reading (and writing) one object with 100,000 extra descriptions,
// and "rcreate" in an area of 30,000 rooms, where each new room needs a free vnum. Build
// and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target long_lists_bench && build-bench/bench/long_lists_bench
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_reading.h"
#include "model/area_class.h"
#include "model/area_writer.h"
#include "model/room_class.h"
#include "platform/memory_console.h"
#include "walk/text_buffer.h"
#include "walk/walk_building.h"

namespace {

constexpr int extra_descriptions = 100000;
constexpr int rooms = 30000;
constexpr int rcreates = 200;

void one_object_with_many_extra_descriptions() {
    std::string bytes = "#OBJECTS\n#100\nchest~\na chest~\nA chest.~\n~\n15 0 1\n0 0 0 0\n1 1 0\n";
    for (int i = 0; i < extra_descriptions; ++i)
        bytes += "E\nlid" + std::to_string(i) + "~\nCarved.\n~\n";
    bytes += "#0\n#$\n";
    area_class area;
    double read_time = seconds_to_read(area, std::move(bytes));
    auto start = std::chrono::steady_clock::now();
    area_file_bytes(area);
    std::printf("%d extra descriptions on one object: read %.3f s, write %.3f s\n",
                extra_descriptions, read_time, seconds_since(start));
}

void rcreate_among_many_rooms() {
    area_class area;
    area.area_number = 1;
    for (int vnum = 100; vnum < 100 + rooms; ++vnum) new room_class(static_cast<int16_t>(vnum));
    room_class* here = room_list;
    double slowest = 0;
    auto all = std::chrono::steady_clock::now();
    for (int i = 0; i < rcreates; ++i) {
        std::strcpy(text_buffer, "north");
        auto start = std::chrono::steady_clock::now();
        walk_rcreate(area, here);
        double taken = seconds_since(start);
        if (taken > slowest) slowest = taken;
    }
    double mean_ms = seconds_since(all) / rcreates * 1000;
    std::printf("rcreate among %d rooms: mean %.3f ms, slowest %.3f ms (%d rcreates)\n", rooms,
                mean_ms, slowest * 1000, rcreates);
}

}  // namespace

int main() {
    memory_console con;
    one_object_with_many_extra_descriptions();
    rcreate_among_many_rooms();
    return 0;
}
