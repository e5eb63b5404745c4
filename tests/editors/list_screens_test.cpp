/*
 * Tests what the list screens do around an editor: sorting, creating, copying and deleting
 * records, and where the highlight goes afterwards. The editor of a screen is usually replaced by
 * a function that notes the record's line and returns the next queued result, so a test chooses
 * the result without typing into a form. Records are made with new and reach the screens through
 * the global lists. Keys and checks are queued on the console first and take effect, in that
 * order, while run_list_screen runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/owned_string.h"
#include "editors/record_list_screens.h"
#include "editors/reset_list_screens.h"
#include "model/area_class.h"
#include "support/editor_fixture.h"
#include "support/key_script.h"
#include "support/message_window.h"
#include "support/screen_text.h"

namespace {

// The text of the highlighted line of the list window (the bar is white whatever the
// window's colours), or "" when no line is.
std::string highlighted_line(const list_window& window) {
    // The bar covers the columns left + 2 to right - 1, which is right - left - 2 cells: for a
    // window from 10 to 40, columns 12 to 39, 28 cells. Every cell must be white for the row to
    // count.
    const std::string bar(window.right - window.left - 2, 'f');
    for (int row = window.top + 2; row <= window.bottom - 2; ++row) {
        if (screen_attrs(row, window.left + 2, window.right - 1) != bar) continue;
        std::string text = screen_text(row, window.left + 2, window.right - 2);
        // Trailing blanks go, so a line such as "#502: " is compared as "#502:". A bar on a blank
        // row gives "", the same as no bar.
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    return "";
}

// The lines a list screen shows, in order.
template <class R>
std::vector<std::string> shown_lines(const list_screen<R>& screen) {
    std::vector<std::string> lines;
    // Asks the screen's own functions without running it, so this proves the order and wording of
    // the lines but not what is drawn.
    for (R* record : screen.records()) lines.push_back(screen.line(*record));
    return lines;
}

// Callers may ignore the returned pointer: the constructor itself links the mobile into the global
// list, where the screens find it.
mob_class* mobile(int16_t vnum, const char* name) {
    mob_class* mob = new mob_class(vnum);
    replace_string(mob->short_description, name);
    return mob;
}

// The constructor puts a reset at the end of its list, unlike mobiles, which go to the head. Tests
// therefore create resets in the order in which they are to stand, and an E or G reset must follow
// its M reset.
reset_class* reset(char type, int16_t argument1, int16_t argument3) {
    reset_class* made = new reset_class(type);
    made->argument1 = argument1;
    made->argument3 = argument3;
    return made;
}

// The list screens with their editor replaced by a script: it notes the line of the record
// it was given and returns the results queued for it (edit_leave when none is left).
class list_screens : public editor_test {
protected:
    // Area 5 has its vnums from 500 on, which is why the first free vnum in these tests is 500 or
    // the next one not taken.
    list_screens() { area.area_number = 5; }

    template <class R>
    list_screen<R> scripted(list_screen<R> screen) {
        // The line function is copied into the capture before screen.edit is replaced, so the
        // editor does not depend on the screen object it came from. It does hold the fixture,
        // which must outlive the screen.
        screen.edit = [this, line = screen.line](R& record) {
            edited.push_back(line(record));
            // The cast gives both returns the type int; without it the return type of the lambda
            // could not be deduced.
            if (results.empty()) return static_cast<int>(edit_leave);
            int result = results.front();
            results.erase(results.begin());
            return result;
        };
        return screen;
    }
    // At this point of the script the highlight must be on the line.
    void expect_highlight(const list_window& window, const std::string& line) {
        // Window and line are captured by value because the check runs later, inside
        // run_list_screen, when a string passed as a temporary is long gone.
        con.then([window, line] { EXPECT_EQ(highlighted_line(window), line) << screen_dump(); });
    }

    area_class area;
    std::vector<std::string> edited;
    std::vector<int> results;
};

TEST_F(list_screens, mobiles_are_sorted_and_a_created_one_gets_the_first_free_vnum) {
    mobile(501, "the second");
    mobile(500, "the first");
    list_screen<mob_class> screen = scripted(mob_list_descriptor(area));
    con.key('C');
    // 500 and 501 are taken, so the new mobile is 502. It has no name yet, and the blank after the
    // colon is trimmed from the highlighted text.
    expect_highlight(screen.window, "#502:");
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(edited, std::vector<std::string>{"#502: "});
    EXPECT_EQ(shown_lines(screen),
              (std::vector<std::string>{"#500: the first", "#501: the second", "#502: "}));
}

TEST_F(list_screens, a_list_of_5000_mobiles_scrolls_to_its_last_line_and_picks_it) {
    // Linked at the head: the list stands in reverse order until the screen sorts it.
    for (int vnum = 1; vnum <= 5000; ++vnum) mobile(static_cast<int16_t>(vnum), "m");
    list_screen<mob_class> screen = scripted(mob_list_descriptor(area));
    // The surplus pages must leave the highlight on the last line, #5000. The one step up then
    // gives #4999, so stopping short of the end or running past it would show.
    queue_keys(con, "{PgDn 500}{Up}{Enter}");
    expect_highlight(screen.window, "#4999: m");
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(edited, std::vector<std::string>{"#4999: m"});
}

TEST_F(list_screens, objects_and_rooms_are_sorted_and_created_for_the_area) {
    new obj_class(static_cast<int16_t>(520));
    new obj_class(static_cast<int16_t>(510));
    list_screen<obj_class> objects = scripted(obj_list_descriptor(area));
    // Lower case here and upper case for the rooms below: both must create.
    con.key('c');
    con.key(key_escape);
    run_list_screen(objects);
    // The new object takes 500 although 510 and 520 exist, so a gap at the start of the area is
    // filled before any number after the last record.
    EXPECT_EQ(shown_lines(objects), (std::vector<std::string>{"#500: ", "#510: ", "#520: "}));

    room_class* hall = new room_class(static_cast<int16_t>(501));
    replace_string(hall->title, "The Hall");
    list_screen<room_class> rooms = scripted(room_list_descriptor(area));
    con.key('C');
    con.key(key_escape);
    run_list_screen(rooms);
    EXPECT_EQ(shown_lines(rooms), (std::vector<std::string>{"#500: ", "#501: The Hall"}));
}

TEST_F(list_screens, deleting_the_last_line_moves_the_highlight_up_and_the_first_line_keeps_it) {
    for (int16_t vnum : {500, 501, 502}) mobile(vnum, "m");
    list_screen<mob_class> screen = scripted(mob_list_descriptor(area));
    // Used up in the order of the openings: 502 is deleted, 500 is left alone, and 500 is deleted
    // when opened again.
    results = {edit_delete, edit_leave, edit_delete};
    queue_keys(con, "{Down 2}");
    con.key(key_enter);  // 502, deleted
    expect_highlight(screen.window, "#501: m");
    con.extended(scan_up);
    con.key(key_enter);  // 500, kept
    con.key(key_enter);  // 500, deleted
    // The first line was deleted, so the highlight keeps its place and the next record, 501, moves
    // up under it.
    expect_highlight(screen.window, "#501: m");
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    EXPECT_EQ(edited, (std::vector<std::string>{"#502: m", "#500: m", "#500: m"}));
    EXPECT_EQ(shown_lines(screen), std::vector<std::string>{"#501: m"});
}

TEST_F(list_screens, copying_a_mobile_or_a_room_makes_a_new_record_with_its_contents) {
    mob_class* guard = mobile(500, "the guard");
    guard->level = 12;
    results = {edit_copy};
    queue_keys(con, "{Enter}{Esc}");
    run_list_screen(scripted(mob_list_descriptor(area)));
    // The original has 500, so the copy must get the next free vnum, 501.
    mob_class* copy = find_mobile(501);
    // ASSERT ends the test here when no copy was made, before the pointer is used below.
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->short_description, "the guard");
    EXPECT_EQ(copy->level, 12);

    // Rooms are numbered apart from mobiles, so 500 is free here although a mobile has it.
    room_class* hall = new room_class(static_cast<int16_t>(500));
    replace_string(hall->title, "The Hall");
    results = {edit_copy};
    queue_keys(con, "{Enter}{Esc}");
    run_list_screen(scripted(room_list_descriptor(area)));
    room_class* room_copy = find_room(501);
    ASSERT_NE(room_copy, nullptr);
    EXPECT_STREQ(room_copy->title, "The Hall");
}

// Every vnum but 0 in the list: neither "C" nor a copy can make a record, and says so.
template <class R>
void take_every_vnum(R*& head) {
    // One slot for each 16-bit value. The cast to uint16_t turns negative vnums into valid
    // indexes: -1 becomes 65535 and -32768 becomes 32768.
    std::vector<bool> taken(65536);
    // Marks the records already in the list first, so that none of their vnums is given out twice
    // below.
    for (const R* record = head; record; record = record->next)
        taken[static_cast<uint16_t>(record->vnum)] = true;
    // The counter is an int on purpose: an int16_t could not go past 32767, and the loop would
    // never end.
    for (int vnum = -32768; vnum <= 32767; ++vnum)
        if (vnum != 0 && !taken[static_cast<uint16_t>(vnum)]) new R(static_cast<int16_t>(vnum));
}

template <class R>
size_t length_of(const R* head) {
    size_t length = 0;
    for (; head; head = head->next) ++length;
    return length;
}

TEST_F(list_screens, with_every_vnum_taken_neither_create_nor_copy_makes_a_record) {
    take_every_vnum(mob_list);
    take_every_vnum(obj_list);
    take_every_vnum(room_list);
    const std::string message = "\n         Every Vnum is Taken.";
    // "C" on each list, then a copy of its first record where the list has copies.
    results = {edit_copy, edit_copy};
    // The keys for all five runs are queued at once, so the runs below must keep this order. Each
    // script is the key, the check of the message, Enter to close it and Esc to leave the list.
    // "C" fails before an editor opens, so both queued results are still there for the two copies.
    for (const char* keys : {"C", "C", "C", "{Enter}", "{Enter}"}) {
        queue_keys(con, keys);
        expect_message(con, message);
        queue_keys(con, "{Enter}{Esc}");
    }
    run_list_screen(scripted(mob_list_descriptor(area)));
    run_list_screen(scripted(obj_list_descriptor(area)));
    run_list_screen(scripted(room_list_descriptor(area)));
    run_list_screen(scripted(mob_list_descriptor(area)));
    run_list_screen(scripted(room_list_descriptor(area)));
    EXPECT_TRUE(con.script_done());
    // 65536 values less the 0 make 65535, the length before the runs, so no record was added.
    EXPECT_EQ(length_of(mob_list), 65535u);
    EXPECT_EQ(length_of(obj_list), 65535u);
    EXPECT_EQ(length_of(room_list), 65535u);
    // Vnum 0 is the one number left, and it must not be handed out even then.
    EXPECT_EQ(find_mobile(0), nullptr);
}

TEST_F(list_screens, deleting_a_mob_reset_removes_exactly_its_e_and_g_resets) {
    mobile(500, "the guard");
    reset('M', 500, 501);
    reset('E', 510, 16);
    reset('G', 511, 0);
    // The next M reset ends the group of the first one. Neither its mobile 9999 nor any room need
    // exist for that.
    reset_class* second = reset('M', 9999, 0);
    reset_class* its_give = reset('G', 512, 0);
    list_screen<reset_class> screen = scripted(mob_reset_list_descriptor());
    results = {edit_delete};
    queue_keys(con, "{Enter}{Esc}");
    run_list_screen(screen);
    EXPECT_EQ(edited, std::vector<std::string>{"#500: the guard -> #501: (Unknown)"});
    // The first M reset and the E and G after it are gone, and the second group is now the whole
    // list, with its own G still linked.
    EXPECT_EQ(mob_reset_list, second);
    EXPECT_EQ(second->next, its_give);
    EXPECT_EQ(its_give->next, nullptr);
    EXPECT_EQ(shown_lines(screen), std::vector<std::string>{"#9999: (Unknown) -> (None)"});
}

TEST_F(list_screens, reset_lines_name_their_records_none_or_unknown) {
    obj_class* sword = new obj_class(static_cast<int16_t>(510));
    replace_string(sword->short_description, "a sword");
    new obj_class(static_cast<int16_t>(511));  // no short description
    room_class* hall = new room_class(static_cast<int16_t>(501));
    replace_string(hall->title, "The Hall");
    // These lines cover the wordings: 0 and -1 both read "(None)", a number without a record reads
    // "(Unknown)", and object 511, which exists without a description, shows its number and
    // nothing after it.
    reset('O', 0, 501);
    reset('O', 510, -1);
    reset('O', 777, 888);
    reset('P', 510, 511);
    EXPECT_EQ(shown_lines(obj_reset_list_descriptor()),
              (std::vector<std::string>{"(None) -> #501: The Hall", "#510: a sword -> (None)",
                                        "#777: (Unknown) -> #888: (Unknown)"}));
    EXPECT_EQ(shown_lines(put_reset_list_descriptor()),
              std::vector<std::string>{"#510: a sword -> #511: "});

    // "C" appends a reset with the default numbers for its editor; left naming nothing, it
    // is removed again and the highlight goes to the last line.
    list_screen<reset_class> screen = scripted(obj_reset_list_descriptor());
    con.key('C');
    expect_highlight(screen.window, "#777: (Unknown) -> #888: (Unknown)");
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    // The new reset did reach its editor, with both sides empty, before it was removed.
    EXPECT_EQ(edited, std::vector<std::string>{"(None) -> (None)"});
    EXPECT_EQ(shown_lines(screen).back(), "#777: (Unknown) -> #888: (Unknown)");
}

TEST_F(list_screens, a_reset_made_by_c_stays_only_once_its_editor_named_what_it_places) {
    reset('O', 0, 501);  // as read from a file: never removed for naming nothing
    const struct {
        const char* what;
        const char* keys;
        int16_t chosen;  // what the editor sets as the object, -1 for nothing
        std::vector<std::string> lines_after;
    } cases[] = {
        {"made and left at once", "C\x1b", -1, {"(None) -> #501: (Unknown)"}},
        {"made and given an object",
         "C\x1b",
         510,
         {"(None) -> #501: (Unknown)", "#510: (Unknown) -> (None)"}},
        {"the old one opened and left",
         "\r\x1b",
         -1,
         {"(None) -> #501: (Unknown)", "#510: (Unknown) -> (None)"}},
    };
    // The cases share one reset list and build on each other: the 510 reset made by the second is
    // still expected in the third, so their order matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list_screen<reset_class> screen = obj_reset_list_descriptor();
        screen.edit = [&c](reset_class& reset) {
            // With -1 the reset is left as it came, which stands for an editor closed without a
            // choice.
            if (c.chosen >= 0) reset.argument1 = c.chosen;
            return static_cast<int>(edit_leave);
        };
        for (const char* key = c.keys; *key; ++key) con.key(*key);
        run_list_screen(screen);
        EXPECT_TRUE(con.script_done());
        EXPECT_EQ(shown_lines(screen), c.lines_after);
    }
}

// Three mobiles of which 500 and 502 keep a shop and 501 does not, so the list of shops and the
// picker, which offers all three, can be told apart.
class shop_list : public list_screens {
protected:
    shop_list() {
        mobile(500, "the smith")->shop = new shop_record;
        mobile(501, "the baker");
        mobile(502, "the tailor")->shop = new shop_record;
    }
    const list_window window = shop_list_descriptor().window;
};

TEST_F(shop_list, lists_the_keepers_in_list_order_and_esc_in_the_picker_creates_nothing) {
    list_screen<mob_class> screen = scripted(shop_list_descriptor());
    // Mobiles are linked at the head, so the list order is 502, 501, 500.
    EXPECT_EQ(shown_lines(screen),
              (std::vector<std::string>{"#502: the tailor", "#500: the smith"}));
    con.extended(scan_down);
    con.key('C');
    con.then([] { EXPECT_NE(find_on_screen("Pick a Shopkeeper"), 0) << screen_dump(); });
    con.key(key_escape);  // in the picker
    // The highlight was on #500 when "C" was pressed; after the cancelled pick it is expected on
    // the first line, not where it was.
    expect_highlight(window, "#502: the tailor");
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    EXPECT_TRUE(edited.empty());
    EXPECT_EQ(find_mobile(501)->shop, nullptr);
}

TEST_F(shop_list, a_new_shop_goes_to_the_picked_keeper_and_an_existing_one_is_kept) {
    shop_record* smiths = find_mobile(500)->shop;
    // Values unlike those of a new shop, whose closing hour is 23, so that a shop replaced or
    // reset by the second "C" would show.
    smiths->buy_types[0] = 5;
    smiths->close_hour = 18;
    list_screen<mob_class> screen = scripted(shop_list_descriptor());
    con.key('C');
    con.extended(scan_down);  // the picker lists 500, 501, 502
    con.key(key_enter);       // the baker
    con.key('C');
    // The picker starts on its first line, 500, so Enter alone picks the smith.
    con.key(key_enter);  // the smith, who has a shop
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    // Picking a mobile that already has a shop still opens the editor, on the existing shop.
    EXPECT_EQ(edited, (std::vector<std::string>{"#501: the baker", "#500: the smith"}));
    const shop_record* bakers = find_mobile(501)->shop;
    ASSERT_NE(bakers, nullptr);
    EXPECT_EQ(bakers->keeper, 501);
    EXPECT_EQ(bakers->close_hour, 23);
    // The same pointer as before, so the shop was not replaced by an equal one.
    EXPECT_EQ(find_mobile(500)->shop, smiths);
    EXPECT_EQ(smiths->buy_types[0], 5);
    EXPECT_EQ(smiths->close_hour, 18);
}

TEST_F(shop_list, deleting_the_last_shop_frees_it_and_the_highlight_is_on_the_new_last_line) {
    list_screen<mob_class> screen = scripted(shop_list_descriptor());
    results = {edit_delete};
    con.extended(scan_down);
    con.key(key_enter);  // the smith's shop, deleted
    expect_highlight(window, "#502: the tailor");
    con.key(key_escape);
    run_list_screen(screen);
    EXPECT_TRUE(con.script_done());
    ASSERT_NE(find_mobile(500), nullptr) << "the keeper stays";
    // The records of this screen are mobiles, but deleting a line takes away only the shop; the
    // mobile must remain in its list.
    EXPECT_EQ(find_mobile(500)->shop, nullptr);
    EXPECT_EQ(shown_lines(screen), std::vector<std::string>{"#502: the tailor"});
}

}  // namespace
