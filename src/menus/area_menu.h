// "Edit Current Area": the menu of the header form, the seven list screens and the other
// options.
#pragma once

class area_class;

// Returns on Esc in the menu; with no area present, after a notice.
void edit_area(area_class& area);
