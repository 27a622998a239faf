// Tresk, the trial-balance program of the suite: the trial balance by
// class and group in four layouts, the accounts by number prefix, the
// account query and the previous-year balances taken from another company.
#include "trialbalance/tresk_program.h"

int main(int argc, char** argv) { return tresk::trial_balance_main(argc, argv); }
