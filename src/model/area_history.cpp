/*
 * Keeps undo and redo as differences between images of the area. current_ is the state the steps
 * meet at: done_ leads back from it, undone_ leads on from it, and each step starts where its
 * neighbour ends. Undo and redo patch current_, rebuild the area from it and move the step to the
 * other stack. step_bytes_ sums the steps of both stacks, so a step's share comes off before it is
 * changed or dropped.
 */
#include "model/area_history.h"

#include <algorithm>
#include <utility>

namespace {

using part_change = area_history::part_change;

// For each part that differs, the run of records between the records equal at its start
// and at its end.
std::vector<part_change> changes_between(const area_image& from, const area_image& to) {
    std::vector<part_change> changes;
    for (int part = 0; part < image_part_count; ++part) {
        const record_run& before = from.parts[part];
        const record_run& after = to.parts[part];
        if (before == after) continue;
        const size_t shorter = std::min(before.size(), after.size());
        size_t same_start = 0;
        while (same_start < shorter && before.record(same_start) == after.record(same_start))
            ++same_start;
        // The limit keeps a record from counting at both ends. From A A to A, same_start is 1 and
        // same_end must stay 0; otherwise the sizes below would wrap under zero.
        size_t same_end = 0;
        while (same_end < shorter - same_start && before.record(before.size() - 1 - same_end) ==
                                                      after.record(after.size() - 1 - same_end))
            ++same_end;
        // From a b c d to a x d this gives first 1, removed b c and added x.
        changes.push_back({part, same_start,
                           before.slice(same_start, before.size() - same_start - same_end),
                           after.slice(same_start, after.size() - same_start - same_end)});
    }
    return changes;
}

// Takes the image from the state before the changes to the state after them (forward), or
// back.
void apply_changes(area_image& image, const std::vector<part_change>& changes, bool forward) {
    for (const part_change& change : changes) {
        const record_run& gone = forward ? change.removed : change.added;
        const record_run& come = forward ? change.added : change.removed;
        // A part has at most one change, and the records before first are the same in both states,
        // so first holds in either direction.
        image.parts[change.part].splice(change.first, gone.size(), come);
    }
}

size_t bytes_of(const std::vector<part_change>& changes) {
    size_t bytes = 0;
    for (const part_change& change : changes)
        bytes += sizeof change + change.removed.byte_size() + change.added.byte_size();
    return bytes;
}

}  // namespace

void area_history::start(const area_class& area) {
    current_ = take_image(area);
    done_.clear();
    undone_.clear();
    step_bytes_ = 0;
}

void area_history::change_step(step& changed, const area_image& from, const area_image& to) {
    // A step just made by record() has bytes 0, so nothing comes off for it.
    step_bytes_ -= changed.bytes;
    changed.changes = changes_between(from, to);
    changed.bytes = sizeof changed + changed.what.size() + bytes_of(changed.changes);
    step_bytes_ += changed.bytes;
}

void area_history::take_in(const area_class& area) {
    area_image now = take_image(area);
    if (now == current_) return;
    // A neighbour that no longer changes anything is no step.
    if (!done_.empty()) {
        // Both neighbours are worked out from the old current_, which is why it is replaced last.
        // Steps further away join states that stay the same.
        area_image before = current_;
        apply_changes(before, done_.back().changes, false);
        change_step(done_.back(), before, now);
        if (done_.back().changes.empty()) drop_last(done_);
    }
    if (!undone_.empty()) {
        area_image after = current_;
        apply_changes(after, undone_.back().changes, true);
        change_step(undone_.back(), now, after);
        if (undone_.back().changes.empty()) drop_last(undone_);
    }
    current_ = std::move(now);
}

bool area_history::record(const area_class& area, const std::string& what) {
    area_image now = take_image(area);
    if (now == current_) return false;
    // Comes after the test for no change, so an action that changed nothing keeps the redo steps.
    forget_redo_steps();
    done_.push_back(step{what, {}, 0});
    change_step(done_.back(), current_, now);
    current_ = std::move(now);
    keep_within_limits();
    return true;
}

const std::string* area_history::undo(area_class& area) {
    if (done_.empty()) return nullptr;
    apply_changes(current_, done_.back().changes, false);
    restore_image(area, current_);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    // The name lives in the moved step, so the pointer holds only until the stacks change again.
    return &undone_.back().what;
}

const std::string* area_history::redo(area_class& area) {
    if (undone_.empty()) return nullptr;
    apply_changes(current_, undone_.back().changes, true);
    restore_image(area, current_);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &done_.back().what;
}

template <class steps>
void area_history::drop_last(steps& kept) {
    step_bytes_ -= kept.back().bytes;
    kept.pop_back();
}

void area_history::forget_redo_steps() {
    for (const step& dropped : undone_) step_bytes_ -= dropped.bytes;
    undone_.clear();
}

// record() has emptied undone_ by now, so step_bytes_ counts done_ alone. With 201 small steps,
// one is dropped from the front.
void area_history::keep_within_limits() {
    // The last step stays whatever its size, so the change just made can always be undone.
    while (done_.size() > 1 && (done_.size() > step_limit || step_bytes_ > byte_limit)) {
        step_bytes_ -= done_.front().bytes;
        done_.pop_front();
    }
}
