/*
 * Prints one area of the world as text, section by section, into a single text_builder that each
 * add_ function appends to. Nothing is random: the values come from a vnum or from k, a record's
 * offset from the area's base, so the same arguments give the same bytes. Sections refer to one
 * another by vnum alone, so the functions have to agree on the arithmetic: object kinds repeat
 * every three offsets, gates every four and rows of rooms every fifteen.
 */
#include "world_generator.h"

#include "text_builder.h"

namespace {

// Starts at 1 because "#0" ends a section. The step of 80 must stay at or above records_per_area,
// or areas would share vnums: area 0 holds 1 to 75 and area 1 starts at 81.
int first_vnum(int index) { return index * 80 + 1; }

void add_mobiles(text_builder& out, int base) {
    out.add("#MOBILES\n");
    for (int v = base; v < base + records_per_area; ++v) {
        out.add("#%d\nwatchman%d guard~\nthe watchman of post %d~\n", v, v, v);
        out.add("A watchman of post %d leans on his halberd and watches the road.\n~\n", v);
        out.add(
            "He is broad and weathered, his cloak patched many times over.\n"
            "A horn hangs at his belt, and his eyes never leave the road.\n"
            "He has kept this post for longer than anyone in the village remembers.\n~\n");
        // The numbers vary with the vnum but stay in fixed ranges: 1 or 3, then -350 to 349, 1 to
        // 40 (the range in the #AREA line) and 0 to 2. Vnum 81 gives 3, -269, 2 and 0.
        out.add("%d 0 %d S\n%d 0 0 0d0+0 0d0+0\n0 0\n8 8 %d\n", 1 | (v % 2) * 2, v % 700 - 350,
                v % 40 + 1, v % 3);
    }
    out.add("#0\n\n");
}

// The kind follows the offset from base, not the vnum, so offsets 0, 1 and 2 are a halberd, a
// breastplate and a chest in every area; add_resets relies on this.
void add_objects(text_builder& out, int base) {
    out.add("#OBJECTS\n");
    for (int v = base; v < base + records_per_area; ++v) {
        int kind = (v - base) % 3;  // a halberd, a breastplate or a chest
        const char* names[] = {"halberd", "breastplate", "chest"};
        out.add("#%d\n%s%d~\na %s of post %d~\nA %s of post %d lies here.~\n~\n", v, names[kind], v,
                names[kind], v, names[kind], v);
        if (kind == 0) out.add("5 0 8193\n0 2 8 3\n12 %d 0\n", v * 3);
        if (kind == 1) out.add("9 0 9\n4 0 0 0\n15 %d 0\n", v * 5);
        if (kind == 2) out.add("15 0 1\n100 1 0 0\n30 %d 0\nA\n1 1\n", v * 2);
        out.add("E\n%s mark~\nThe mark of post %d is burnt into it.\n~\n", names[kind], v);
    }
    out.add("#0\n\n");
}

// Rooms in rows of 15: east-west along a row, north-south between rows, with a door on
// every fourth north-south way.
void add_rooms(text_builder& out, int index, int areas, int base) {
    out.add("#ROOMS\n");
    for (int k = 0; k < records_per_area; ++k) {
        int v = base + k;
        out.add("#%d\nA Post on the Road~\n", v);
        out.add("The road runs on between low stone walls, past the watch post of %d.\n", v);
        out.add(
            "Grass grows between the flagstones, and the wind carries the smell of\n"
            "woodsmoke from the farms below. A milestone stands at the wayside.\n"
            "Carts have worn two deep ruts into the stones over the years, and a\n"
            "ditch on either side carries the rain away to the fields.\n~\n");
        out.add("%d %d %d\n", v / 100, k % 5 == 0 ? 8 : 0, 1 + k % 2);
        bool door = k % 4 == 0;
        // The last row, k from 60 to 74, has no way north.
        if (k + 15 < records_per_area)
            out.add("D0\nThe road climbs north.\n~\n%s~\n%d 0 %d\n", door ? "gate" : "",
                    door ? 1 : 0, v + 15);
        // A row ends at k % 15 == 14. The area's last room ends one too, and leads into the next
        // area unless this is the last.
        if (k % 15 != 14 && k + 1 < records_per_area)
            out.add("D1\nThe road runs east.\n~\n~\n0 0 %d\n", v + 1);
        else if (k == records_per_area - 1 && index + 1 < areas)
            out.add("D1\nThe road leaves for the next land.\n~\n~\n0 0 %d\n",
                    first_vnum(index + 1));
        if (k >= 15) {
            // Repeats the door test of the room below, so both sides of a way agree: room 4 has a
            // gate north to room 19, and 19 finds (19 - 15) % 4 == 0.
            bool door_below = (k - 15) % 4 == 0;
            out.add("D2\nThe road falls south.\n~\n%s~\n%d 0 %d\n", door_below ? "gate" : "",
                    door_below ? 1 : 0, v - 15);
        }
        // Mirrors the east exits: the first room of area 1, vnum 81, leads back to vnum 75.
        if (k % 15 != 0)
            out.add("D3\nThe road runs west.\n~\n~\n0 0 %d\n", v - 1);
        else if (k == 0 && index > 0)
            out.add("D3\nThe road leaves for the land before.\n~\n~\n0 0 %d\n",
                    first_vnum(index - 1) + records_per_area - 1);
        out.add("E\nmilestone~\nThe milestone reads %d.\n~\nS\n", v);
    }
    out.add("#0\n\n");
}

void add_resets(text_builder& out, int base) {
    out.add("#RESETS\n");
    // Visits the same k as the gates in add_rooms and sets both sides, north (0) from the lower
    // room and south (2) from the upper.
    for (int k = 0; k + 15 < records_per_area; k += 4) {
        out.add("D 0 %d 0 1  * A Post on the Road\n", base + k);
        out.add("D 0 %d 2 1  * A Post on the Road\n", base + k + 15);
    }
    // The chest has to be placed before the halberd is put into it.
    for (int k = 0; k < records_per_area; k += 3) {
        out.add("O 0 %d 1 %d  * a chest -> A Post on the Road\n", base + k + 2, base + k);
        out.add("P 0 %d 1 %d  * a halberd -> a chest\n", base + k, base + k + 2);
    }
    for (int k = 0; k < records_per_area; ++k) {
        // The E and G lines name no mobile, so they must follow their watchman's M line.
        out.add("M 0 %d 1 %d  * the watchman -> A Post on the Road\n", base + k, base + k);
        // Rounds down to the group of three: k = 7 gives offset 6, a halberd, and 7, a
        // breastplate.
        out.add("E 0 %d 1 16  * a halberd\n", base + k / 3 * 3);
        out.add("E 0 %d 1 5  * a breastplate\n", base + k / 3 * 3 + 1);
        out.add("G 0 %d 1  * a breastplate\n", base + k / 3 * 3 + 1);
    }
    out.add("S\n\n");
}

void add_blocks(text_builder& out, int base) {
    out.add("#SHOPS\n");
    for (int k = 0; k < records_per_area; k += 10)
        out.add("%d  5 9 0 0 0  100 100  6 22  1 * the watchman\n", base + k);
    out.add("0\n\n#SPECIALS\n");
    // Starting at 5 keeps these watchmen apart from the shopkeepers at 0, 10, 20 and so on.
    for (int k = 5; k < records_per_area; k += 10)
        out.add("M %d spec_guard  * the watchman\n", base + k);
    out.add("S\n\n#RSPECS\nS\n\n#TRIGGERS\n");
    // One room in each row, the middle one.
    for (int k = 7; k < records_per_area; k += 15)
        out.add("A %d 1 on_enter  * A Post on the Road\n", base + k);
    out.add("S\n\n");
}

}  // namespace

std::string generate_world_area(int index, int areas) {
    int base = first_vnum(index);
    text_builder out;
    out.add("\n#AREA { 1 40} Bench    The Road %d~  F 0\n\n", index);
    add_mobiles(out, base);
    add_objects(out, base);
    add_rooms(out, index, areas, base);
    add_resets(out, base);
    add_blocks(out, base);
    out.add("#$\n");
    return out.take();
}
