// The calculator as assistive technologies see it, as data: an application with the main
// window and, while it is open, the help window; in them the display, the keys and title items
// as push buttons with spoken names, and the help window's texts and "close". Back ends mirror
// this tree into their system's accessibility interface (ATK, UI Automation) and add nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "face/face.h"
#include "face/keys.h"

namespace vitrino {

enum class AccessibleRole {
    application,
    frame,        // the main window
    dialog,       // the help window
    text,         // read-only, with the display's number
    push_button,  // with one action
    label,        // static text
};

// Where a node lies, and what it shows and does, by the control it stands for.
enum class AccessibleSource {
    none,          // the application
    main_window,   // its outer frame
    help_window,   // its client area
    control,       // a control of the face, by role (the display, a title item)
    key,           // a key, by code: its hover rectangle, and it fires
    help_control,  // a control of the help window, by index into help_controls
};

struct AccessibleNode {
    AccessibleRole role;
    std::string_view name;
    std::size_t parent;  // index of the node it lies in; the application is its own parent
    AccessibleSource source = AccessibleSource::none;
    ControlRole control = ControlRole::title;  // source control: which control; help_close for the help's
    KeyCode key = no_key;                      // source key: which key
    std::size_t help_index = 0;                // source help_control: which one
};

// Fixed places in the tree, which back ends and tests may name.
inline constexpr std::size_t application_node = 0;
inline constexpr std::size_t frame_node = 1;
inline constexpr std::size_t display_node = 2;
inline constexpr std::size_t first_key_node = 3;                             // then every key in code order
inline constexpr std::size_t first_title_node = first_key_node + key_count;  // "?", minimise, "X"
inline constexpr std::size_t help_dialog_node = first_title_node + 3;        // then its controls
inline constexpr std::size_t accessible_node_count = help_dialog_node + 1 + 3;

// The whole tree, parents before their children; the help window's nodes are shown only while
// it is open (AccessibleCalculator::present).
const std::array<AccessibleNode, accessible_node_count>& accessible_tree();

// The node of a key.
constexpr std::size_t key_node(KeyCode code) { return first_key_node + static_cast<std::size_t>(code); }

// The spoken name of a key, by code: "seven", "point", "plus".
std::string_view key_spoken_name(KeyCode code);

}  // namespace vitrino
