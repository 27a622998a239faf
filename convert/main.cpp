// Convert, the data exchange program: moves a company's lines, accounts
// and journal into and out of a semicolon-separated text file, and widens
// short account numbers. Started with the drive prefix, the company number
// and the language code; ends through menu item 0 or a start-up failure.
#include "convert/convert_program.h"

int main(int argc, char** argv) { return convert::convert_main(argc, argv); }
