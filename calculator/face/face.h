// The calculator's face as data: every control of the main window with its place, colours,
// caption and visibility, built from the key table and the glyph rule at the scale and in the
// outline colours that the settings ask for. The engine changes only key label colours, the
// two hidden captions, the display text and, while paused, the title's caption and the dashes
// on the keys' outlines; back ends draw it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "face/keys.h"
#include "face/look.h"
#include "base/geometry.h"

namespace vitrino {

// The main window's client area, 5460 x 6015 twips, which the classic face is laid out in.
inline constexpr PixelSize client_size{364, 401};

using Colour = std::uint32_t;  // 0x00BBGGRR
inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour highlight_green = 0x00FF00;
inline constexpr Colour title_blue = 0xFF8080;
inline constexpr Colour close_red = 0x8080FF;

enum class ControlKind { label, picture, text_box };

// What a control is for. Back ends and the title bar find controls by their role, never by
// their names, which only the face and its tests know.
enum class ControlRole {
    title,           // the title label, which drags the window
    help,            // "?"
    minimise,        // the small picture left of "X"
    close,           // "X"
    display,         // the display text box
    key_label,       // a stroke or caption label of a key
    pointer_offset,  // the two hidden labels that carry the pointer offsets
    halo,            // with the halo outline: a white band around a key label, under it
    // The help window's "close" button (help_window.h), no control of the face: the title bar
    // counts it among its items.
    help_close,
};

// Which font a text uses. A back end opens, for each role, a sans-serif font of its own of
// the role's pixel height and weight (font_spec).
enum class FontRole {
    standard,  // the main window's default font
    close,     // "X"
    display,   // the display
    dialog,    // the help window's: the window system's dialog font
};
// The face's controls use the roles before dialog: a painter keeps one font for each,
// indexed by the role.
inline constexpr std::size_t face_font_count = static_cast<std::size_t>(FontRole::dialog);
// Which of those fonts a painter draws a role's text in: the role's own, and for the dialog
// role, which no control of the face has, the standard font.
constexpr std::size_t face_font_index(FontRole role) {
    return role == FontRole::dialog ? static_cast<std::size_t>(FontRole::standard) : static_cast<std::size_t>(role);
}

struct FontSpec {
    int pixel_height;
    bool bold;
};

// The classic fonts at 96 dots per inch, where the program is shown whatever the screen (it
// is not DPI-aware): "MS Sans Serif" 8 pt is 11 px, 9.75 pt bold 13 px, 24 pt bold 32 px;
// the dialog font is 8 pt.
constexpr FontSpec font_spec(FontRole role) {
    switch (role) {
        case FontRole::close: return {13, true};
        case FontRole::display: return {32, true};
        case FontRole::standard:
        case FontRole::dialog: break;
    }
    return {11, false};
}

// A role's font at a scale: its pixel height grows with the face.
inline int font_height(FontRole role, double scale) { return scaled(font_spec(role).pixel_height, scale); }

// The back colour of a title-bar item: light red for "X", light blue for the others.
constexpr Colour title_item_colour(ControlRole role) { return role == ControlRole::close ? close_red : title_blue; }

enum class TextAlign { left, centre };

struct Control {
    std::string name;
    ControlKind kind = ControlKind::label;
    ControlRole role = ControlRole::key_label;
    TwipsRect place;
    Colour back = black;
    Colour text_colour = black;
    std::string caption;  // a label's caption or the text box's text
    bool visible = true;
    FontRole font = FontRole::standard;
    // A part of a key's outline stroke drawn green over its back colour, in client pixels:
    // how far the key's dwell has run. Empty but while a dwell shows its progress.
    PixelRect progress_part;
    // While paused, a key's outline strokes are dashed: these parts of the stroke, in client
    // pixels, are drawn in `dash_colour` over its back colour. Empty while not paused.
    std::vector<PixelRect> dash_parts;
    Colour dash_colour = white;
    // Where it is drawn, in client pixels at the face's scale: `place` by the scale rule.
    PixelRect rect;

    PixelRect pixels() const { return rect; }
};

// How a control's text sits across its box: a one-character caption ("?", "X", "%", "<") in
// the middle of its small box, every other caption at the left edge, as classic labels have
// them; a text box's text at the left.
inline TextAlign caption_align(const Control& control) {
    return control.kind == ControlKind::label && control.caption.size() == 1 ? TextAlign::centre : TextAlign::left;
}

class Face {
public:
    // The classic face, or one at another scale (0.5 to 4) or with other outline colours.
    explicit Face(double scale = 1, Outline outline = Outline::dark);

    double scale() const { return scale_; }
    // The client area that the face fills at its scale.
    PixelSize client_area() const { return scaled(client_size, scale_); }
    // How thick its strokes are, in whole pixels.
    int stroke_thickness() const { return stroke_; }
    // The colour of the keys' strokes and caption boxes while they are not lit.
    Colour key_ink() const { return key_ink_; }

    const std::vector<Control>& controls() const { return controls_; }
    const Control& control(std::size_t index) const { return controls_[index]; }
    // Index of the control with this name; the face has no other way to fail a lookup, so an
    // unknown name is a programming error.
    std::size_t index_of(std::string_view name) const;
    // Index of the first control with this role; every role of the face's own controls has one.
    std::size_t index_of(ControlRole role) const;
    // The control under a client point (at the face's scale): the topmost visible one, later
    // controls lying over earlier ones, as the window system stacks them.
    std::optional<std::size_t> control_at(ClientPoint at) const;

    // The labels that draw a key: outline strokes (left, top, right, bottom), then glyph
    // strokes or its caption label.
    const std::vector<std::size_t>& key_labels(KeyCode code) const {
        return key_labels_[static_cast<std::size_t>(code)];
    }
    void set_key_colour(KeyCode code, Colour colour);
    void set_all_keys(Colour colour);
    // The key whose glyph or caption label is green, or no_key.
    KeyCode lit_key() const;
    // Shows how far a key's dwell has run on its outline: the outline strokes take their ink,
    // and a part of them green that grows clockwise from the top-left corner with the ticks
    // counted, all of the outline at dwell_ticks. The glyph keeps its colour.
    void show_progress(KeyCode code, int ticks, int dwell_ticks);
    // Takes every key's progress off its outline.
    void clear_progress();
    // Lights a title-bar item green while a dwell counts on it, or gives it its own colour back.
    void light_title_item(ControlRole role, bool lit);
    // The paused look, or the usual one back: the title's caption says how to resume, and
    // every key's outline is dashed in the other colour of its ink (white in black lines,
    // black in white ones), which shows on any backdrop and covers no pixel the outline did
    // not, so the window keeps its shape.
    void show_paused(bool paused);
    bool shows_paused() const { return paused_; }

    const std::string& display() const { return controls_[text1_].caption; }
    void set_display(std::string text) { controls_[text1_].caption = std::move(text); }
    const std::string& labelx() const { return controls_[labelx_].caption; }
    const std::string& labely() const { return controls_[labely_].caption; }
    void set_labelx(std::string text) { controls_[labelx_].caption = std::move(text); }
    void set_labely(std::string text) { controls_[labely_].caption = std::move(text); }

private:
    void add_halo_bands(std::size_t first_key_label);

    std::vector<Control> controls_;
    double scale_;
    int stroke_;
    Colour key_ink_;
    std::array<std::vector<std::size_t>, key_count> key_labels_;
    std::size_t text1_ = 0, labelx_ = 0, labely_ = 0;
    std::string title_caption_;
    bool paused_ = false;
};

// The title's caption while paused. It starts with a blank, as the classic caption's "A"
// starts with its own bearing: the title's first column lies under "?", and Windows draws a
// label's caption from its very edge, where the "P" would lose its stem.
inline constexpr std::string_view paused_caption = " Paused: rest here";

// The 16 x 16 picture of the minimise item: a white frame with a short bar at the bottom left.
Colour minimise_picture_pixel(int x, int y);
inline constexpr int minimise_picture_size = 16;
// The picture at a scale: its side, and its pixels, each of the classic picture's pixels grown
// to the block that the scale rule gives it.
inline int minimise_picture_size_at(double scale) { return scaled(minimise_picture_size, scale); }
Colour minimise_picture_pixel(int x, int y, double scale);

}  // namespace vitrino
