// Checks generated worlds of 200 and 400 areas with "zonewright check", with one job and
// with a job per core, and prints, per world and count of jobs, its size, the best of five
// runs, the throughput and the count of findings; then how much faster all cores are, and
// how the time grows with twice the world. Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target check_bench && build-bench/bench/check_bench
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

double check_once(const fs::path& folder, const std::string& lists, const std::string& jobs,
                  std::string* summary) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    auto start = std::chrono::steady_clock::now();
    run_check_command({"--jobs", jobs, "--lists", lists, folder.string()}, out, stderr);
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
    const std::string cores = std::to_string(std::thread::hardware_concurrency());
    double load_average[3] = {};
    ::getloadavg(load_average, 3);
    std::printf("%s cores, load average %.2f\n", cores.c_str(), load_average[0]);
    std::printf("%-8s %6s %10s %10s %10s  %s\n", "areas", "jobs", "MB", "best s", "MB/s",
                "summary");
    double best_of[2][2] = {};  // [world][one job, all cores]
    for (int world = 0; world < 2; ++world) {
        const int areas = world == 0 ? 200 : 400;
        fs::path folder = root / std::to_string(areas);
        double megabytes = write_world(folder, areas) / 1e6;
        for (int all_cores = 0; all_cores < 2; ++all_cores) {
            const std::string jobs = all_cores ? cores : "1";
            double best = 1e9;
            std::string summary;
            for (int run = 0; run < 5; ++run)
                best = std::min(best, check_once(folder, lists, jobs, &summary));
            best_of[world][all_cores] = best;
            std::printf("%-8d %6s %10.1f %10.3f %10.1f  %s", areas, jobs.c_str(), megabytes, best,
                        megabytes / best, summary.c_str());
        }
    }
    std::printf("200 areas: %.2f times faster on all cores than on one\n",
                best_of[0][0] / best_of[0][1]);
    std::printf("twice the world: %.2f times the time on one job, %.2f on all cores\n",
                best_of[1][0] / best_of[0][0], best_of[1][1] / best_of[0][1]);
    fs::remove_all(root);
    return 0;
}
