// The text blocks of the letters outside the reminder run: the editor of
// one block (menu item 7) and the list of a range of blocks on screen or on
// the printer (menu item 8).
#pragma once

namespace plomet {

// Edits one block, 1 to 255 (block 0 holds the installation's banner
// lines): its three lines of at most 78 characters, written back after the
// third. Esc leaves without writing; Up on the first line goes back to the
// block number.
void edit_text_block();

// Lists blocks first to last (0 typed: 1 and 255) on screen, three blocks
// a page, or on the printer, sixteen blocks a page.
void list_text_blocks();

}  // namespace plomet
