// Loading a generated area beside the durable floor of its bytes, then reading, sorting and
// writing areas of 1, 2 and 4 times the base size, with LF and with CR LF line ends.
//
// The table of a load is measured side by side in one run on the load benchmark's area
// (load_benchmark_area, about 6.2 MB, a file on disk):
// the floor (one read, one write and an fsync of the same bytes, in plain system calls),
// a whole load as "Load an Area" does it (read, parse, sort, the .QBK written and synced),
// and each stage of the load on its own. Every figure is the minimum and the median of
// several repetitions. Peak memory is measured in a child process of its own, with the
// area loaded. Build and run:
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_BENCHMARKS=ON
//   cmake --build build-bench --target area_file_bench && build-bench/bench/area_file_bench
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "area_generator.h"
#include "bench_reading.h"
#include "format/area_output.h"
#include "format/write_behind_sink.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "platform/memory_console.h"
#include "platform/text_file.h"

namespace {

constexpr int repetitions = 9;

using clock_type = std::chrono::steady_clock;

long peak_kilobytes() {
    rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

[[noreturn]] void fail(const char* what) {
    std::perror(what);
    std::exit(3);
}

void write_file(const std::string& path, const std::string& bytes) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0)
        fail(path.c_str());
}

// The durable floor: the file read with one read sized from fstat, the same bytes written
// to a new file with one write, and synced.
double seconds_of_floor(const std::string& source, const std::string& target) {
    auto start = clock_type::now();
    int in = ::open(source.c_str(), O_RDONLY);
    struct stat st;
    if (in < 0 || ::fstat(in, &st) != 0) fail("floor: open");
    std::unique_ptr<char[]> bytes(new char[st.st_size]);
    if (::read(in, bytes.get(), st.st_size) != st.st_size) fail("floor: read");
    ::close(in);
    int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || ::write(out, bytes.get(), st.st_size) != st.st_size || ::fsync(out) != 0 ||
        ::close(out) != 0)
        fail("floor: write");
    double seconds = seconds_since(start);
    ::unlink(target.c_str());
    return seconds;
}

// The file opened and read whole, as loading does; a benchmark without it cannot go on.
std::unique_ptr<text_file> open_file(const std::string& path) {
    std::unique_ptr<text_file> file = text_file::open(path);
    if (!file) fail("load: open");
    return file;
}

// The file read into the area, its bytes let go afterwards.
void read_whole_file(area_class& area, const std::string& source) {
    std::unique_ptr<text_file> file = open_file(source);
    read_context in(*file);
    read_area_file(area, &in);
}

// A whole load, as "Load an Area" does it: read, parse, sort and the .QBK.
double seconds_of_load(const std::string& source, const std::string& backup) {
    area_class area;
    auto start = clock_type::now();
    read_whole_file(area, source);
    arrange_read_area(area);
    if (write_area_file_quietly(area, backup.c_str())) fail("load: .QBK");
    double seconds = seconds_since(start);
    ::unlink(backup.c_str());
    return seconds;
}

enum stage { read_stage, parse_stage, sort_stage, write_stage, fsync_stage, stage_count };
const char* const stage_names[stage_count] = {"read", "parse", "sort", "write", "fsync"};

struct stage_times {
    double seconds[stage_count];
};

// The same load with each stage timed on its own; the writing goes to an open file, so that
// the writing and the fsync can be told apart.
stage_times seconds_of_stages(const std::string& source, const std::string& backup) {
    stage_times times{};
    area_class area;
    auto start = clock_type::now();
    std::unique_ptr<text_file> file = open_file(source);
    times.seconds[read_stage] = seconds_since(start);

    start = clock_type::now();
    {
        read_context in(*file);
        read_area_file(area, &in);
    }
    times.seconds[parse_stage] = seconds_since(start);
    file.reset();

    start = clock_type::now();
    arrange_read_area(area);
    times.seconds[sort_stage] = seconds_since(start);

    int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) fail("stages: open");
    start = clock_type::now();
    {
        write_behind_sink sink(fd);  // as the save writes
        static char buffer[1 << 20];  // the size of the save's own
        area_output out(sink, buffer, sizeof buffer, area.crlf_line_ends);
        write_area_blocks(area, out);
        if (!out.finish()) fail("stages: write");
    }
    times.seconds[write_stage] = seconds_since(start);

    start = clock_type::now();
    if (::fsync(fd) != 0) fail("stages: fsync");
    times.seconds[fsync_stage] = seconds_since(start);
    ::close(fd);
    ::unlink(backup.c_str());
    return times;
}

struct summary {
    double minimum;
    double median;
};

summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2]};
}

void print_row(const char* what, summary s, double megabytes) {
    std::printf("%-12s %9.2f %9.2f %9.0f\n", what, s.minimum * 1e3, s.median * 1e3,
                megabytes / s.median);
}

// The high-water mark of this process's resident memory since its last exec, in kilobytes
// (ru_maxrss would carry over the peak of the process before the exec).
long peak_kilobytes_since_exec() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) fail("/proc/self/status");
    char line[256];
    long kilobytes = -1;
    while (kilobytes < 0 && std::fgets(line, sizeof line, status))
        std::sscanf(line, "VmHWM: %ld kB", &kilobytes);
    std::fclose(status);
    return kilobytes;
}

// Peak memory of a process that only loads the area (read, parse, sort): this program run
// again with "--load-peak", so that nothing this run allocated counts.
void load_and_print_peak_memory(const char* source) {
    long baseline_kb = peak_kilobytes_since_exec();
    struct stat st;
    if (::stat(source, &st) != 0) fail(source);
    const long file_bytes = static_cast<long>(st.st_size);
    area_class area;
    read_whole_file(area, source);
    arrange_read_area(area);
    long peak_kb = peak_kilobytes_since_exec();
    std::printf("peak memory with the area loaded: %.1f MB beyond the start, %.2f x the file\n",
                (peak_kb - baseline_kb) / 1024.0,
                (peak_kb - baseline_kb) * 1024.0 / static_cast<double>(file_bytes));
}

void print_peak_memory(const std::string& source) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        ::execl("/proc/self/exe", "area_file_bench", "--load-peak", source.c_str(), nullptr);
        std::_Exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(3);
}

void side_by_side(const char* folder) {
    const std::string source = std::string(folder) + "/BASE.ARE";
    const std::string target = std::string(folder) + "/COPY.ARE";
    const std::string backup = std::string(folder) + "/BASE.QBK";
    long file_bytes;
    {
        std::string bytes = generate_area_file(load_benchmark_area);
        file_bytes = static_cast<long>(bytes.size());
        write_file(source, bytes);
    }
    const double megabytes = file_bytes / 1e6;
    std::vector<double> floor, load, stages[stage_count];
    for (int i = 0; i < repetitions; ++i) {
        floor.push_back(seconds_of_floor(source, target));
        load.push_back(seconds_of_load(source, backup));
        stage_times times = seconds_of_stages(source, backup);
        for (int s = 0; s < stage_count; ++s) stages[s].push_back(times.seconds[s]);
    }
    long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    double load_average[3] = {};
    ::getloadavg(load_average, 3);
    std::printf("load benchmark area: %ld bytes, %d repetitions, %ld cores, load average %.2f\n\n",
                file_bytes, repetitions, cores, load_average[0]);
    std::printf("%-12s %9s %9s %9s\n", "", "min ms", "median ms", "MB/s");
    summary floor_summary = summarise(floor), load_summary = summarise(load);
    print_row("floor", floor_summary, megabytes);
    print_row("whole load", load_summary, megabytes);
    for (int s = 0; s < stage_count; ++s)
        print_row(stage_names[s], summarise(stages[s]), megabytes);
    std::printf("whole load / floor: %.2f (median), %.2f (min)\n",
                load_summary.median / floor_summary.median,
                load_summary.minimum / floor_summary.minimum);
    std::fflush(stdout);
    print_peak_memory(source);
    ::unlink(source.c_str());
}

void run_size(int scale, bool crlf, const char* folder) {
    long baseline_kb = peak_kilobytes();
    area_class area;
    double read_time = seconds_to_read(area, generate_area_file(scale));

    auto start = clock_type::now();
    arrange_read_area(area);
    double sort_time = seconds_since(start);
    area.crlf_line_ends = crlf;

    std::string target = std::string(folder) + "/BENCH.ARE";
    start = clock_type::now();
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

int main(int argc, char** argv) {
    memory_console con;
    if (argc == 3 && std::string(argv[1]) == "--load-peak") {
        load_and_print_peak_memory(argv[2]);
        return 0;
    }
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
    std::printf("\n");
    side_by_side(folder);
    ::rmdir(folder);
    return status;
}
