// Checks generated worlds of 200 and 400 areas with "zonewright check" and prints, per
// world, its size, the best of five runs, the throughput and the count of findings. Twice
// the world should take at most a little over twice the time. Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target check_bench && build-bench/bench/check_bench
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_reading.h"
#include "check/check_command.h"
#include "world_generator.h"

namespace fs = std::filesystem;

namespace {

// Writes the world's files; returns their total size in bytes.
size_t write_world(const fs::path& folder, int areas) {
    fs::create_directories(folder);
    size_t bytes = 0;
    for (int i = 0; i < areas; ++i) {
        std::string text = generate_world_area(i, areas);
        char name[32];
        std::snprintf(name, sizeof name, "ROAD%03d.ARE", i);
        std::ofstream(folder / name, std::ios::binary) << text;
        bytes += text.size();
    }
    return bytes;
}

double check_once(const fs::path& folder, const std::string& lists, std::string* summary) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    auto start = std::chrono::steady_clock::now();
    run_check_command({"--lists", lists, folder.string()}, out, stderr);
    double seconds = seconds_since(start);
    std::fclose(out);
    std::string report(buffer, size);
    std::free(buffer);
    *summary = report.substr(report.rfind('\n', report.size() - 2) + 1);
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    std::string lists = argc > 1 ? argv[1] : std::string(ZW_SOURCE_DIR) + "/data";
    char pattern[] = "/tmp/zonewright-check-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    fs::path root(pattern);
    std::printf("%-8s %10s %10s %10s  %s\n", "areas", "MB", "best s", "MB/s", "summary");
    for (int areas : {200, 400}) {
        fs::path folder = root / std::to_string(areas);
        double megabytes = write_world(folder, areas) / 1e6;
        double best = 1e9;
        std::string summary;
        for (int run = 0; run < 5; ++run)
            best = std::min(best, check_once(folder, lists, &summary));
        std::printf("%-8d %10.1f %10.3f %10.1f  %s", areas, megabytes, best, megabytes / best,
                    summary.c_str());
    }
    fs::remove_all(root);
    return 0;
}
