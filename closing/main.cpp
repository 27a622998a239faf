// Darvik, the year-end closing program: closes a company's year into a new
// company with the balances carried forward.
#include "closing/darvik_program.h"

int main(int argc, char** argv) { return darvik::closing_main(argc, argv); }
