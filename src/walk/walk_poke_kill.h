// "poke" and "kill": a mobile of the room reads its own texts back in the game's voice.
#pragma once

class area_class;
class room_class;

// A short fixed battle report with the mobile's short description in every place.
void walk_kill(area_class& area, room_class* current);
// The mobile tells its level, alignment, flags, languages, special function and shop.
void walk_poke(area_class& area, room_class* current);
