// The steps of a session that can be taken back and brought again. The history keeps the
// image of the area as the last step left it, and each step as the records that step
// changed (per list, the run of records between the unchanged ones at both ends), so a step
// costs what it changed, not the size of the area.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "model/area_image.h"

class area_class;

class area_history {
public:
    // At least this many of the last steps are kept while they fit in byte_limit; the
    // oldest go first.
    static constexpr size_t step_limit = 200;
    static constexpr size_t byte_limit = size_t{64} << 20;

    // Forgets every step: the history starts from the area as it is now.
    void start(const area_class& area);
    // Takes the area as it is now as the state of the last step, without a step of its own:
    // for what changes no record the builder sees (the list screens sort their lists). The
    // neighbouring steps are changed to lead to it.
    void take_in(const area_class& area);
    // Makes one step, named what, of everything that changed since the last step; drops the
    // steps that could have been brought again. False when nothing changed.
    bool record(const area_class& area, const std::string& what);
    // Puts the area back as it was before the last step (after the last undone one, for
    // redo) and returns that step's name; null when there is none. Every record of the area
    // is replaced.
    const std::string* undo(area_class& area);
    const std::string* redo(area_class& area);

    size_t undo_steps() const { return done_.size(); }
    size_t redo_steps() const { return undone_.size(); }
    // Memory the steps hold, roughly.
    size_t step_bytes() const { return step_bytes_; }

    // What changed in one part of the image: the records from first on, removed there by
    // the step, and those it put in their place.
    struct part_change {
        int part;
        size_t first;
        record_run removed;
        record_run added;
    };
    struct step {
        std::string what;
        std::vector<part_change> changes;
        size_t bytes = 0;
    };

private:
    void keep_within_limits();
    void forget_redo_steps();
    template <class steps>
    void drop_last(steps& kept);
    // Replaces the step's changes by those that lead from one image to the other.
    void change_step(step& changed, const area_image& from, const area_image& to);

    area_image current_;
    std::deque<step> done_;     // the steps that can be undone, oldest first
    std::vector<step> undone_;  // the steps that can be redone, the next one last
    size_t step_bytes_ = 0;
};
