/*
 * Turns a query into a sorted list of entries. A number runs vnum_search, which gathers the
 * records that have it and the resets, exits and containers that refer to it; other text runs
 * text_search over the texts of mobiles, objects and rooms. Both walk the area's global lists and
 * append to one vector, which sort_and_merge then orders and rids of repeats. The entries hold
 * plain pointers to the records, so they must not be followed once a record is destroyed.
 */
#include "model/record_search.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

#include "base/owned_string.h"
#include "format/vnum_index.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

namespace {

// The item type whose values[2] is compared as a key's vnum; container_keys skips objects of other
// types.
constexpr int16_t container_type = 15;
constexpr const char* unknown_name = "(Unknown)";

const char* door_state(int16_t state) {
    static const char* const states[] = {"open", "closed", "locked"};
    // A state outside 0 to 2 gives "?" rather than an index past the array.
    return state >= 0 && state <= 2 ? states[state] : "?";
}

// "#3001 The Temple", or "#3001 (Unknown)" for a number no record of the area has.
template <class R>
std::string named(int16_t vnum, const R* record, char* R::*name) {
    return "#" + std::to_string(vnum) + " " +
           (record ? text_or_empty(record->*name) : unknown_name);
}

// The records the reasons of a vnum search name, indexed once per search.
struct record_names {
    // Built from the global lists when the struct is made, so that naming the records in the
    // reasons needs no walk of a list for each name.
    vnum_index<mob_class> mobiles{mob_list};
    vnum_index<obj_class> objects{obj_list};
    vnum_index<room_class> rooms{room_list};

    std::string mobile(int16_t vnum) const {
        return named(vnum, mobiles.find(vnum), &mob_class::short_description);
    }
    std::string object(int16_t vnum) const {
        return named(vnum, objects.find(vnum), &obj_class::short_description);
    }
    std::string room(int16_t vnum) const {
        return named(vnum, rooms.find(vnum), &room_class::title);
    }
};

// A null name is that of a record the area lacks.
found_entry entry_of(found_kind kind, int16_t vnum, const char* name, std::string reason,
                     found_target target) {
    // A null name and an empty one differ: null means that no record has the number and shows as
    // "(Unknown)", while a record without a text shows an empty name. The callers that have a
    // record pass its text through text_or_empty for this reason.
    found_entry entry{kind, vnum, name ? text_or_empty(name) : unknown_name, std::move(reason),
                      target};
    return entry;
}

// The target is a parameter here, unlike for objects and rooms, because a mobile's entry may open
// either its form or its shop.
found_entry mobile_entry(mob_class& mob, std::string reason, found_target target) {
    found_entry entry = entry_of(found_kind::mobile, mob.vnum, text_or_empty(mob.short_description),
                                 std::move(reason), target);
    entry.mobile = &mob;
    return entry;
}
found_entry object_entry(obj_class& obj, std::string reason) {
    found_entry entry = entry_of(found_kind::object, obj.vnum, text_or_empty(obj.short_description),
                                 std::move(reason), found_target::object);
    entry.object = &obj;
    return entry;
}
found_entry room_entry(room_class& room, std::string reason) {
    found_entry entry = entry_of(found_kind::room, room.vnum, text_or_empty(room.title),
                                 std::move(reason), found_target::room);
    entry.room = &room;
    return entry;
}

// Everything that has or names one vnum. The number's own records head every line, so a
// reference to a record of another area still shows, as "(Unknown)".
class vnum_search {
public:
    vnum_search(int16_t vnum, std::vector<found_entry>& found) : vnum_(vnum), found_(found) {
        mobile_name_ = record_name(names_.mobiles, &mob_class::short_description);
        object_name_ = record_name(names_.objects, &obj_class::short_description);
        room_name_ = record_name(names_.rooms, &room_class::title);
    }

    // The order of these calls is what the user sees within one kind and vnum, since the later
    // sort is stable: for an object, its own record comes first, then E and G resets, O and P
    // resets, exits it is the key of and last the containers it opens.
    void run() {
        records();
        mobile_resets();
        resets_of(obj_reset_list);
        resets_of(put_reset_list);
        resets_of(door_reset_list);
        resets_of(r_reset_list);
        exits();
        container_keys();
    }

private:
    template <class R>
    const char* record_name(const vnum_index<R>& index, char* R::*name) const {
        // Null is kept for a number without a record, so that entry_of can tell it from a record
        // with an empty name.
        const R* record = index.find(vnum_);
        return record ? text_or_empty(record->*name) : nullptr;
    }

    void records() {
        // The walk goes on after a match, because two records may share a number. Their entries
        // with the same reason, such as the empty one, are later merged into the first; differing
        // reasons stay.
        for (mob_class* mob = mob_list; mob; mob = mob->next) {
            if (mob->vnum != vnum_) continue;
            found_.push_back(mobile_entry(*mob, "", found_target::mobile));
            if (mob->shop) found_.push_back(mobile_entry(*mob, "has a shop", found_target::shop));
            if (mob->special_function)
                found_.push_back(
                    mobile_entry(*mob, std::string("special function ") + mob->special_function,
                                 found_target::mobile));
        }
        for (obj_class* obj = obj_list; obj; obj = obj->next)
            if (obj->vnum == vnum_) found_.push_back(object_entry(*obj, ""));
        for (room_class* room = room_list; room; room = room->next) {
            if (room->vnum != vnum_) continue;
            found_.push_back(room_entry(*room, ""));
            if (room->rspec)
                found_.push_back(room_entry(*room, std::string("room special ") + room->rspec));
            if (room->trigger)
                found_.push_back(room_entry(
                    *room, std::string("trigger ") + text_or_empty(room->trigger->name) +
                               " on the exit " + direction_word(room->trigger->direction)));
        }
    }

    // The entry is headed by the number searched for and the name of that number in the given
    // kind; what the reset does with it stands in the reason.
    void add_reset(found_kind kind, reset_class* reset, std::string reason) {
        const char* name = kind == found_kind::mobile   ? mobile_name_
                           : kind == found_kind::object ? object_name_
                                                        : room_name_;
        found_entry entry = entry_of(kind, vnum_, name, std::move(reason), found_target::reset);
        entry.reset = reset;
        found_.push_back(std::move(entry));
    }

    // M resets and the E and G resets of each M reset's group, which follow it.
    void mobile_resets() {
        // The M reset last passed, whose group the E and G resets after it belong to. It has to be
        // tracked during the walk, as an E or G reset does not hold its mobile's number.
        const reset_class* mob_reset = nullptr;
        for (reset_class* reset = mob_reset_list; reset; reset = reset->next) {
            if (reset->type == 'M') {
                mob_reset = reset;
                // The two tests are independent, as mobiles and rooms are numbered apart: with
                // 3001 searched for, a reset loading mobile 3001 in room 3001 gives one entry as a
                // mobile and one as a room.
                if (reset->argument1 == vnum_)
                    add_reset(found_kind::mobile, reset,
                              "loaded by reset M in " + names_.room(reset->argument3));
                if (reset->argument3 == vnum_)
                    add_reset(found_kind::room, reset,
                              "reset M loads " + names_.mobile(reset->argument1) + " here");
                continue;
            }
            if (reset->argument1 != vnum_) continue;
            // An E or G reset standing before any M reset has no wearer; 0 then stands for it in
            // the reason.
            const int16_t wearer = mob_reset ? mob_reset->argument1 : 0;
            if (reset->type == 'E') {
                add_reset(found_kind::object, reset, "worn by reset E on " + names_.mobile(wearer));
            } else if (reset->type == 'G') {
                // Objects given to a mobile that has a shop are its wares, so the reason says sold
                // instead of given.
                const mob_class* keeper = names_.mobiles.find(wearer);
                add_reset(found_kind::object, reset,
                          (keeper && keeper->shop ? "sold by reset G in the shop of "
                                                  : "given by reset G to ") +
                              names_.mobile(wearer));
            }
        }
    }

    // Serves four lists with one switch, because the meaning of the numbers depends on the type:
    // the first is an object for O and P and a room for D and R; the third is a room for O, the
    // receiving object for P and the door's state for D.
    void resets_of(reset_class* list) {
        for (reset_class* reset = list; reset; reset = reset->next) {
            const int16_t first = reset->argument1;
            const int16_t third = reset->argument3;
            switch (reset->type) {
                case 'O':
                    if (first == vnum_)
                        add_reset(found_kind::object, reset,
                                  "loaded by reset O in " + names_.room(third));
                    if (third == vnum_)
                        add_reset(found_kind::room, reset,
                                  "reset O loads " + names_.object(first) + " here");
                    break;
                case 'P':
                    // Both numbers are objects here, so a search can meet the reset from either
                    // side: for object 3005 put in 3010, searching 3005 says where it is put, and
                    // searching 3010 says what fills it.
                    if (first == vnum_)
                        add_reset(found_kind::object, reset,
                                  "put by reset P in " + names_.object(third));
                    if (third == vnum_)
                        add_reset(found_kind::object, reset,
                                  "filled by reset P with " + names_.object(first));
                    break;
                case 'D':
                    if (first == vnum_)
                        add_reset(found_kind::room, reset,
                                  std::string("reset D sets the door ") +
                                      direction_word(reset->argument2) + " " + door_state(third));
                    break;
                case 'R':
                    if (first == vnum_) add_reset(found_kind::room, reset, "reset R");
                    break;
            }
        }
    }

    // The name is that of the number searched for, the room led to or the key, while entry.room
    // and entry.direction point at the exit to open, which is in another room as a rule.
    void add_exit(found_kind kind, room_class& room, int direction, const std::string& reason) {
        const char* name = kind == found_kind::object ? object_name_ : room_name_;
        found_entry entry = entry_of(kind, vnum_, name, reason, found_target::exit);
        entry.room = &room;
        entry.direction = direction;
        found_.push_back(std::move(entry));
    }

    void exits() {
        for (room_class* room = room_list; room; room = room->next) {
            for (int direction = 0; direction < direction_count; ++direction) {
                const room_exit& exit = room->exits[direction];
                const std::string where = std::string("the exit ") + direction_word(direction) +
                                          " of " + named(room->vnum, room, &room_class::title);
                // The destination is a room's number and the key an object's, so one exit may
                // match both tests and give an entry under each kind.
                if (exit.to_room == vnum_)
                    add_exit(found_kind::room, *room, direction, where + " leads here");
                if (exit.key == vnum_)
                    add_exit(found_kind::object, *room, direction, "key of " + where);
            }
        }
    }

    void container_keys() {
        for (obj_class* obj = obj_list; obj; obj = obj->next) {
            // With 3005 searched for, a container 3010 whose values[2] is 3005 gives a line headed
            // #3005 with the reason "key of the container #3010 ...". object_entry fills in the
            // container's number and name, which are replaced below, while entry.object keeps
            // pointing at the container.
            if (obj->item_type != container_type || obj->values[2] != vnum_) continue;
            found_entry entry =
                object_entry(*obj, "key of the container " +
                                       named(obj->vnum, obj, &obj_class::short_description));
            // The line is the key's; Enter opens the container.
            entry.vnum = vnum_;
            entry.name = object_name_ ? object_name_ : unknown_name;
            found_.push_back(std::move(entry));
        }
    }

    const int16_t vnum_;
    std::vector<found_entry>& found_;
    // Has to stay declared before the three names: members are initialized in this order, and the
    // constructor's body looks the names up in these indexes.
    const record_names names_;
    const char* mobile_name_;
    const char* object_name_;
    const char* room_name_;
};

// Changes A to Z alone, whatever the locale. find_records lowers the needle with the same
// function, so both sides of a comparison are folded alike.
char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Whether the text holds the lowered needle, ASCII letters in any case.
bool holds(const char* text, const std::string& needle) {
    if (!text) return false;
    // Relies on a needle of at least one character; find_records returns early on a blank query.
    // The needle must already be in lower case, as only the text's characters are lowered below.
    const char first = needle[0];
    const char first_upper = static_cast<char>(std::toupper(static_cast<unsigned char>(first)));
    for (const char* p = text; *p; ++p) {
        if (*p != first && *p != first_upper) continue;
        // The first character has matched, so counting starts at 1. For "sword" in "A Long Sword"
        // the match starts at the S, i runs from 1 to 5, the needle's size, and the text holds it.
        // The test of p[i] stops the count at the end of the text.
        size_t i = 1;
        while (i < needle.size() && p[i] && lower(p[i]) == needle[i]) ++i;
        if (i == needle.size()) return true;
    }
    return false;
}

// Adds one entry for each field that matches, so a record whose keywords and short description
// both hold the needle shows twice, with different reasons.
class text_search {
public:
    text_search(const std::string& needle, std::vector<found_entry>& found)
        : needle_(needle), found_(found) {}

    void run() {
        for (mob_class* mob = mob_list; mob; mob = mob->next) {
            const auto add = [&](const char* reason) {
                found_.push_back(mobile_entry(*mob, reason, found_target::mobile));
            };
            if (holds(mob->names)) add("keywords match");
            if (holds(mob->short_description)) add("short description matches");
            if (holds(mob->long_description)) add("long description matches");
            if (holds(mob->look_description)) add("description matches");
        }
        for (obj_class* obj = obj_list; obj; obj = obj->next) {
            const auto add = [&](const char* reason) {
                found_.push_back(object_entry(*obj, reason));
            };
            if (holds(obj->names)) add("keywords match");
            if (holds(obj->short_description)) add("short description matches");
            if (holds(obj->long_description)) add("long description matches");
            extra_descriptions(obj->extra_descriptions, add);
        }
        for (room_class* room = room_list; room; room = room->next) {
            const auto add = [&](const char* reason) {
                found_.push_back(room_entry(*room, reason));
            };
            if (holds(room->title)) add("title matches");
            if (holds(room->description)) add("description matches");
            extra_descriptions(room->extra_descriptions, add);
        }
    }

private:
    // Hides the free function of the same name inside the class, so the call needs the leading ::
    // to reach it.
    bool holds(const char* text) const { return ::holds(text, needle_); }

    template <class adder>
    void extra_descriptions(const extra_description* list, const adder& add) const {
        // Collected over the whole list before anything is added, so that many matching extra
        // descriptions give at most one entry for keywords and one for texts. The loop ends early
        // once both are found.
        bool keywords = false, texts = false;
        for (const extra_description* e = list; e && !(keywords && texts); e = e->next) {
            keywords = keywords || holds(e->keywords);
            texts = texts || holds(e->description);
        }
        if (keywords) add("extra-description keywords match");
        if (texts) add("extra-description text matches");
    }

    // A reference, so the caller's string must outlive the search; in find_records it is a local
    // that does.
    const std::string& needle_;
    std::vector<found_entry>& found_;
};

// The vnum a query of digits alone names: 1-32767, 0 for a number no record can have,
// -1 for a query that is not a number.
int query_vnum(std::string_view query) {
    // One character that is not a digit makes the query text: "-5" and "3001a" are both searched
    // for as words.
    if (query.empty() ||
        !std::all_of(query.begin(), query.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return -1;
    long long value = 0;
    for (char ch : query) {
        value = value * 10 + (ch - '0');
        // Checked after each digit, so a query of any length leaves before the value can overflow:
        // "32768" gets from 3276 to 32768 and returns 0. Leading zeros do no harm, "03001" gives
        // 3001, and "0" itself also returns 0.
        if (value > INT16_MAX) return 0;
    }
    return static_cast<int>(value);
}

std::string_view trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // A view into the argument, valid only while that string lives and is unchanged. For two
    // blanks, "sword" and a blank, first is 2, the last character kept is at 6 and the length is
    // 5.
    return std::string_view(text).substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Sorted by kind and vnum, the order the reasons were found in kept; of two entries of one
// record with one reason, the first stays.
void sort_and_merge(std::vector<found_entry>& found) {
    // The sort must be stable: the comparison ignores the reasons, so entries of one kind and vnum
    // keep the order in which the search added them.
    std::stable_sort(found.begin(), found.end(), [](const found_entry& a, const found_entry& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.vnum < b.vnum;
    });
    std::vector<found_entry> merged;
    merged.reserve(found.size());
    std::unordered_set<std::string_view> reasons;
    for (size_t run = 0; run < found.size();) {
        // Finds the end of the run of entries with the same kind and vnum, which the sort has put
        // side by side. Repeated reasons are dropped within a run only, so "title matches" may
        // stand once for each room.
        size_t end = run + 1;
        while (end < found.size() && found[end].kind == found[run].kind &&
               found[end].vnum == found[run].vnum)
            ++end;
        reasons.clear();
        // The views are of the merged entries, which stay where they are (reserved).
        for (size_t i = run; i < end; ++i) {
            if (reasons.count(found[i].reason)) continue;
            merged.push_back(std::move(found[i]));
            // The view is taken from the merged entry after the move, because the string in
            // found[i] has been moved from. Without the reserve above, growth of merged could move
            // the strings and leave the views dangling.
            reasons.insert(merged.back().reason);
        }
        run = end;
    }
    found = std::move(merged);
}

}  // namespace

std::vector<found_entry> find_records(const std::string& query) {
    std::vector<found_entry> found;
    // A view into query, which outlives it here.
    const std::string_view wanted = trimmed(query);
    if (wanted.empty()) return found;
    const int vnum = query_vnum(wanted);
    // The cast cannot lose anything, as query_vnum returns at most 32767. A result of 0, a number
    // out of range, takes neither branch and finds nothing.
    if (vnum > 0) {
        vnum_search(static_cast<int16_t>(vnum), found).run();
    } else if (vnum < 0) {
        std::string needle(wanted);
        std::transform(needle.begin(), needle.end(), needle.begin(), lower);
        text_search(needle, found).run();
    }
    sort_and_merge(found);
    return found;
}

std::string found_line(const found_entry& entry) {
    // Indexed by found_kind, so the words must stay in the order of its enumerators.
    static const char* const kind_names[] = {"Mobile", "Object", "Room"};
    std::string line = "#" + std::to_string(entry.vnum) + " " +
                       kind_names[static_cast<int>(entry.kind)] + ": " + entry.name;
    // The record that has the number itself carries no reason, and its line ends after the name.
    if (!entry.reason.empty()) line += " - " + entry.reason;
    return line;
}
