// The colours each record kind is shown in, and the colours of form labels and values.
#pragma once

struct colour_set {
    int frame;
    int text;
    int hot;
};

constexpr colour_set mob_colours{4, 7, 12};
constexpr colour_set obj_colours{8, 7, 15};
constexpr colour_set room_colours{2, 7, 10};
constexpr colour_set reset_colours{1, 7, 9};
constexpr colour_set shop_colours{15, 7, 12};
// The area-editing menu, and the find that it and the other menus open.
constexpr colour_set area_menu_colours{5, 7, 15};

// Labels of the full-screen forms, and every value a form shows.
constexpr int label_colour = 3;
constexpr int value_colour = 15;
