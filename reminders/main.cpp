// Plomet, the payment-reminder program of the suite: open items of the
// customer accounts on screen, reminder letters with text blocks and a
// payment slip on the printer.
#include "reminders/plomet_program.h"

int main(int argc, char** argv) { return plomet::reminder_main(argc, argv); }
