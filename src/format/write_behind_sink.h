// Writing a file on a thread of its own, so that the next bufferful of an area is put
// together while the last one goes to the file.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "format/area_output.h"

// Writes each bufferful to an open file descriptor as a descriptor_sink does, behind the
// caller: a take hands the bytes to the writing thread and returns at once, once the
// bufferful before it is written. Where no thread can be started (memory has run out),
// the bytes are written before take returns.
class write_behind_sink : public output_sink {
public:
    explicit write_behind_sink(int fd) : file_(fd) {}
    // Settles first: the file is never left with a thread still writing to it.
    ~write_behind_sink();
    write_behind_sink(const write_behind_sink&) = delete;
    write_behind_sink& operator=(const write_behind_sink&) = delete;

    bool take(const char* bytes, size_t size) override;
    bool holds_bytes() const override { return true; }
    bool settle() override;

private:
    void write_what_is_handed();

    descriptor_sink file_;
    std::thread writer_;
    std::mutex lock_;
    std::condition_variable changed_;
    // The bufferful handed over and not yet written (null when none is).
    const char* pending_ = nullptr;
    size_t pending_size_ = 0;
    bool failed_ = false;
    bool ending_ = false;
};
