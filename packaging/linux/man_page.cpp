// vitrino-man-page: writes the manual page vitrino(1) in roff to standard output. Its OPTIONS
// section walks the same option table as --help, so the page names every option the program
// takes; the build runs this tool, so the installed page cannot fall behind the program.
#include <cstdio>
#include <string>
#include <string_view>

#include "settings/options.h"

namespace {

// Text as roff reads it: a backslash printed as itself, a hyphen as a hyphen (not the
// typographer's dash), and a line that would start with a control character made plain.
std::string roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// "\fB\-\-dwell\fR \fISECONDS\fR", "\fB\-h\fR, \fB\-\-help\fR".
std::string option_synopsis(const vitrino::Option& option) {
    std::string text;
    if (option.short_name != 0) text = "\\fB\\-" + std::string(1, option.short_name) + "\\fR, ";
    text += "\\fB\\-\\-" + roff(option.name) + "\\fR";
    if (!option.placeholder.empty()) text += " \\fI" + roff(option.placeholder) + "\\fR";
    return text;
}

// The option's line of --help as a sentence, then its values and how the settings file
// names it: "Rest time before a key fires, in whole 50 ms ticks. Values: 0.1 to 10; default 0.8."
std::string option_entry(const vitrino::Option& option) {
    std::string meaning = roff(option.meaning);
    if (!meaning.empty() && meaning.front() >= 'a' && meaning.front() <= 'z') meaning.front() -= 'a' - 'A';
    std::string text = ".TP\n" + option_synopsis(option) + "\n" + meaning + ".\n";
    std::string note;
    if (!option.range.empty()) note = "Values: " + roff(option.range);
    if (!option.default_text.empty()) note += (note.empty() ? "Default " : "; default ") + roff(option.default_text);
    if (!note.empty()) text += note + ".\n";
    if (!option.command_line_only) text += "In the settings file: \\fB" + roff(option.name) + " =\\fR \\fIvalue\\fR.\n";
    return text;
}

// No hyphenation: option names broken across lines could not be copied as they are.
constexpr std::string_view head = R"(.TH VITRINO 1 "" "vitrino @VERSION@" "User Commands"
.nh
.SH NAME
vitrino \- see\-through desktop calculator operated by hovering
.SH SYNOPSIS
.B vitrino
.RI [ OPTION ]...
.SH DESCRIPTION
.B vitrino
floats above the other windows as thin outlines: a title bar, a display and nineteen keys.
Everything else of its window is cut away, so the programs behind it stay visible and take
the clicks.
Rest the pointer still on a key for about 0.8 seconds (16 polling ticks of 50 ms) and it
fires, and fires again while the pointer stays; the key under the pointer is lit green.
Digits and operators typed anywhere on the desktop reach it too.
The title bar drags the window, minimises it, closes it ("X") and opens a short help ("?").
.PP
Keys: 0 to 9, ".", "+", "\-", "x" (multiply), "/", "=", "c" (clear), "<" (backspace) and "%".
An operator saves the display as the first operand; equals computes once, in 64\-bit floating
point.
.PP
One calculator runs per X display and screen: starting it again brings the running one to
the front and ends with status 0, unless \fB\-\-new\-instance\fR is given.
.SH OPTIONS
Every option but \fB\-\-config\fR, \fB\-\-help\fR, \fB\-\-version\fR and
\fB\-\-new\-instance\fR can also be given in the settings file; the command line wins over it.
A number takes "." or "," as its decimal point: 1.2 and 1,2 are the same.
)";

constexpr std::string_view tail = R"(.SH FILES
.TP
.I $XDG_CONFIG_HOME/vitrino/vitrino.conf
The settings file, read when it exists (\fI~/.config/vitrino/vitrino.conf\fR when
\fBXDG_CONFIG_HOME\fR is unset).
It holds lines "name = value" with the options' names without the dashes, "#" comment lines
and blank lines.
.TP
.I /usr/share/doc/vitrino/examples/vitrino.conf
An example settings file for head and eye trackers, with a comment on each setting; copy it
to \fI~/.config/vitrino/vitrino.conf\fR to use it.
.TP
.I /usr/share/doc/vitrino/README.md.gz
The user guide: the settings, keyboards and layouts, where the window opens, and Wayland
desktops.
.TP
.I $XDG_CONFIG_HOME/vitrino/vitrino.position
Where the window was last moved to, written and read with \fB\-\-remember\-position on\fR.
.TP
.I /usr/share/vitrino/sounds/
The clicks of \fB\-\-sound on\fR: \fIfirst.wav\fR for a key fired by resting,
\fIrepeat.wav\fR for the same rest firing it again.
They are played through libcanberra, which is loaded only with the sound on; without it, a
sound server or a device the calculator stays silent and says so in one line on standard
error.
.TP
.I /usr/share/applications/vitrino.desktop
The menu entry; copied to \fI~/.config/autostart/\fR, it starts the calculator at login.
.SH ENVIRONMENT
.TP
.B DISPLAY
The X display to open.
.TP
.B XDG_CONFIG_HOME
Where the settings file is looked for.
.TP
.B HOME
Where the settings file is looked for when \fBXDG_CONFIG_HOME\fR is unset.
.SH EXIT STATUS
.TP
.B 0
The calculator was closed, \fB\-\-help\fR or \fB\-\-version\fR printed, or a calculator
already running was brought to the front.
.TP
.B 1
No X display could be opened, or the X server lacks an extension the calculator needs
(SHAPE 1.1; XInput 2.2 while typing is on).
.TP
.B 2
An option or a line of the settings file was unknown, lacked its value or had a bad one.
The message names it and what is allowed; nothing was started.
.SH BUGS
The calculator is made for an X11 session.
Wayland does not give its clients the pointer position and the key state of the whole
desktop: under XWayland the calculator sees the pointer only over X11 windows, and keys only
while an X11 window has the keyboard focus.
There it treats a pointer that has left its window as away, and \fB\-\-repeat\fR and
\fB\-\-click\-through\fR default to off.
A pointer that leaves the window in one large jump may go unreported by XWayland: the key
under its last known position has then fired once and fires no more.
For hovering and typing exactly as on X11, choose the "Xorg" or "X11" session at login.
)";

}  // namespace

int main() {
    std::string page(head);
    page.replace(page.find("@VERSION@"), 9, VITRINO_VERSION);
    for (const vitrino::Option& option : vitrino::options()) page += option_entry(option);
    page += tail;
    std::fputs(page.c_str(), stdout);
    return 0;
}
