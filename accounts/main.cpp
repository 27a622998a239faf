// Voridi, the chart-of-accounts program of the suite.
#include "accounts/voridi_program.h"

int main(int argc, char** argv) { return voridi::chart_of_accounts_main(argc, argv); }
