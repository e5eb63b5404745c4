/*
 * Supplies a complete area text as one raw string literal, so its lines stand here just as a
 * reader gets them.
 */
#include "where_used_area.h"

// In the resets, E, G, O and P place object 1205; the chest's values and the door of room 1201
// name it as their key. A change to one of these numbers has to be made in all the places that
// refer to it.
const char* const where_used_area = R"(#AREA {1 50} Wren Forge~  F 0

#MOBILES
#1210
guard~
a stern guard~
A stern guard watches the door.
~
She looks at the KEY on her belt.
~
0 0 0 S
5 0 0 0d0+0 0d0+0
0 0
8 8 1
#1211
smith~
the smith~
The smith hammers at the anvil.
~
~
0 0 0 S
9 0 0 0d0+0 0d0+0
0 0
8 8 1
#0

#OBJECTS
#1205
key iron~
an iron key~
An iron key lies here.~
~
18 0 1
0 0 0 0
1 10 0
#1206
chest~
a wooden chest~
A wooden chest stands here.~
~
15 0 1
50 1 1205 0
20 40 0
E
lid~
The lid shows a key hole.
~
#0

#ROOMS
#1201
The Forge~
Soot covers the walls.
~
12 0 0
D0
~
door~
1 1205 1202
O
oak door~
E
anvil~
A heavy Anvil.
~
S
#1202
The Yard~
An open yard.
~
12 0 1
D2
~
~
0 0 1201
S
#0

#RESETS
M 0 1210 1 1201
E 0 1205 1 16
M 0 1211 1 1202
G 0 1205 1
O 0 1205 1 1201
O 0 1206 1 1202
P 0 1205 1 1206
D 0 1201 0 2
S

#SHOPS
1211  18 0 0 0 0  100 100  6 22  0
0

#SPECIALS
M 1211 spec_fido
S

#RSPECS
D 1202 rspec_echo
S

#TRIGGERS
P 1202 2 trig_gate
S

#$
)";
