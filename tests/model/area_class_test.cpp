/*
 * Checks how an area empties itself and how the list helpers behave. The area tests share the
 * global record lists and the global line counter: fill puts records on the lists, clear or the
 * destructor has to take them off, and the two expect functions look at the result. The list tests
 * use records of their own and leave the global lists alone. For lookups the plain list walk is
 * the measure, and an index built from the same list has to agree with it.
 */
#include "model/area_class.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "base/owned_string.h"
#include "format/read_state.h"
#include "format/record_list.h"
#include "format/vnum_index.h"
#include "model/help_class.h"
#include "model/mob_class.h"
#include "model/obj_class.h"
#include "model/reset_class.h"
#include "model/room_class.h"

namespace {

// One set of values serves both a new area and a cleared one, so the constructor and clear must
// not drift apart.
void expect_no_area(const area_class& area) {
    EXPECT_EQ(area.name, nullptr);
    EXPECT_EQ(area.author, nullptr);
    EXPECT_EQ(area.low_level, 1);
    EXPECT_EQ(area.high_level, 50);
    EXPECT_EQ(area.area_number, -1);
    EXPECT_EQ(area.area_flags, 0);
    EXPECT_EQ(area.file_name, nullptr);
}

void expect_all_lists_empty() {
    EXPECT_EQ(mob_list, nullptr);
    EXPECT_EQ(obj_list, nullptr);
    EXPECT_EQ(room_list, nullptr);
    EXPECT_EQ(help_list, nullptr);
    EXPECT_EQ(mob_reset_list, nullptr);
    EXPECT_EQ(obj_reset_list, nullptr);
    EXPECT_EQ(put_reset_list, nullptr);
    EXPECT_EQ(door_reset_list, nullptr);
    EXPECT_EQ(r_reset_list, nullptr);
}

// Two records in every list, each owning something, and a full header.
void fill(area_class& area) {
    replace_string(area.name, "The Old Keep");
    replace_string(area.author, "Wren");
    replace_string(area.file_name, "KEEP.ARE");
    // The header values set here differ from those expect_no_area asks for, so a field that clear
    // forgot would show.
    area.low_level = level_all;
    area.high_level = 0;
    area.area_number = 7;
    area.area_flags = 3;
    for (int16_t vnum : {701, 702}) {
        mob_class* mob = new mob_class(vnum);
        replace_string(mob->names, "owned");
        mob->shop = new shop_record;
        obj_class* obj = new obj_class(vnum);
        append_apply(obj->applies, 1, 1);
        replace_string(append_extra_description(obj->extra_descriptions)->description, "x");
        // The result of new can be dropped because the constructor links the record into its
        // global list.
        new room_class(vnum);
        replace_string((new help_class(vnum))->text, "owned");
    }
    for (char type : {'M', 'G', 'E', 'O', 'P', 'D', 'R', 'M'}) new reset_class(type);
    line_number = 40;
}

TEST(area_record, construction_gives_no_area) {
    area_class area;
    expect_no_area(area);
}

TEST(area_record, clear_returns_everything_to_no_area) {
    area_class area;
    fill(area);
    area.clear();
    expect_no_area(area);
    expect_all_lists_empty();
    EXPECT_EQ(line_number, 0);
}

TEST(area_record, clear_of_an_empty_area_only_resets_the_line_counter) {
    area_class area;
    line_number = 12;
    area.clear();
    expect_no_area(area);
    expect_all_lists_empty();
    EXPECT_EQ(line_number, 0);
}

TEST(area_record, destruction_empties_the_lists) {
    {
        area_class area;
        fill(area);
    }
    expect_all_lists_empty();
}

// A stand-in record for the operations every record list shares.
struct numbered {
    numbered* next;
    int16_t vnum;
};

TEST(record_lists, unlink_and_lookup_follow_list_order) {
    // The records live on the stack, so unlink_record may take them off the list but must not free
    // them. First and second share vnum 2, and the lookup has to give the earlier one.
    numbered third{nullptr, 3};
    numbered second{&third, 2};
    numbered first{&second, 2};
    numbered* head = &first;
    EXPECT_EQ(find_by_vnum(head, 2), &first);
    EXPECT_EQ(find_by_vnum(head, 4), nullptr);

    // Has a vnum that occurs in the list but is not itself a member: unlinking goes by the
    // record's address, so the list stays whole.
    numbered stranger{nullptr, 2};
    unlink_record(head, &stranger);
    EXPECT_EQ(head, &first);
    unlink_record(head, &second);
    EXPECT_EQ(first.next, &third);
    unlink_record(head, &first);
    EXPECT_EQ(head, &third);
    unlink_record(head, &third);
    EXPECT_EQ(head, nullptr);
}

TEST(record_lists, the_vnum_index_finds_what_the_list_walk_finds) {
    // Repeated, negative and extreme vnums, in no order.
    const int16_t vnums[] = {5, -3, 5, 32767, -32768, 0, -3, 12, 5, 7};
    std::vector<numbered> records(std::size(vnums));
    numbered* head = nullptr;
    // Counts down because each record is linked at the head: records[0] comes last and leads the
    // list, which then follows the order of vnums. The test i-- > 0 stops the unsigned counter
    // before it wraps.
    for (size_t i = std::size(vnums); i-- > 0;) {
        records[i] = {head, vnums[i]};
        head = &records[i];
    }
    const vnum_index<numbered> index(head);
    // 6, -4, 32766 and -32767 are absent but next to vnums that are present, and for them both
    // lookups give null.
    for (int16_t vnum : {5, -3, 32767, -32768, 0, 12, 7, 6, -4, 32766, -32767}) {
        SCOPED_TRACE(vnum);
        EXPECT_EQ(index.find(vnum), find_by_vnum(head, vnum));
    }
    EXPECT_EQ(vnum_index<numbered>(nullptr).find(0), nullptr);
}

TEST(record_lists, the_vnum_index_of_vnums_close_together_finds_what_the_list_walk_finds) {
    // Repeated vnums and gaps in a range of few more vnums than records.
    const int16_t vnums[] = {-2, 3, 7, 3, 1, 7, -2, 4, 0};
    std::vector<numbered> records(std::size(vnums));
    numbered* head = nullptr;
    for (size_t i = std::size(vnums); i-- > 0;) {
        records[i] = {head, vnums[i]};
        head = &records[i];
    }
    const vnum_index<numbered> index(head);
    for (int vnum = -5; vnum <= 10; ++vnum) {
        SCOPED_TRACE(vnum);
        EXPECT_EQ(index.find(static_cast<int16_t>(vnum)),
                  find_by_vnum(head, static_cast<int16_t>(vnum)));
    }
    // Both lie far outside the range: 32767 is 32769 above the lowest vnum -2, a distance sixteen
    // signed bits cannot hold.
    EXPECT_EQ(index.find(-32768), nullptr);
    EXPECT_EQ(index.find(32767), nullptr);
}

TEST(record_lists, the_first_free_vnum_wraps_in_sixteen_bits) {
    numbered last{nullptr, 32767};
    numbered before{&last, 32766};
    // 327 x 100 = 32700; every vnum from there to 32767 taken would wrap to -32768.
    std::vector<numbered> taken;
    // Room for the 66 vnums from 32700 to 32765. Without it push_back could move the records and
    // leave the next pointers of the list dangling.
    taken.reserve(66);
    numbered* head = &before;
    for (int vnum = 32700; vnum < 32766; ++vnum) {
        taken.push_back({head, static_cast<int16_t>(vnum)});
        head = &taken.back();
    }
    // Together with 32766 and 32767 the list is full from 32700 upward, so the search goes on at
    // -32768. For area 3 it starts at 300, which is free.
    EXPECT_EQ(first_free_vnum(head, 327), -32768);
    EXPECT_EQ(first_free_vnum(head, 3), 300);
}

// A record numbered 0 would end its block when the file is read back.
TEST(record_lists, the_first_free_vnum_of_area_zero_is_one) {
    // The record type has to be spelled out, since a null pointer gives the template nothing to
    // deduce it from.
    EXPECT_EQ(first_free_vnum<numbered>(nullptr, 0), 1);
    numbered one{nullptr, 1};
    EXPECT_EQ(first_free_vnum(&one, 0), 2);
}

// A list holding every vnum of the given ranges (first and last included), linked at the
// head as the record lists are.
class vnum_list {
public:
    explicit vnum_list(std::vector<std::pair<int, int>> ranges) {
        // The counter v is an int: a sixteen bit one could never pass 32767 and the loop would not
        // end.
        for (const auto& range : ranges)
            for (int v = range.first; v <= range.second; ++v)
                head = new numbered{head, static_cast<int16_t>(v)};
    }
    ~vnum_list() { destroy_list(head); }
    // The destructor frees the nodes, so a copy would free them twice. The table below can still
    // hold lists by value, because they are built in place.
    vnum_list(const vnum_list&) = delete;
    vnum_list& operator=(const vnum_list&) = delete;

    numbered* head = nullptr;
};

// One pass over the list finds it, and a full list ends the search instead of looping.
TEST(record_lists, the_first_free_vnum_is_found_in_any_list_or_none_is_free) {
    // Area 5 starts at 500, so with 500 and 501 taken it gets 502; the 777 is no obstacle. Area -1
    // starts at -100, finds everything up to -1 taken, passes over 0 and gets 1. In the third row
    // the search wraps past 32767 and ends at 499. The result 0 means that no vnum is free, as 0
    // is never given out.
    const struct {
        const char* what;
        int16_t area_number;
        vnum_list taken;
        int16_t expected;
    } cases[] = {
        {"first ones taken, in any order", 5, vnum_list({{777, 777}, {500, 501}}), 502},
        {"wrapping through 0 to 1", -1, vnum_list({{-100, -1}}), 1},
        {"the last free one lies below the start", 5, vnum_list({{500, 32767}, {-32768, 498}}),
         499},
        {"all 65,535 taken", 5, vnum_list({{-32768, -1}, {1, 32767}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(first_free_vnum(c.taken.head, c.area_number), c.expected);
    }
}

TEST(record_lists, a_list_end_appends_after_what_the_list_held_in_the_order_given) {
    vnum_list list({{1, 1}});
    // Made while the list holds 1, so the first append must land behind it. The appended nodes
    // belong to the list from then on and are freed with it.
    list_end<numbered> end(list.head);
    end.append(new numbered{nullptr, 2});
    end.append(new numbered{nullptr, 3});
    append_record(list.head, new numbered{nullptr, 4});
    std::vector<int> order;
    for (const numbered* item = list.head; item; item = item->next) order.push_back(item->vnum);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
