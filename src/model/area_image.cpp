/*
 * Flattens an area into runs of bytes and builds it again from them, so that two states can be
 * compared and patched record by record. The header and each record list have a run of their own.
 * One visit per kind names the fields and takes either a writer or a reader, so both directions
 * share one order. A field left out of its visit is lost on restore, and a change to it goes
 * unnoticed.
 */
#include "model/area_image.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "base/owned_string.h"
#include "format/record_list.h"
#include "model/area_class.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

// The view points into bytes_, so it holds only while the run is unchanged.
std::string_view record_run::record(size_t index) const {
    return std::string_view(bytes_).substr(start_of(index), ends_[index] - start_of(index));
}

record_run record_run::slice(size_t first, size_t count) const {
    record_run part;
    const size_t start = start_of(first);
    part.bytes_ = bytes_.substr(start, start_of(first + count) - start);
    // The ends are offsets into bytes_ and must count from the slice's own start. With ends 3, 5,
    // 6, slice(1, 2) starts at 3 and gets ends 2, 3.
    for (size_t i = first; i < first + count; ++i) part.ends_.push_back(ends_[i] - start);
    return part;
}

// Swaps count records from first on for those of the replacement. With ends 3, 5, 6, putting one
// record of 4 bytes in place of record 1 gives shift 2: the last end becomes 8, the new one is 3 +
// 4, and the ends are 3, 7, 8.
void record_run::splice(size_t first, size_t count, const record_run& replacement) {
    const size_t start = start_of(first);
    const size_t old_length = start_of(first + count) - start;
    bytes_.replace(start, old_length, replacement.bytes_);
    const auto shift =
        static_cast<ptrdiff_t>(replacement.bytes_.size()) - static_cast<ptrdiff_t>(old_length);
    // Runs before the erase, while first + count still indexes the old ends. A shorter replacement
    // makes shift negative.
    for (size_t i = first + count; i < ends_.size(); ++i) ends_[i] += shift;
    ends_.erase(ends_.begin() + first, ends_.begin() + first + count);
    std::vector<size_t> added;
    for (size_t end : replacement.ends_) added.push_back(start + end);
    ends_.insert(ends_.begin() + first, added.begin(), added.end());
}

size_t area_image::byte_size() const {
    size_t size = 0;
    for (const record_run& part : parts) size += part.byte_size();
    return size;
}

bool area_image::operator==(const area_image& other) const {
    for (int part = 0; part < image_part_count; ++part)
        if (parts[part] != other.parts[part]) return false;
    return true;
}

namespace {

// Writes the fields it is shown to the end of a byte string. It only reads them: the
// records are passed as they are to the one visit per kind that both directions share.
class image_writer {
public:
    explicit image_writer(std::string& bytes) : bytes_(bytes) {}

    // Copies each value's own bytes. A pointer must go through texts, entries or optional instead,
    // or its address would be stored and not what it points to.
    template <class... T>
    void numbers(T&... values) {
        (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }
    // Null and empty apart, every byte kept (a byte 0 read from a file included).
    template <class... T>
    void texts(T&... values) {
        (text(values), ...);
    }
    template <class E, class V>
    void entries(E*& head, V visit) {
        // The count goes first, so the reader knows how many entries to make.
        uint32_t count = 0;
        for (E* entry = head; entry; entry = entry->next) ++count;
        numbers(count);
        for (E* entry = head; entry; entry = entry->next) visit(*entry);
    }
    template <class T, class V>
    void optional(T*& owned, V visit) {
        bool present = owned != nullptr;
        numbers(present);
        if (present) visit(*owned);
    }

private:
    // Stores a flag, a 32-bit length and then the bytes. The flag alone tells a null string from
    // an empty one, as both have length 0.
    void text(char*& value) {
        bool present = value != nullptr;
        std::string_view bytes = owned_bytes(value);
        auto length = static_cast<uint32_t>(bytes.size());
        numbers(present, length);
        bytes_.append(bytes);
    }

    std::string& bytes_;
};

// A new entry for the reader to fill.
template <class T>
T* blank() {
    return new T;
}
template <>
room_trigger* blank<room_trigger>() {
    // Placeholder arguments: the room's visit then fills name, direction and letter from the
    // image.
    return new room_trigger(nullptr, 0, '\0');
}

// Reads the fields it is shown back from one record's bytes, in the writer's order.
class image_reader {
public:
    explicit image_reader(std::string_view bytes) : at_(bytes.data()), end_(at_ + bytes.size()) {}

    template <class... T>
    void numbers(T&... values) {
        (take(&values, sizeof values), ...);
    }
    template <class... T>
    void texts(T&... values) {
        (text(values), ...);
    }
    template <class E, class V>
    void entries(E*& head, V visit) {
        uint32_t count = 0;
        numbers(count);
        list_end<E> end(head);
        // Each entry is linked before it is filled, so the list already holds it if the reading
        // throws.
        for (uint32_t i = 0; i < count; ++i) visit(*end.append(blank<E>()));
    }
    // The old pointer is not freed, and an absent value leaves the field as it was, so the field
    // must be null beforehand.
    template <class T, class V>
    void optional(T*& owned, V visit) {
        bool present = false;
        numbers(present);
        if (present) visit(*(owned = blank<T>()));
    }

private:
    void take(void* value, size_t size) {
        // Compares with the bytes left before copying, so a visit that asks for more than was
        // written throws and does not read past the record.
        if (static_cast<size_t>(end_ - at_) < size) throw std::logic_error("area image cut short");
        std::memcpy(value, at_, size);
        at_ += size;
    }
    void text(char*& value) {
        bool present = false;
        uint32_t length = 0;
        numbers(present, length);
        if (static_cast<size_t>(end_ - at_) < length)
            throw std::logic_error("area image cut short");
        // The header is read into a live area that still has its strings, so the old one is freed
        // first.
        free_string(value);
        if (present) value = copy_string(std::string(at_, length));
        at_ += length;
    }

    // Must stay declared before end_, whose initializer uses it.
    const char* at_;
    const char* end_;
};

// Every field of each kind, once for both directions.

template <class A>
void visit(A& a, area_class& area) {
    // The record lists are not visited here, as they have parts of their own. The file name and
    // the line-end choice are, so undo puts them back too.
    a.texts(area.name, area.author, area.file_name);
    a.numbers(area.low_level, area.high_level, area.area_number, area.area_flags,
              area.crlf_line_ends);
}

template <class A>
void visit_extra_descriptions(A& a, extra_description*& head) {
    a.entries(head, [&a](extra_description& entry) { a.texts(entry.keywords, entry.description); });
}

template <class A>
void visit(A& a, mob_class& mob) {
    a.numbers(mob.vnum, mob.line, mob.affect_flags, mob.action_flags, mob.level, mob.alignment,
              mob.sex, mob.animal, mob.no_wear, mob.languages_known, mob.preferred_language);
    a.texts(mob.names, mob.short_description, mob.long_description, mob.look_description,
            mob.special_function, mob.spell_name);
    // The shop is stored inside its mobile's record, so a change to it counts as a change of that
    // mobile.
    a.optional(mob.shop, [&a](shop_record& shop) {
        a.numbers(shop.keeper, shop.race, shop.buy_types, shop.open_hour, shop.close_hour);
    });
}

template <class A>
void visit(A& a, obj_class& obj) {
    a.numbers(obj.vnum, obj.line, obj.object_flags, obj.wear_flags, obj.item_type, obj.cost,
              obj.values, obj.weight, obj.metallic, obj.two_handed, obj.flammable);
    a.texts(obj.names, obj.short_description, obj.long_description);
    visit_extra_descriptions(a, obj.extra_descriptions);
    a.entries(obj.applies, [&a](apply& entry) { a.numbers(entry.location, entry.modifier); });
}

template <class A>
void visit(A& a, room_class& room) {
    a.numbers(room.vnum, room.line, room.flags, room.sector_type);
    a.texts(room.title, room.description, room.rspec);
    // No count is stored: the reader goes through the exits a new room already has.
    for (room_exit& exit : room.exits) {
        a.numbers(exit.to_room, exit.key, exit.door_type);
        a.texts(exit.door_keywords, exit.direction_description, exit.door_name);
    }
    visit_extra_descriptions(a, room.extra_descriptions);
    a.optional(room.trigger, [&a](room_trigger& trigger) {
        a.texts(trigger.name);
        a.numbers(trigger.direction, trigger.letter);
    });
}

template <class A>
void visit(A& a, help_class& help) {
    a.numbers(help.level);
    a.texts(help.keywords, help.text);
}

template <class A>
void visit(A& a, reset_class& reset) {
    a.numbers(reset.type, reset.argument1, reset.argument2, reset.argument3, reset.line);
}

// Closing a run entry after each record is what lets the history compare and replace single
// records.
template <class R>
void take_list(record_run& run, R* head) {
    image_writer writer(run.bytes());
    for (R* record = head; record; record = record->next) {
        visit(writer, *record);
        run.end_record();
    }
}

// A record to fill, in no list: the constructors link records into the area's lists, and
// the restore links them itself.
template <class R>
R* unlinked_record(R*& head, area_records& records) {
    R* record = new R(int16_t{0}, records);
    unlink_record(head, record);
    // Clears any link to a former neighbour, since the record is about to be appended elsewhere.
    record->next = nullptr;
    return record;
}
template <>
reset_class* unlinked_record(reset_class*&, area_records& records) {
    return new reset_class('\0', records);  // a type no list takes; the image gives the real one
}

template <class R>
void restore_list(R*& head, area_records& records, const record_run& run) {
    list_end<R> end(head);
    for (size_t i = 0; i < run.size(); ++i) {
        image_reader reader(run.record(i));
        R* record = unlinked_record(head, records);
        // Appended before it is filled, so a record whose reading throws still belongs to the
        // list.
        end.append(record);
        visit(reader, *record);
    }
}

// The one place that pairs image parts with lists; taking and restoring both go through it, so
// they cannot disagree.
template <class F>
void for_each_list(area_records& records, F each) {
    each(part_mobiles, records.mobs);
    each(part_objects, records.objects);
    each(part_rooms, records.rooms);
    each(part_helps, records.helps);
    each(part_mob_resets, records.resets[mob_resets]);
    each(part_obj_resets, records.resets[obj_resets]);
    each(part_put_resets, records.resets[put_resets]);
    each(part_door_resets, records.resets[door_resets]);
    each(part_r_resets, records.resets[r_resets]);
}

}  // namespace

area_image take_image(const area_class& area) {
    area_image image;
    image_writer header(image.parts[part_header].bytes());
    // The writer only reads what it is shown.
    visit(header, const_cast<area_class&>(area));
    // The header is a part with a single record, which restore_image reads as record 0.
    image.parts[part_header].end_record();
    for_each_list(*area.records,
                  [&image](image_part part, auto* head) { take_list(image.parts[part], head); });
    return image;
}

void restore_image(area_class& area, const area_image& image) {
    area_records& records = *area.records;
    // The lists are rebuilt by appending, so the old records go first. Pointers to them are
    // invalid from here on.
    records.destroy_all();
    image_reader header(image.parts[part_header].record(0));
    visit(header, area);
    // The head is taken by reference, unlike in take_image, because filling an empty list has to
    // change it.
    for_each_list(records, [&image, &records](image_part part, auto*& head) {
        restore_list(head, records, image.parts[part]);
    });
}
