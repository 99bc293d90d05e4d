// The commands of the title bar's items, and the one table that gives each item its command:
// a click on the item runs it, and with title dwell on, so does resting on an item that may
// fire by dwell.
#pragma once

#include <array>

#include "face/face.h"

namespace vitrino {

// What the items do, carried out by whoever owns the windows (All_vitrino). Each command runs
// inside a yield, to its end.
class TitleCommands {
public:
    virtual void minimise() = 0;
    virtual void close_program() = 0;
    // Minimises the calculator and shows the help window.
    virtual void show_help() = 0;
    // The help window's "close": the calculator comes back, the help window goes.
    virtual void close_help() = 0;

protected:
    ~TitleCommands() = default;
};

struct TitleItem {
    ControlRole role;
    void (TitleCommands::*command)();
    bool by_dwell;  // resting on it fires it too, with title dwell on
};

inline constexpr std::array<TitleItem, 4> title_items{{
    {ControlRole::help, &TitleCommands::show_help, true},
    // A rest where the caption was brings a minimised calculator back, so minimising by a rest
    // leaves a way back that needs no click.
    {ControlRole::minimise, &TitleCommands::minimise, true},
    {ControlRole::close, &TitleCommands::close_program, true},
    {ControlRole::help_close, &TitleCommands::close_help, true},
}};

// The item of a role, or nullptr for a control that is no title item.
constexpr const TitleItem* title_item(ControlRole role) {
    for (const TitleItem& item : title_items) {
        if (item.role == role) return &item;
    }
    return nullptr;
}

}  // namespace vitrino
