// Keeping the work while the run goes on: after a step, once a minute has passed since the
// last autosave or save, the area is written to its recovery file as a stop signal writes
// it, never over the area file. A save makes that file obsolete and removes it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class area_class;

class autosave {
public:
    using clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds interval{60};

    // recovered: the recovery file the area was loaded from at the start ("" for none),
    // which a save makes obsolete as well.
    explicit autosave(area_class& area, std::string recovered = "",
                      clock now = std::chrono::steady_clock::now);

    // After a step: writes the recovery file when it is due. Returns what to tell the
    // builder: a failure once (the next steps try again without saying it again), else "".
    std::string after_step();
    // After the area file was saved: the recovery file this run wrote is removed and the
    // minute starts again.
    void after_save();
    // After another area was loaded or created: the minute starts again, and the recovery
    // file of the area before it stays.
    void after_new_area();

private:
    area_class& area_;
    clock now_;
    std::chrono::steady_clock::time_point last_;
    std::string written_;  // the recovery file this run wrote last, "" for none
    bool failure_told_ = false;
};
