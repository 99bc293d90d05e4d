// The face at a scale and with the other outline colours: the scale rule against a raster
// rule of its own, what the pointer finds on a scaled face, the region it gives the window,
// and the colours of light and halo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/all_vitrino.h"
#include "face/help_window.h"
#include "replay/session.h"
#include "raster.h"
#include "shaping/region.h"

namespace vitrino {
namespace {

constexpr double scales[] = {0.5, 0.75, 1, 1.1, 1.25, 1.5, 2, 2.5, 3, 3.3, 4};

bool is_stroke(const Control& c) { return c.role == ControlRole::key_label && c.caption.empty(); }

Raster strokes_of(const Face& face) {
    Raster r(face.client_area());
    for (const Control& c : face.controls())
        if (is_stroke(c)) r.fill(c.pixels());
    return r;
}

// The classic strokes pixel by pixel: each pixel becomes a t x t block at its scaled place,
// and two neighbouring pixels are joined by the span between their blocks.
Raster strokes_by_pixel_rule(double scale) {
    const Raster classic = strokes_of(Face{});
    const int t = std::max(1, static_cast<int>(std::lround(scale)));
    const auto s = [scale](int a) { return static_cast<int>(std::lround(a * scale)); };
    Raster r(scaled(client_size, scale));
    for (int y = 0; y < classic.height(); ++y) {
        for (int x = 0; x < classic.width(); ++x) {
            if (!classic.at(x, y)) continue;
            r.fill({s(x), s(y), s(x) + t, s(y) + t});
            if (classic.at(x + 1, y)) r.fill({s(x), s(y), s(x + 1) + t, s(y) + t});
            if (classic.at(x, y + 1)) r.fill({s(x), s(y), s(x) + t, s(y + 1) + t});
        }
    }
    return r;
}

TEST(Scale, StrokesAreWholePixelsThickAndMeetAsTheClassicOnesDo) {
    for (const double scale : scales) {
        const Face face(scale);
        const int t = face.stroke_thickness();
        EXPECT_EQ(t, std::max(1, static_cast<int>(std::lround(scale)))) << scale;
        for (const Control& c : face.controls()) {
            if (!is_stroke(c)) continue;
            const PixelRect r = c.pixels();
            ASSERT_EQ(std::min(r.right - r.left, r.bottom - r.top), t) << c.name << " at " << scale;
        }
        EXPECT_TRUE(strokes_of(face) == strokes_by_pixel_rule(scale)) << "at " << scale;
    }
}

// Each key's outline is the border, t thick, of its scaled box, with nothing missing at the
// corners; its glyph or caption lies inside; the gaps between cells hold nothing.
TEST(Scale, OutlinesStayClosedAndTheGapsEmpty) {
    for (const double scale : scales) {
        const Face face(scale);
        const int t = face.stroke_thickness();
        const auto s = [scale](int a) { return static_cast<int>(std::lround(a * scale)); };
        for (const KeySpec& key : key_table()) {
            const auto& labels = face.key_labels(key.code);
            Raster outline(face.client_area());
            for (std::size_t i = 0; i < 4; ++i) outline.fill(face.control(labels[i]).pixels());
            const int left = 32 + 56 * (key.column - 1), top = 80 + 80 * (key.row - 1);
            const PixelRect box{s(left), s(top), s(left + 48) + t, s(top + 72 + 80 * (key.rows - 1)) + t};
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    const bool border =
                        x < box.left + t || x >= box.right - t || y < box.top + t || y >= box.bottom - t;
                    ASSERT_EQ(outline.at(x, y), border) << key.name << " at " << x << "," << y << ", scale " << scale;
                }
            }
            for (std::size_t i = 4; i < labels.size(); ++i) {
                const PixelRect r = face.control(labels[i]).pixels();
                EXPECT_TRUE(r.left >= box.left + t && r.right <= box.right - t && r.top >= box.top + t &&
                            r.bottom <= box.bottom - t)
                    << face.control(labels[i]).name << " at " << scale;
            }
        }
        const Raster drawn = visible_controls(face);
        for (const int right : {80, 136, 192, 248}) {  // a column's right outline
            const int from = s(right) + t, to = s(right + 8);
            ASSERT_LT(from, to) << "no gap after column x " << right << " at " << scale;
            for (int x = from; x < to; ++x)
                for (int y = s(80); y < s(392) + t; ++y)
                    ASSERT_FALSE(drawn.at(x, y)) << x << "," << y << " at " << scale;
        }
        for (const int bottom : {152, 232, 312}) {  // a row's bottom outline
            const int from = s(bottom) + t, to = s(bottom + 8);
            ASSERT_LT(from, to) << "no gap below row y " << bottom << " at " << scale;
            for (int y = from; y < to; ++y)
                for (int x = s(32); x < s(bottom == 312 ? 248 : 304) + t; ++x)
                    ASSERT_FALSE(drawn.at(x, y)) << x << "," << y << " at " << scale;
        }
    }
}

PixelRect bounding_box(const std::vector<PixelRect>& rects) {
    constexpr int far = std::numeric_limits<int>::max();
    PixelRect box{far, far, -far, -far};
    for (const PixelRect& r : rects) {
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    }
    return box;
}

std::set<std::pair<int, int>> pixels_of(const std::vector<PixelRect>& rects) {
    std::set<std::pair<int, int>> pixels;
    for (const PixelRect& r : rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.insert({x, y});
    return pixels;
}

long area(const std::vector<PixelRect>& rects) { return static_cast<long>(pixels_of(rects).size()); }

Settings at_scale(double scale, Outline outline = Outline::dark) {
    Settings s;
    s.scale.factor = scale;
    s.outline = outline;
    return s;
}

// At a whole scale F every rectangle of the region, ordinary or stroke, is exactly the F x F
// blocks of its classic pixels, so the region is the classic one blown up: 23111 classic
// pixels (counted by hand in region_test.cpp) give 23111 F^2, and the classic face's box from
// client (32, 16) to (305, 393) goes to F times those corners. The frame stays 4 and 30 px.
TEST(Scale, TheRegionIsTheClassicOneBlownUp) {
    const struct {
        double scale;
        long pixels;
        PixelRect box;
    } cases[] = {
        {1, 23111, {32 + 4, 16 + 30, 305 + 4, 393 + 30}},
        {2, 92444, {64 + 4, 32 + 30, 610 + 4, 786 + 30}},
        {3, 207999, {96 + 4, 48 + 30, 915 + 4, 1179 + 30}},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.frame = FakePlatform::classic_frame_at(c.scale);
        All_vitrino calculator(platform, at_scale(c.scale));
        calculator.changeFormEffect(2);
        EXPECT_EQ(bounding_box(platform.region), c.box) << c.scale;
        EXPECT_EQ(area(platform.region), c.pixels) << c.scale;
    }
}

// The offsets are taken from the client origin in screen pixels and divided by the scale, so
// the classic hover rectangles lie on the scaled keys: at 2, key 7's cell is client x 64 to
// 161 and y 160 to 305, and the gap to 8 is x 162 to 175.
TEST(Scale, TheDoubledKeysLightAndFireWhereTheyAreDrawn) {
    const struct {
        ClientPoint at;
        KeyCode lit;
    } cases[] = {
        {{113, 233}, 7},
        {{66, 162}, 7},
        {{160, 302}, 7},
        {{170, 233}, no_key},
        {{113, 313}, no_key},
        {{210, 233}, 8},
        {{590, 620}, key_backspace},
        {{113, 150}, no_key},  // between the display and the keys
    };
    for (const auto& c : cases) {
        ReplaySession s(at_scale(2));
        s.move_to_client(c.at);
        s.tick();
        EXPECT_EQ(s.lit(), c.lit) << c.at.x << ", " << c.at.y;
    }
    ReplaySession s(at_scale(2));
    s.run_command("hover 7 16");
    EXPECT_EQ(s.status(), "display=7 lit=7");
}

std::optional<ControlRole> role_at(const Face& face, int x, int y) {
    const auto index = face.control_at({x, y});
    if (!index) return std::nullopt;
    return face.control(*index).role;
}

// The title bar's items are found where they are drawn, and a drag moves the window by the
// screen pixels that the pointer moved.
TEST(Scale, TheTitleBarWorksWhereItIsDrawn) {
    const Face face(2);
    const struct {
        int x, y;
        std::optional<ControlRole> expected;
    } cases[] = {
        {64, 48, ControlRole::help},   {97, 48, ControlRole::help},      {98, 48, ControlRole::title},
        {543, 48, ControlRole::title}, {544, 48, ControlRole::minimise}, {576, 48, ControlRole::close},
        {609, 63, ControlRole::close}, {610, 48, std::nullopt},          {63, 48, std::nullopt},
        {200, 31, std::nullopt},       {200, 66, ControlRole::display},
    };
    for (const auto& c : cases) EXPECT_EQ(role_at(face, c.x, c.y), c.expected) << c.x << ", " << c.y;

    FakePlatform platform;
    All_vitrino calculator(platform, at_scale(2));
    const ClientPoint title{300, 48};
    calculator.pointer_moved(0, title);
    calculator.left_button_down(title);
    calculator.pointer_moved(left_button, {title.x + 12, title.y + 7});
    calculator.left_button_up({title.x + 12, title.y + 7});
    calculator.left_button_down({592, 48});
    calculator.left_button_up({592, 48});
    EXPECT_EQ(platform.commands, (std::vector<std::string>{"move 12 7", "topmost off", "end"}));
}

TEST(Scale, TitleDwellFindsItsItemsAndTheHelpWindowsCloseWhereTheyAreDrawn) {
    for (const double scale : {1.25, 2.0, 3.0}) {
        Settings settings = at_scale(scale);
        settings.title_dwell = true;
        ReplaySession s(settings);
        s.run_command("title help 16");
        EXPECT_TRUE(s.platform().help_open) << scale;
        s.run_command("help-close 15");
        EXPECT_EQ(s.lit_title_item(), ControlRole::help_close) << scale;
        s.run_command("help-close 1");
        EXPECT_FALSE(s.platform().help_open) << scale;
        s.run_command("title close 16");
        EXPECT_TRUE(s.platform().ending) << scale;
    }
    // The doubled help window's "close" is the classic one doubled, and so is the window.
    const PixelRect classic = help_close_button().pixels();
    const PixelRect doubled = help_close_button().pixels(2);
    EXPECT_EQ(doubled, (PixelRect{2 * classic.left, 2 * classic.top, 2 * classic.right, 2 * classic.bottom}));
    EXPECT_EQ(help_client_area(2).width, 624);
    EXPECT_EQ(help_client_area(2).height, 652);
}

TEST(Scale, TheHelpFontShrinksUntilEveryLabelsTextFitsDownToEightPixelsScaled) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        const int dialog = font_height(FontRole::dialog, scale);
        EXPECT_EQ(help_font_height(scale, [](int, std::string_view, int) { return 0; }), dialog) << scale;
        EXPECT_EQ(help_font_height(scale, [](int, std::string_view, int) { return 100000; }), scaled(8, scale))
            << scale;
        // Each label's text fits from a size of its own on; the smaller size decides.
        const std::string_view second = help_controls[2].text;
        const auto first_fits_from = [&](int first, int second_from) {
            return [=](int size, std::string_view text, int) {
                return size <= (text == second ? second_from : first) ? 0 : 100000;
            };
        };
        EXPECT_EQ(help_font_height(scale, first_fits_from(dialog - 1, dialog)), dialog - 1) << scale;
        EXPECT_EQ(help_font_height(scale, first_fits_from(dialog, dialog - 2)), dialog - 2) << scale;
    }
}

TEST(Scale, ProgressRunsWithinTheThickerOutline) {
    Face face(2);
    const KeyCode code = 7;
    Raster outline(face.client_area()), green(face.client_area());
    for (int ticks = 0; ticks <= 16; ++ticks) {
        face.show_progress(code, ticks, 16);
        for (std::size_t i = 0; i < 4; ++i) {
            const Control& stroke = face.control(face.key_labels(code)[i]);
            const PixelRect r = stroke.pixels(), g = stroke.progress_part;
            if (ticks == 0) outline.fill(r);
            if (g == PixelRect{}) continue;
            EXPECT_TRUE(g.left >= r.left && g.right <= r.right && g.top >= r.top && g.bottom <= r.bottom);
            if (ticks == 16) green.fill(g);
        }
    }
    EXPECT_TRUE(green == outline) << "a full dwell shows on the whole outline";
}

TEST(Scale, TheMinimisePictureGrowsByNearestNeighbour) {
    EXPECT_EQ(minimise_picture_size_at(2), 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(minimise_picture_pixel(x, y, 2), minimise_picture_pixel(x / 2, y / 2)) << x << "," << y;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(minimise_picture_pixel(x, y, 1), minimise_picture_pixel(x, y));
    EXPECT_EQ(minimise_picture_size_at(1.5), 24);
    EXPECT_EQ(minimise_picture_pixel(23, 23, 1.5), minimise_picture_pixel(15, 15));
}

TEST(Scale, AutoTakesTheDesktopsDotsPerInchWithinTheRange) {
    EXPECT_EQ(scale_of_dpi(std::nullopt), 1);
    const struct {
        double dpi, scale;
    } cases[] = {
        {96, 1},
        {192, 2},
        {144, 1.5},
        {120, 1.25},
        {24, 0.5},
        {40, 0.5},
        {1000, 4},
        {0, 1},
        {-96, 1},
        {std::nan(""), 1},
        {std::numeric_limits<double>::infinity(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(scale_of_dpi(c.dpi), c.scale) << c.dpi;
    EXPECT_EQ((ScaleSetting{1, true}.for_desktop(2)), (ScaleSetting{2, false}));
    EXPECT_EQ((ScaleSetting{3, false}.for_desktop(2)), (ScaleSetting{3, false}));
}

// A program aware of the screen's density draws at the chosen scale times dpi / 96: the size
// that the system's stretching gives at 125, 150 or 200 %, with no ceiling of the option's own.
TEST(Density, TheEffectiveScaleIsTheChosenOneTimesTheDensity) {
    const struct {
        double scale;
        int dpi;
        double effective;
    } cases[] = {
        {1, 96, 1},     {1, 120, 1.25}, {1, 144, 1.5},     {1, 192, 2}, {2, 144, 3}, {0.5, 144, 0.75},
        {0.5, 96, 0.5}, {4, 192, 8},    {1.5, 120, 1.875}, {1, 0, 1},   {2, -96, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(effective_scale(c.scale, c.dpi), c.effective) << c.scale << " " << c.dpi;

    const struct {
        int dpi;
        PixelSize client;
    } sizes[] = {{96, {364, 401}}, {120, {455, 501}}, {144, {546, 602}}, {192, {728, 802}}};
    for (const auto& c : sizes) {
        FakePlatform platform;
        All_vitrino calculator(platform, {}, {}, Session{.dots_per_inch = c.dpi});
        const PixelSize client = calculator.face().client_area();
        EXPECT_EQ(std::pair(client.width, client.height), std::pair(c.client.width, c.client.height)) << c.dpi;
    }
}

// A face drawn anew at another scale is the face made at that scale, with what it showed:
// the display, the lit key, the progress on its outline and the halo bands around the labels.
TEST(Density, ARescaledFaceIsTheFaceMadeAtThatScale) {
    for (const Outline outline : {Outline::dark, Outline::halo}) {
        for (const auto& [from, to] : {std::pair{1.0, 1.5}, std::pair{2.0, 1.25}, std::pair{1.5, 1.0}}) {
            Face rescaled(from, outline), made(to, outline);
            for (Face* face : {&rescaled, &made}) {
                face->set_display("12.5");
                face->set_key_colour(7, highlight_green);
                face->show_progress(7, 5, 16);
            }
            rescaled.rescale(to);
            ASSERT_EQ(rescaled.controls().size(), made.controls().size());
            EXPECT_EQ(rescaled.scale(), to);
            EXPECT_EQ(rescaled.stroke_thickness(), made.stroke_thickness());
            for (std::size_t i = 0; i < made.controls().size(); ++i) {
                const Control &a = rescaled.control(i), &b = made.control(i);
                EXPECT_EQ(a.rect, b.rect) << a.name << " " << from << " to " << to;
                EXPECT_EQ(a.progress_part, b.progress_part) << a.name;
                EXPECT_EQ(a.back, b.back) << a.name;
            }
            EXPECT_EQ(rescaled.display(), "12.5");
            EXPECT_EQ(rescaled.lit_key(), 7);
        }
    }
}

// The window moves to a screen of 144 dpi while the pointer rests on 7, at a point that lies on
// 7 at both sizes: the face and the region become those of 1.5, and the rest goes on to fire
// at its sixteenth tick, neither started again nor fired early.
TEST(Density, ANewDensityRedrawsTheFaceAndTheDwellGoesOn) {
    ReplaySession s;
    s.move_to_client({60, 140});  // key 7's cell: client (32, 80) to (81, 153); at 1.5 (48, 120) to (122, 230)
    for (int tick = 0; tick < 10; ++tick) s.tick();
    EXPECT_EQ(s.calculator().timebutton.number_or_zero(), 10);

    s.platform().frame = FakePlatform::classic_frame_at(1.5);
    s.calculator().density_changed(144);
    EXPECT_EQ(s.calculator().face().scale(), 1.5);
    EXPECT_EQ(s.calculator().timebutton.number_or_zero(), 10);
    ReplaySession made(at_scale(1.5));
    EXPECT_EQ(s.platform().region, made.platform().region);

    for (int tick = 10; tick < 15; ++tick) s.tick();
    EXPECT_EQ(s.status(), "display=0 lit=7");
    s.tick();
    EXPECT_EQ(s.status(), "display=7 lit=7");
}

// Light: the keys' strokes and caption boxes white, the boxes' signs black; lit green as ever;
// the title bar and the display as they are.
TEST(Outline, LightDrawsTheKeysWhiteAndLightsThemGreen) {
    ReplaySession s(at_scale(1, Outline::light));
    const Face& face = s.calculator().face();
    const Face classic;
    for (std::size_t i = 0; i < face.controls().size(); ++i) {
        const Control& c = face.control(i);
        ASSERT_EQ(c.pixels(), classic.control(i).pixels()) << c.name;
        if (c.role == ControlRole::key_label) {
            EXPECT_EQ(c.back, white) << c.name;
            if (!c.caption.empty()) {
                EXPECT_EQ(c.text_colour, black) << c.name;
            }
        } else {
            EXPECT_EQ(c.back, classic.control(i).back) << c.name;
            EXPECT_EQ(c.text_colour, classic.control(i).text_colour) << c.name;
        }
    }
    s.run_command("hover 18 3");
    for (const std::size_t i : face.key_labels(key_percent)) EXPECT_EQ(face.control(i).back, highlight_green);
    s.run_command("point 54 100 1");
    EXPECT_EQ(s.lit(), no_key);
    for (const std::size_t i : face.key_labels(key_percent)) EXPECT_EQ(face.control(i).back, white);

    Settings progress = at_scale(1, Outline::light);
    progress.progress = true;
    ReplaySession p(progress);
    p.run_command("hover 7 4");
    const Control& top = p.calculator().face().control(p.calculator().face().key_labels(7)[1]);
    EXPECT_EQ(top.back, white) << "the outline keeps its ink under the green part";
    EXPECT_NE(top.progress_part, PixelRect{});
}

// Halo: a white band as thick as a stroke around every key label, all of them drawn before
// the first key label, so a band never covers a stroke; the region takes the bands in.
TEST(Outline, HaloBandsLieUnderTheKeysAndWidenTheRegion) {
    for (const double scale : {1.0, 2.0}) {
        const Face dark(scale), halo(scale, Outline::halo);
        const int t = halo.stroke_thickness();
        std::size_t first_key_label = halo.controls().size(), last_band = 0;
        for (KeyCode code = 0; code < key_count; ++code)
            for (const std::size_t i : halo.key_labels(code)) first_key_label = std::min(first_key_label, i);
        std::vector<PixelRect> expected;  // the dark face, and each key label grown by t
        for (const Control& c : dark.controls()) {
            if (!c.visible) continue;
            expected.push_back(c.pixels());
            if (c.role == ControlRole::key_label) {
                const PixelRect r = c.pixels();
                expected.push_back({r.left - t, r.top - t, r.right + t, r.bottom + t});
            }
        }
        std::vector<PixelRect> drawn;
        for (std::size_t i = 0; i < halo.controls().size(); ++i) {
            const Control& c = halo.control(i);
            if (c.visible) drawn.push_back(c.pixels());
            if (c.role != ControlRole::halo) continue;
            last_band = i;
            EXPECT_EQ(c.back, white);
        }
        EXPECT_LT(last_band, first_key_label) << "every band is drawn before the key labels";
        EXPECT_EQ(pixels_of(drawn), pixels_of(expected)) << scale;
        for (KeyCode code = 0; code < key_count; ++code) {
            const auto& labels = halo.key_labels(code);
            for (std::size_t k = 0; k < labels.size(); ++k) {
                EXPECT_EQ(halo.control(labels[k]).pixels(), dark.control(dark.key_labels(code)[k]).pixels());
                EXPECT_EQ(halo.control(labels[k]).back, black);
            }
        }
    }
    // Lighting a key leaves its bands white.
    ReplaySession s(at_scale(1, Outline::halo));
    s.run_command("hover 7 1");
    for (const Control& c : s.calculator().face().controls()) {
        if (c.role == ControlRole::halo) {
            ASSERT_EQ(c.back, white) << c.name;
        }
    }
    EXPECT_EQ(s.lit(), 7);
}

}  // namespace
}  // namespace vitrino
