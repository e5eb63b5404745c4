#include "check/area_loading.h"

#include <algorithm>

#include "base/owned_string.h"
#include "check/parse_findings.h"
#include "format/area_output.h"
#include "format/parse_error.h"
#include "format/read_context.h"
#include "model/area_class.h"
#include "model/area_reader.h"
#include "model/area_writer.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"
#include "platform/text_file.h"

namespace {

// The lists hold mobiles, objects and rooms newest first; the model keeps file order.
template <class record, class model, class copy>
void collect_reversed(const record* head, int unfinished_line, std::vector<model>& out,
                      copy copy_fields) {
    for (const record* item = head; item; item = item->next) {
        if (item->line == unfinished_line) continue;
        model kept;
        kept.vnum = item->vnum;
        kept.line = item->line;
        copy_fields(*item, kept);
        out.push_back(std::move(kept));
    }
    std::reverse(out.begin(), out.end());
}

void collect_resets(const reset_class* head, std::vector<reset_record>& out) {
    for (const reset_class* reset = head; reset; reset = reset->next)
        out.push_back(
            {reset->type, reset->argument1, reset->argument2, reset->argument3, reset->line});
}

// All but the record that starts at unfinished_line, whose reading a parse error broke off.
void collect_records(const area_records& records, int unfinished_line, area_model& area) {
    collect_reversed(records.mobs, unfinished_line, area.mobiles,
                     [](const mob_class& mob, mobile_record& kept) {
                         kept.action_flags = mob.action_flags;
                         kept.affect_flags = mob.affect_flags;
                         kept.languages_known = mob.languages_known;
                         kept.special_function = text_or_empty(mob.special_function);
                         kept.special_line = mob.special_line;
                         kept.spell_name = text_or_empty(mob.spell_name);
                     });
    collect_reversed(records.objects, unfinished_line, area.objects,
                     [](const obj_class& obj, object_record& kept) {
                         kept.long_description_fault =
                             first_text_fault(obj.long_description, obj.long_description_line);
                         kept.item_type = obj.item_type;
                         kept.type_line = obj.type_line;
                         kept.values_line = obj.values_line;
                         kept.weight_line = obj.weight_line;
                         kept.weight = obj.weight;
                         kept.cost = obj.cost;
                         kept.object_flags = obj.object_flags;
                         kept.wear_flags = obj.wear_flags;
                         for (int i = 0; i < 4; ++i) kept.values[i] = obj.values[i];
                     });
    collect_reversed(
        records.rooms, unfinished_line, area.rooms, [](const room_class& room, room_record& kept) {
            kept.description_fault = first_text_fault(room.description, room.description_line);
            kept.flags = room.flags;
            kept.sector_type = room.sector_type;
            for (int d = 0; d < direction_count; ++d) {
                const room_exit& exit = room.exits[d];
                kept.exits[d] = {exit.is_present(), exit.line, exit.replaced_line,
                                 exit.to_room,      exit.key,  exit.door_type};
            }
            kept.rspec = text_or_empty(room.rspec);
            kept.has_trigger = room.trigger != nullptr;
            if (room.trigger) kept.trigger_name = text_or_empty(room.trigger->name);
        });
    for (const reset_class* head : records.resets) collect_resets(head, area.resets);
}

// Compares the bytes the editor writes, as they come, with the file's bytes (carriage
// returns before line feeds passed over), and stops the writing once it holds the written
// line where the two part.
class first_difference : public output_sink {
public:
    explicit first_difference(const std::string& original) : original_(original) {}

    bool take(const char* bytes, size_t size) override {
        for (size_t i = 0; i < size; ++i) {
            const char c = bytes[i];
            if (!parted_) {
                skip_return_before_feed();
                if (o_ < original_.size() && original_[o_] == c) {
                    ++o_;
                    if (c == '\n') {
                        ++line_;
                        written_line_.clear();
                    } else {
                        written_line_ += c;
                    }
                    continue;
                }
                parted_ = true;
            }
            if (c == '\n') return false;  // the written line is whole
            written_line_ += c;
        }
        return true;
    }

    // Once everything is written: the 1-based line where the two part, or 0; *written_line
    // gets the written line there, without its line end.
    int line(std::string* written_line) {
        if (!parted_) {
            skip_return_before_feed();
            if (o_ >= original_.size()) return 0;
        }
        if (!written_line_.empty() && written_line_.back() == '\r') written_line_.pop_back();
        *written_line = written_line_;
        return line_;
    }

private:
    void skip_return_before_feed() {
        if (o_ + 1 < original_.size() && original_[o_] == '\r' && original_[o_ + 1] == '\n') ++o_;
    }

    const std::string& original_;
    size_t o_ = 0;
    int line_ = 1;
    std::string written_line_;
    bool parted_ = false;
};

// Where saving the freshly read area in the editor would change the file: the first
// changed line, or 0. The area is written with LF line ends, which the comparison takes
// for the CR LF of a file that has them.
int changed_line_on_save(area_class& area, const std::string& bytes, std::string* written_line) {
    arrange_read_area(area);
    area.crlf_line_ends = false;
    first_difference difference(bytes);
    write_area_in_its_line_ends(area, difference);
    return difference.line(written_line);
}

void note_rewrite(const area_model& model, area_class& area, const std::string& bytes,
                  finding_list& findings) {
    std::string written_line;
    int line = changed_line_on_save(area, bytes, &written_line);
    if (line == 0) return;
    constexpr size_t shown = 60;
    if (written_line.size() > shown) written_line = written_line.substr(0, shown) + "...";
    findings.add({model.file,
                  line,
                  severity::note,
                  "rewritten-on-save",
                  "saving this area in the editor would change the file from this line on "
                  "(it writes \"" +
                      written_line + "\" here)",
                  {},
                  model.order});
}

void note_older_shop_lines(const area_model& model, const read_context& in,
                           finding_list& findings) {
    for (const read_context::shop_line& shop : in.shops_without_race)
        findings.add({model.file,
                      shop.line,
                      severity::note,
                      "shop-without-race",
                      "the shop line of mobile " + std::to_string(shop.keeper) +
                          " ends at its closing hour, as older files write it: it is read "
                          "with race 0 (Human)",
                      {shop.keeper},
                      model.order});
}

}  // namespace

int first_changed_line(const std::string& original, const std::string& written,
                       std::string* written_line) {
    first_difference difference(original);
    difference.take(written.data(), written.size());
    return difference.line(written_line);
}

area_model read_area_model(const std::string& file, int order, const std::string& bytes,
                           finding_list& findings) {
    area_model model;
    model.file = file;
    model.order = order;
    separate_area read;
    text_file input(bytes);
    read_context in(input, file);
    std::optional<parse_failure> failure = guarded_read([&] { read_area_file(read.area, &in); });
    // As the editor loads it: a file that fails in its shops may have them in the older form.
    if (failure && in.in_shops) {
        separate_area reread;
        text_file again(bytes);
        read_context older(again, file);
        older.older_shop_lines = true;
        if (!guarded_read([&] { read_area_file(reread.area, &older); })) {
            failure.reset();
            read.area.take_read_area(reread.area, older.line_number);
            in.dropped = older.dropped;
            note_older_shop_lines(model, older, findings);
        }
    }
    if (failure) {
        std::vector<related_place> related;
        findings.add(
            parse_error_finding(*failure, in.recent_strings(), bytes, file, order, &related),
            std::move(related));
    }
    // What was read before a parse error is in the file, and counts.
    model.dropped = std::move(in.dropped);
    collect_records(read.records, failure ? in.open_entry_line : 0, model);
    if (!failure) note_rewrite(model, read.area, bytes, findings);
    int16_t area_number = failure ? compute_area_number(read.records) : read.area.area_number;
    model.numbered = area_number != -1;
    // As loading does: an area without records counts as area 0.
    model.area_number = model.numbered ? area_number : 0;
    model.read_whole = !failure;
    return model;
}
