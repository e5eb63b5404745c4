// A small area in which one object, the iron key 1205, is used every way an object can be:
// loaded into a room, put into a container, worn by a mobile, given to a shopkeeper (who
// sells it), the key of a door and the key of the container.
#pragma once

// Rooms 1201 The Forge (north to 1202 through a locked door whose key is 1205, with an
// extra description "anvil") and 1202 The Yard (south back to 1201, a room special and a
// trigger); mobiles 1210 a stern guard and 1211 the smith (a shop and a special); objects
// 1205 an iron key and 1206 a wooden chest (a container locked by 1205).
extern const char* const where_used_area;
