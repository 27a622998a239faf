// Dazezid, the company-settings program.
#include "settings/company_settings.h"

int main(int argc, char** argv) { settings::company_settings_main(argc, argv); }
