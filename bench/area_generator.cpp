/*
 * Builds the text of a made-up area, section by section, in one text_builder. Mobiles, objects and
 * rooms are each numbered from 1 without gaps, and their varying fields are remainders of that
 * number. Nothing is random, so the same shape gives the same bytes and runs can be compared.
 * Later sections refer to earlier records by number, so they must be given the same counts those
 * records were written with.
 */
#include "area_generator.h"

#include <string>

#include "text_builder.h"

namespace {

void add_mobiles(text_builder& out, int count) {
    out.add("#MOBILES\n");
    for (int v = 1; v <= count; ++v) {
        out.add("#%d\nguard%d soldier~\nguard number %d~\n", v, v, v);
        out.add("A guard of the keep, number %d, stands here watching the road.\n~\n", v);
        out.add("He is tall and broad, with a scar across his cheek.\nHis armour is old.\n~\n");
        // The third number runs from -500 to 499: mobile 999 gets 499 and mobile 1000 starts again
        // at -500.
        out.add("%d %d %d S\n%d 0 0 0d0+0 0d0+0\n0 0\n8 8 %d\n", v % 64, v % 32, v % 1000 - 500,
                v % 50 + 1, v % 3);
        // The high bit is set in an int, so the number is written as a positive one above 32767:
        // mobile 7 gets 32775.
        if (v % 7 == 0) out.add("L\n%d 3\n", 0x8000 | v % 16);
        if (v % 5 == 0) out.add("O\nfireball~\n");
    }
    out.add("#0\n\n");
}

void add_objects(text_builder& out, int count) {
    out.add("#OBJECTS\n");
    for (int v = 1; v <= count; ++v) {
        out.add("#%d\nsword blade%d~\na long sword %d~\nA long sword lies here in the dust.~\n~\n",
                v, v, v);
        out.add("5 %d 8193\n1 2 %d 3\n%d %d 0\n", v % 128, v % 10, v % 20, v * 10 % 100000);
        out.add("A\n18 %d\nA\n19 -1\n", v % 5);
        if (v % 2 == 0)
            out.add("E\nblade runes~\nRunes run along the blade, glowing faintly.\n~\n");
    }
    out.add("#0\n\n");
}

// The lines a room's description goes on with after its first two.
const char* const more_description[] = {
    "Water has dripped down the stones and left pale streaks.",
    "Further on, a door bangs in the draught and is still.",
    "The floor is worn smooth by the boots of the guards.",
    "Old banners hang from iron rods, too faded to be read.",
};

void add_rooms(text_builder& out, int count, int description_lines) {
    out.add("#ROOMS\n");
    for (int v = 1; v <= count; ++v) {
        out.add("#%d\nA corridor of the keep~\nThe corridor runs on between walls of grey stone.\n",
                v);
        // Starts at 2 because the opening line and the torches line are written for every room.
        // Five lines take three from the table, and two take none.
        for (int line = 2; line < description_lines; ++line)
            out.add("%s\n", more_description[(v + line) % 4]);
        out.add("Torches burn in their brackets, and the air is cold.\n~\n%d %d %d\n", v / 100,
                v % 16, v % 6);
        out.add("D0\nThe corridor goes on to the north.\n~\n~\n0 0 %d\n", v % count + 1);
        // The inverse of the north exit, closing the rooms into a ring. Adding count keeps the
        // remainder from going negative: of 8000 rooms, room 1 leads south to 8000 and room 2 to
        // 1.
        out.add("D2\nThe corridor goes back south.\n~\ndoor oak~\n1 %d %d\nO\noak door~\n",
                v % 500 + 1, (v + count - 2) % count + 1);
        out.add("E\ntorch brackets~\nThe brackets are of black iron.\n~\nS\n");
    }
    out.add("#0\n\n");
}

void add_resets(text_builder& out, int rooms, int mobiles, int objects, int count) {
    out.add("#RESETS\n");
    // Each reset advances i itself and the comment line does not. The count is tested only between
    // rounds, so rounds of seven are always whole. The remainders below need rooms, mobiles and
    // objects above zero.
    for (int i = 0; i < count;) {
        int room = i % rooms + 1;
        int mobile = i % mobiles + 1;
        int object = i % objects + 1;
        out.add("M 0 %d 1 %d  * guard -> corridor\n", mobile, room), ++i;
        out.add("E 0 %d 1 16  * sword\n", object), ++i;
        out.add("G 0 %d 1  * sword\n", object % objects + 1), ++i;
        out.add("O 0 %d 1 %d  * sword -> corridor\n", object, room), ++i;
        // The second object is the next one, wrapping from the last to 1, so with two or more
        // objects none is put into itself.
        out.add("P 0 %d 1 %d  * sword -> sword\n", object, object % objects + 1), ++i;
        out.add("D 0 %d 2 1  * corridor\n", room), ++i;
        out.add("R 0 %d 3  * corridor\n", room), ++i;
        out.add("* a comment line\n");
    }
    out.add("S\n\n");
}

void add_shops_and_specials(text_builder& out, int mobiles) {
    out.add("#SHOPS\n");
    for (int v = 10; v <= mobiles; v += 10)
        out.add("%d  5 9 0 0 0  100 100  6 22  1 * a guard\n", v);
    out.add("0\n\n#SPECIALS\n");
    // Every shopkeeper gets a special too, since multiples of ten are also multiples of five.
    for (int v = 5; v <= mobiles; v += 5) out.add("M %d spec_one_spell  * a guard\n", v);
    out.add("S\n\n");
}

void add_room_extras(text_builder& out, int rooms) {
    out.add("#RSPECS\n");
    for (int v = 3; v <= rooms; v += 3) out.add("D %d rspec_dark  * corridor\n", v);
    out.add("S\n\n#TRIGGERS\n");
    for (int v = 4; v <= rooms; v += 4) out.add("P %d 0 portcullis  * corridor\n", v);
    out.add("S\n\n");
}

}  // namespace

std::string generate_area_file(const area_shape& shape) {
    text_builder out;
    out.add("\n#AREA { 1 50} Bench    The Generated Keep~  F 0\n\n");
    add_mobiles(out, shape.mobiles);
    add_objects(out, shape.objects);
    add_rooms(out, shape.rooms, shape.room_description_lines);
    add_resets(out, shape.rooms, shape.mobiles, shape.objects, shape.resets);
    add_shops_and_specials(out, shape.mobiles);
    add_room_extras(out, shape.rooms);
    out.add("#$\n");
    return out.take();
}

std::string generate_area_file(int scale) {
    return generate_area_file(
        area_shape{8000 * scale, 4000 * scale, 6000 * scale, 16000 * scale, 2});
}
