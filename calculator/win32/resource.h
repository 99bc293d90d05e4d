// Resource identifiers shared by the resource script and the code.
#pragma once

#define IDI_VITRINO 1
// The clicks of --sound on, WAVE resources as PlaySound finds them.
#define IDW_SOUND_FIRST 10
#define IDW_SOUND_REPEAT 11
