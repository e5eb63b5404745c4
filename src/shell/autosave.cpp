/*
 * Writes the recovery file when a step finds it due and removes it after a save. written_ names
 * the file to remove, and last_ is when the current minute began.
 */
#include "shell/autosave.h"

#include <utility>

#include "model/area_class.h"
#include "platform/files.h"
#include "shell/recovery.h"

// now_ is declared before last_, so it is already set when last_ calls it.
autosave::autosave(area_class& area, std::string recovered, clock now)
    : area_(area), now_(std::move(now)), last_(now_()), written_(std::move(recovered)) {}

std::string autosave::after_step() {
    if (area_.area_number == -1 || now_() - last_ < interval) return "";
    const std::string name = recovery_file_name(area_.file_name);
    if (write_recovery_file(area_)) {
        // last_ stays as it was, so the next step tries again at once.
        if (failure_told_) return "";
        failure_told_ = true;
        return "Could not autosave to " + name + ".";
    }
    // A new file name leaves the recovery file of the old one behind otherwise.
    if (!written_.empty() && written_ != name) remove_file(written_);
    written_ = name;
    last_ = now_();
    failure_told_ = false;
    return "";
}

void autosave::after_save() {
    if (!written_.empty()) remove_file(written_);
    written_.clear();
    last_ = now_();
}

void autosave::after_new_area() {
    written_.clear();
    last_ = now_();
}
