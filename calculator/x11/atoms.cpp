/*
 * Names the calculator's own atoms for interning: each table entry pairs an atom name with the
 * Atoms member that receives its value.
 */
#include "x11/atoms.h"

namespace vitrino::x11 {
namespace {

constexpr std::pair<const char*, Atom Atoms::*> own[] = {
    {"_VITRINO_DISPLAY", &Atoms::vitrino_display},
    {"_VITRINO_COME_FORWARD", &Atoms::vitrino_come_forward},
    {"_VITRINO_TIMESTAMP", &Atoms::vitrino_timestamp},
};

}  // namespace

Atoms Atoms::intern(Display* display) { return xlib::Atoms::intern_with<Atoms>(display, own); }

}  // namespace vitrino::x11
