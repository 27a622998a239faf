// Fespo, the maintenance program of the suite: the rebuild of totals and
// chains from the journal, and the journal's maintenance operations.
#include "rebuild/fespo_program.h"

int main(int argc, char** argv) { return fespo::rebuild_main(argc, argv); }
