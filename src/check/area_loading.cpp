#include "check/area_loading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/owned_string.h"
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
void collect_reversed(const record* head, std::vector<model>& out, copy copy_fields) {
    for (const record* item = head; item; item = item->next) {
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

void collect_records(const area_records& records, area_model& area) {
    collect_reversed(records.mobs, area.mobiles, [](const mob_class& mob, mobile_record& kept) {
        kept.action_flags = mob.action_flags;
        kept.affect_flags = mob.affect_flags;
        kept.languages_known = mob.languages_known;
        kept.special_function = text_or_empty(mob.special_function);
        kept.spell_name = text_or_empty(mob.spell_name);
    });
    collect_reversed(records.objects, area.objects, [](const obj_class& obj, object_record& kept) {
        kept.item_type = obj.item_type;
        kept.object_flags = obj.object_flags;
        kept.wear_flags = obj.wear_flags;
        for (int i = 0; i < 4; ++i) kept.values[i] = obj.values[i];
    });
    collect_reversed(records.rooms, area.rooms, [](const room_class& room, room_record& kept) {
        kept.flags = room.flags;
        kept.sector_type = room.sector_type;
        for (int d = 0; d < direction_count; ++d) {
            const room_exit& exit = room.exits[d];
            kept.exits[d] = {exit.is_present(), exit.to_room, exit.key, exit.door_type};
        }
        kept.rspec = text_or_empty(room.rspec);
        kept.has_trigger = room.trigger != nullptr;
        if (room.trigger) kept.trigger_name = text_or_empty(room.trigger->name);
    });
    for (const reset_class* head : records.resets) collect_resets(head, area.resets);
}

// What saving the freshly read area in the editor would write.
std::string written_text(area_class& area) {
    arrange_read_area(area);
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (!out) return {};
    write_area_blocks(area, out);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// The line of the text that starts at position, without its line end.
std::string line_at(const std::string& text, size_t position) {
    size_t end = text.find('\n', position);
    std::string line = text.substr(position, end == std::string::npos ? end : end - position);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void note_rewrite(const area_model& model, const std::string& bytes, const std::string& written,
                  finding_list& findings) {
    std::string written_line;
    int line = first_changed_line(bytes, written, &written_line);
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
    size_t o = 0, w = 0;
    size_t written_line_start = 0;
    int line = 1;
    for (;;) {
        // A carriage return before a line feed is read as no character at all.
        if (o + 1 < original.size() && original[o] == '\r' && original[o + 1] == '\n') ++o;
        bool original_ends = o >= original.size();
        bool written_ends = w >= written.size();
        if (original_ends && written_ends) return 0;
        if (original_ends || written_ends || original[o] != written[w]) break;
        if (original[o] == '\n') {
            ++line;
            written_line_start = w + 1;
        }
        ++o;
        ++w;
    }
    *written_line = written_line_start < written.size() ? line_at(written, written_line_start) : "";
    return line;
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
        findings.add({file,
                      static_cast<int>(failure->line),
                      severity::error,
                      "parse-error",
                      failure->message + " (the editor stops reading here)",
                      {},
                      order});
        return model;
    }
    for (const dropped_entry& entry : in.dropped)
        model.dropped.push_back({entry.block, entry.vnum, entry.line});
    collect_records(read.records, model);
    note_rewrite(model, bytes, written_text(read.area), findings);
    // As loading does: an area without records counts as area 0.
    model.area_number = read.area.area_number == -1 ? 0 : read.area.area_number;
    model.loaded = true;
    return model;
}
