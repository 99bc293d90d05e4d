// The two texts of the help window, word for word, for every back end; the first ends in 32
// blanks, which word wrapping drops.
#pragma once

#include <string_view>

namespace vitrino {

inline constexpr std::string_view help_caption = "Help instructions";

inline constexpr std::string_view help_text_1 =
    "Vitrino program is a basic calc utility for use on your desktop. This Program uses mouse over button to "
    "activate keypad rather than need of a button push. Move mouse over button and hold pointer still and button "
    "number will update on calc display. Buttons do not need to be pushed. Since this application is transparent "
    "other applications behind it may be clicked on without worry of pushing a button."
    "                                ";

inline constexpr std::string_view help_text_2 =
    "The calc program is in front of other applications and can be seen through. Use web applications, documents "
    "and other work with calculator program in front and out of the way using the same desktop space! To minimize "
    "calc just press the minimize button. To close click the x button. To move just drag the application bar, by "
    "holding down the mouse button on the application blue bar, and moving it across screen.";

}  // namespace vitrino
