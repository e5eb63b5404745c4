// The walk-through's commands that open the editors: "mload" and "oload" add a reset to
// the room the builder stands in and open its form, "medit" and "oedit" open the editor of
// a mobile or object in the room, "redit" the room form or the form of one of its exits.
// The walk-through acts on nothing an editor asks for (copy or delete): it only leaves.
#pragma once

class area_class;
class room_class;

void walk_mload(area_class& area, room_class* current);
void walk_oload(area_class& area, room_class* current);
void walk_medit(area_class& area, room_class* current);
void walk_oedit(area_class& area, room_class* current);
void walk_redit(area_class& area, room_class* current);
