// The tree's table. The window titles are the ones the window system shows, so that a screen
// reader names the windows as a sighted user reads them.
#include "accessibility/accessible_tree.h"

#include "face/help_text.h"
#include "face/help_window.h"

namespace vitrino {
namespace {

// By key code, as a screen reader is to say them; "point", not "decimal point", is what a
// voice-control user says to press it.
constexpr std::array<std::string_view, key_count> spoken_names = {
    "zero", "one",   "two",    "three", "four",      "five",   "six",   "seven", "eight",   "nine",
    "plus", "minus", "divide", "times", "backspace", "equals", "clear", "point", "percent",
};

constexpr std::string_view main_title = "All_vitrino";

constexpr std::array<AccessibleNode, accessible_node_count> make_tree() {
    std::array<AccessibleNode, accessible_node_count> tree{};
    tree[application_node] = {AccessibleRole::application, "Vitrino", application_node};
    tree[frame_node] = {AccessibleRole::frame, main_title, application_node, AccessibleSource::main_window};
    tree[display_node] = {AccessibleRole::text, "display", frame_node, AccessibleSource::control, ControlRole::display};
    for (KeyCode code = 0; code < key_count; ++code) {
        tree[key_node(code)] = {AccessibleRole::push_button,
                                spoken_names[static_cast<std::size_t>(code)],
                                frame_node,
                                AccessibleSource::key,
                                ControlRole::key_label,
                                code};
    }
    constexpr struct {
        ControlRole role;
        std::string_view name;
    } title_items[] = {{ControlRole::help, "help"}, {ControlRole::minimise, "minimise"}, {ControlRole::close, "close"}};
    for (std::size_t i = 0; i < std::size(title_items); ++i) {
        tree[first_title_node + i] = {AccessibleRole::push_button, title_items[i].name, frame_node,
                                      AccessibleSource::control, title_items[i].role};
    }
    tree[help_dialog_node] = {AccessibleRole::dialog, help_caption, application_node, AccessibleSource::help_window};
    for (std::size_t i = 0; i < help_controls.size(); ++i) {
        const HelpControl& control = help_controls[i];
        const bool button = control.kind == HelpControlKind::push_button;
        // A label is named by its text, as toolkits name static text.
        tree[help_dialog_node + 1 + i] = {button ? AccessibleRole::push_button : AccessibleRole::label,
                                          control.text,
                                          help_dialog_node,
                                          AccessibleSource::help_control,
                                          button ? ControlRole::help_close : ControlRole::title,
                                          no_key,
                                          i};
    }
    return tree;
}

constexpr std::array<AccessibleNode, accessible_node_count> tree = make_tree();

}  // namespace

const std::array<AccessibleNode, accessible_node_count>& accessible_tree() { return tree; }

std::string_view key_spoken_name(KeyCode code) { return spoken_names[static_cast<std::size_t>(code)]; }

}  // namespace vitrino
