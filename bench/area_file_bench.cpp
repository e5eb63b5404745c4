// Reads, sorts and writes generated areas of 1, 2 and 4 times the base size, each written
// with LF and with CR LF line ends, and prints, per run, the bytes, the time of each phase,
// the throughput and the peak memory. Each run is a child process of its own so that its
// peak memory is its own. Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target area_file_bench && build-bench/bench/area_file_bench
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "area_generator.h"
#include "bench_reading.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/memory_console.h"

namespace {

long peak_kilobytes() {
    rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void run_size(int scale, bool crlf, const char* folder) {
    memory_console con;
    long baseline_kb = peak_kilobytes();
    area_class area;
    double read_time = seconds_to_read(area, generate_area_file(scale));

    auto start = std::chrono::steady_clock::now();
    arrange_read_area(area);
    double sort_time = seconds_since(start);
    area.crlf_line_ends = crlf;

    std::string target = std::string(folder) + "/BENCH.ARE";
    start = std::chrono::steady_clock::now();
    if (write_area_file_quietly(area, target.c_str())) std::exit(3);
    double write_time = seconds_since(start);

    FILE* written = std::fopen(target.c_str(), "rb");
    std::fseek(written, 0, SEEK_END);
    long size = std::ftell(written);
    std::fclose(written);
    std::remove(target.c_str());

    double total = read_time + sort_time + write_time;
    long peak_kb = peak_kilobytes();
    std::printf("%3dx %-4s %11ld %9.3f %9.3f %9.3f %9.3f %9.1f %10.1f %9.2f\n", scale,
                crlf ? "crlf" : "lf", size, read_time, sort_time, write_time, total,
                size / total / 1e6, peak_kb / 1024.0,
                (peak_kb - baseline_kb) * 1024.0 / static_cast<double>(size));
    std::fflush(stdout);
}

}  // namespace

int main() {
    char folder[] = "/tmp/zonewright-bench-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    std::printf("%9s %11s %9s %9s %9s %9s %9s %10s %9s\n", "size", "bytes", "read s", "sort s",
                "write s", "total s", "MB/s", "peak MB", "peak/file");
    std::fflush(stdout);
    int status = 0;
    for (int scale : {1, 2, 4}) {
        for (bool crlf : {false, true}) {
            pid_t child = ::fork();
            if (child == 0) {
                run_size(scale, crlf, folder);
                std::_Exit(0);
            }
            int child_status = 0;
            ::waitpid(child, &child_status, 0);
            if (!WIFEXITED(child_status) || WEXITSTATUS(child_status) != 0) status = 1;
        }
    }
    ::rmdir(folder);
    return status;
}
