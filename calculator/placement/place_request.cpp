// What the settings ask about the window's place.
#include "placement/place_request.h"

#include "placement/position_file.h"

namespace vitrino {

std::string position_file_of(const SettingsOutcome& outcome) {
    if (!outcome.settings.remember_position) return {};
    return position_file_beside(outcome.settings_file);
}

PlaceRequest place_request(const SettingsOutcome& outcome) {
    return {outcome.settings.geometry, outcome.command_line.geometry.has_value(),
            read_position_file(position_file_of(outcome))};
}

}  // namespace vitrino
