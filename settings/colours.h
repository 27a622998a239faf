// The screen colours of the company: the 64 attributes of the colour
// table, set whole (monochrome or the default palette) or one by one from
// a palette of every background and foreground.
#pragma once

namespace settings {

// Menu item 11: the colour menu until Esc.
void edit_colours();

// Every colour 0x0F, display mode monochrome; the record is written.
void set_monochrome();

// The default palette whatever the display mode, display mode colour; the
// record is written. Shows nothing.
void init_colours();

// The editor of colour group g (0 to 3): colours 960 + 16g to 975 + 16g.
void edit_colour_group(int g);

}  // namespace settings
