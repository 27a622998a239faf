// Dazezid, the company-settings program.
#include "settings/company_settings.h"

int main(int argc, char** argv) { return settings::company_settings_main(argc, argv); }
