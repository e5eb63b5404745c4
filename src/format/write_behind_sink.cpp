/*
 * Passes one bufferful at a time from the caller to a writing thread. pending_ is the hand-over
 * slot: the caller fills it when it is null, the thread writes the bytes and then clears it, and
 * both wait on changed_ under lock_. Only the pointer is passed, so the caller must leave the
 * bytes unchanged until a later take or settle returns.
 */
#include "format/write_behind_sink.h"

#include <exception>

write_behind_sink::~write_behind_sink() {
    settle();
    if (!writer_.joinable()) return;
    {
        std::lock_guard<std::mutex> held(lock_);
        ending_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

// Once the thread runs, true means only that the bytes were handed over; a failed write shows in
// the next take or settle.
bool write_behind_sink::take(const char* bytes, size_t size) {
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [&] { return pending_ == nullptr; });
    if (failed_) return false;
    if (!writer_.joinable()) {
        try {
            writer_ = std::thread([this] { write_what_is_handed(); });
        } catch (const std::exception&) {  // no thread, or no memory for one
            failed_ = !file_.take(bytes, size);
            return !failed_;
        }
    }
    pending_ = bytes;
    pending_size_ = size;
    held.unlock();
    changed_.notify_all();
    return true;
}

bool write_behind_sink::settle() {
    std::unique_lock<std::mutex> held(lock_);
    changed_.wait(held, [&] { return pending_ == nullptr; });
    return !failed_;
}

void write_behind_sink::write_what_is_handed() {
    std::unique_lock<std::mutex> held(lock_);
    for (;;) {
        changed_.wait(held, [&] { return pending_ != nullptr || ending_; });
        if (!pending_) return;
        const char* bytes = pending_;
        const size_t size = pending_size_;
        // pending_ stays set while the lock is off, so no take or settle gets past its wait and
        // touches file_ meanwhile.
        held.unlock();
        const bool written = file_.take(bytes, size);
        held.lock();
        failed_ = failed_ || !written;
        pending_ = nullptr;
        changed_.notify_all();
    }
}
