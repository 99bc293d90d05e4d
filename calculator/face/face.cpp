// Builds the face: the title bar row, the display, the two hidden coordinate labels, and for
// every key its four outline strokes and its glyph strokes or caption label, then places
// every control at the face's scale; with the halo outline, a white band under each key label.
#include "face/face.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "face/glyphs.h"

namespace vitrino {
namespace {

constexpr int grid_left = 480, grid_top = 1200;  // twips
constexpr int column_pitch = 840, row_pitch = 1200;
constexpr int cell_width = 735, cell_height = 1095;  // outline boxes of 49 x 73 px
constexpr int stroke = 15;

std::string label_name(int number) { return "Label" + std::to_string(number); }

Control stroke_label(int number, TwipsRect place, Colour ink) {
    Control c;
    c.name = label_name(number);
    c.place = place;
    c.back = ink;
    return c;
}

// The caption boxes of percent and backspace: 24 px in, and 32 or 72 px down. Their sign
// takes the other colour of the two, white in a black box or black in a white one.
Control caption_label(std::string_view name, int cell_left, int cell_top, Colour ink) {
    Control c;
    c.name = std::string(name);
    const bool percent = name == "Labelpercent";
    c.place = {cell_left + 360, cell_top + (percent ? 480 : 1080), 135, 255};
    c.caption = percent ? "%" : "<";
    c.back = ink;
    c.text_colour = ink == white ? black : white;
    return c;
}

// A key label without a caption is a line one pixel thick in the classic face.
bool is_stroke(const Control& c) { return c.role == ControlRole::key_label && c.caption.empty(); }

PixelRect grown(const PixelRect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

std::vector<Control> fixed_controls() {
    std::vector<Control> list;
    auto add = [&](std::string_view name, ControlKind kind, ControlRole role, TwipsRect place, Colour back, Colour text,
                   std::string caption, FontRole font, bool visible = true) {
        Control c;
        c.name = std::string(name);
        c.kind = kind;
        c.role = role;
        c.place = place;
        c.back = back;
        c.text_colour = text;
        c.caption = std::move(caption);
        c.visible = visible;
        c.font = font;
        list.push_back(std::move(c));
    };
    using enum ControlKind;
    using enum ControlRole;
    // Later controls lie above earlier ones: "?" over the title's first column, the picture
    // over its last 17 px.
    add("Label81", label, title, {720, 240, 3615, 255}, title_item_colour(title), black,
        "Allvitrino calculator" + std::string(51, ' '), FontRole::standard);
    add("Label83", label, help, {480, 240, 255, 255}, title_item_colour(help), black, "?", FontRole::standard);
    add("Picture1", picture, minimise, {4080, 240, 255, 255}, title_item_colour(minimise), black, "",
        FontRole::standard);
    add("Label82", label, close, {4320, 240, 255, 255}, title_item_colour(close), black, "X", FontRole::close);
    add("Text1", text_box, display, {480, 480, 4095, 615}, white, black, "0", FontRole::display);
    add("Labelx", label, pointer_offset, {5040, 360, 855, 255}, white, black, "0", FontRole::standard, false);
    add("Labely", label, pointer_offset, {5040, 720, 855, 255}, white, black, "0", FontRole::standard, false);
    return list;
}

}  // namespace

Face::Face(double scale, Outline outline)
    : controls_(fixed_controls()),
      scale_(scale),
      stroke_(vitrino::stroke_thickness(scale)),
      key_ink_(outline == Outline::light ? white : black) {
    const std::size_t first_key_label = controls_.size();
    for (const KeySpec& key : key_table()) {
        const int left = grid_left + column_pitch * (key.column - 1);
        const int top = grid_top + row_pitch * (key.row - 1);
        const int height = cell_height + row_pitch * (key.rows - 1);
        auto& owned = key_labels_[static_cast<std::size_t>(key.code)];
        auto add = [&](Control c) {
            owned.push_back(controls_.size());
            controls_.push_back(std::move(c));
        };

        const auto [left_label, top_label, right_label, bottom_label] = key.outline;
        add(stroke_label(left_label, {left, top, stroke, height}, key_ink_));
        add(stroke_label(top_label, {left, top, cell_width, stroke}, key_ink_));
        add(stroke_label(right_label, {left + cell_width - stroke, top, stroke, height}, key_ink_));
        add(stroke_label(bottom_label, {left, top + height - stroke, cell_width, stroke}, key_ink_));

        if (!key.caption_label.empty()) {
            add(caption_label(key.caption_label, left, top, key_ink_));
            continue;
        }
        const std::vector<Stroke> strokes = glyph_strokes(key.figure);
        std::size_t next = 0;
        for (const LabelRun& run : key.glyph_labels) {
            for (int number = run.first; number <= run.last && next < strokes.size(); ++number) {
                add(stroke_label(number, stroke_rect(strokes[next++], left, top), key_ink_));
            }
        }
    }
    for (Control& c : controls_) {
        c.rect = is_stroke(c) ? scaled_stroke(to_pixels(c.place), scale) : scaled_box(to_pixels(c.place), scale);
    }
    if (outline == Outline::halo) add_halo_bands(first_key_label);
    text1_ = index_of("Text1");
    labelx_ = index_of("Labelx");
    labely_ = index_of("Labely");
    title_caption_ = controls_[index_of(ControlRole::title)].caption;
}

// One band per key label, as thick as a stroke on every side, all of them before the first
// key label: drawn first, a band never covers a stroke of a neighbouring label, and the
// lines stay black with white on both sides wherever they run.
void Face::add_halo_bands(std::size_t first_key_label) {
    std::vector<Control> bands;
    for (std::size_t i = first_key_label; i < controls_.size(); ++i) {
        const Control& label = controls_[i];
        Control band;
        band.name = "halo of " + label.name;
        band.role = ControlRole::halo;
        band.place = {label.place.left - stroke, label.place.top - stroke, label.place.width + 2 * stroke,
                      label.place.height + 2 * stroke};
        band.back = white;
        band.rect = grown(label.rect, stroke_);
        bands.push_back(std::move(band));
    }
    controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(first_key_label), bands.begin(), bands.end());
    for (auto& labels : key_labels_) {
        for (std::size_t& i : labels) i += bands.size();
    }
}

std::size_t Face::index_of(std::string_view name) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].name == name) return i;
    }
    throw std::logic_error("the face has no control " + std::string(name));
}

std::size_t Face::index_of(ControlRole role) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].role == role) return i;
    }
    throw std::logic_error("the face has no control of that role");
}

std::optional<std::size_t> Face::control_at(ClientPoint at) const {
    for (std::size_t i = controls_.size(); i-- > 0;) {
        if (controls_[i].visible && controls_[i].pixels().contains(at.x, at.y)) return i;
    }
    return std::nullopt;
}

void Face::set_key_colour(KeyCode code, Colour colour) {
    for (std::size_t i : key_labels(code)) controls_[i].back = colour;
}

void Face::set_all_keys(Colour colour) {
    for (const auto& labels : key_labels_) {
        for (std::size_t i : labels) controls_[i].back = colour;
    }
}

KeyCode Face::lit_key() const {
    // The glyph, not the outline, which shows the dwell's progress instead where that is on.
    for (KeyCode code = 0; code < key_count; ++code) {
        if (controls_[key_labels(code).back()].back == highlight_green) return code;
    }
    return no_key;
}

// The outline is walked as one path of its border pixels: along the top from the top-left
// corner, down the right side, back along the bottom, and up the left side. Each stroke shows
// green the pixels of the path before the lit length. The strokes overlap at the corners,
// where the later one in face order (top, right, bottom, bottom) is drawn last and has the
// corner at the same place of the path; the left stroke's top pixel, the path's end, lies
// under the top stroke. At a scale the path runs along the outline's outer edge, and each
// lit part is as thick as the stroke.
void Face::show_progress(KeyCode code, int ticks, int dwell_ticks) {
    const auto& labels = key_labels(code);
    Control& left = controls_[labels[0]];
    Control& top = controls_[labels[1]];
    Control& right = controls_[labels[2]];
    Control& bottom = controls_[labels[3]];
    const PixelRect box{left.pixels().left, left.pixels().top, top.pixels().right, left.pixels().bottom};
    const int w = box.right - box.left, h = box.bottom - box.top, t = stroke_;
    const int path = 2 * (w - 1) + 2 * (h - 1);
    const int lit = dwell_ticks > 0 ? std::clamp(path * ticks / dwell_ticks, 0, path) : 0;
    // How many pixels of a stroke of n pixels, whose first lies at `start` on the path, are lit.
    const auto along = [lit](int start, int n) { return std::clamp(lit - start, 0, n); };
    const auto part = [](int k, PixelRect r) { return k > 0 ? r : PixelRect{}; };

    const int k_top = along(0, w), k_right = along(w - 1, h), k_bottom = along(w - 1 + h - 1, w),
              k_left = along(2 * (w - 1) + h - 1, h);
    top.progress_part = part(k_top, {box.left, box.top, box.left + k_top, box.top + t});
    right.progress_part = part(k_right, {box.right - t, box.top, box.right, box.top + k_right});
    bottom.progress_part = part(k_bottom, {box.right - k_bottom, box.bottom - t, box.right, box.bottom});
    left.progress_part = part(k_left, {box.left, box.bottom - k_left, box.left + t, box.bottom});
    for (Control* stroke : {&left, &top, &right, &bottom}) stroke->back = key_ink_;
}

void Face::clear_progress() {
    for (const auto& labels : key_labels_) {
        for (std::size_t i = 0; i < 4; ++i) controls_[labels[i]].progress_part = {};
    }
}

void Face::light_title_item(ControlRole role, bool lit) {
    controls_[index_of(role)].back = lit ? highlight_green : title_item_colour(role);
}

void Face::show_paused(bool paused) {
    paused_ = paused;
    controls_[index_of(ControlRole::title)].caption = paused ? std::string(paused_caption) : title_caption_;
    // Dashes and gaps of four classic pixels each, laid from the stroke's start along its
    // length, the gaps in the other colour.
    const int dash = scaled(4, scale_);
    const Colour other = key_ink_ == white ? black : white;
    for (const auto& labels : key_labels_) {
        for (std::size_t k = 0; k < 4; ++k) {
            Control& stroke = controls_[labels[k]];
            stroke.dash_parts.clear();
            stroke.dash_colour = other;
            if (!paused) continue;
            const PixelRect r = stroke.pixels();
            const bool across = r.right - r.left > r.bottom - r.top;
            const int start = across ? r.left : r.top, end = across ? r.right : r.bottom;
            for (int at = start + dash; at < end; at += 2 * dash) {
                const int stop = std::min(at + dash, end);
                stroke.dash_parts.push_back(across ? PixelRect{at, r.top, stop, r.bottom}
                                                   : PixelRect{r.left, at, r.right, stop});
            }
        }
    }
}

Colour minimise_picture_pixel(int x, int y) {
    const bool frame = (x <= 14 && (y == 0 || y == 15)) || x == 0 || x == 14;
    const bool bar = x >= 2 && x <= 6 && (y == 11 || y == 12);
    return frame || bar ? white : title_blue;
}

// Nearest neighbour: the classic pixel whose scaled block holds (x, y).
Colour minimise_picture_pixel(int x, int y, double scale) {
    const auto source = [scale](int at) {
        return std::clamp(static_cast<int>(std::floor((at + 0.5) / scale)), 0, minimise_picture_size - 1);
    };
    return minimise_picture_pixel(source(x), source(y));
}

}  // namespace vitrino
