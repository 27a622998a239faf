// Lumbra, the VAT journal program of the suite: the VAT registers by VAT
// code for the year, a quarter or a half year, on screen or printed.
#include "vat/lumbra_program.h"

int main(int argc, char** argv) { return lumbra::vat_journal_main(argc, argv); }
