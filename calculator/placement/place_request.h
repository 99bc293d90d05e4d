// From the settings to the place asked for: --geometry, and with --remember-position on, the
// place kept in the position file beside the settings file.
#pragma once

#include <string>

#include "placement/opening.h"
#include "settings/load_settings.h"

namespace vitrino {

// Where this run keeps the window's place: "" when --remember-position is off or there is no
// settings folder to keep it in.
std::string position_file_of(const SettingsOutcome& outcome);

// Reads the position file, if there is one to read.
PlaceRequest place_request(const SettingsOutcome& outcome);

}  // namespace vitrino
