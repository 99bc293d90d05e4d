// The pictogram as rules over (x, y): the display bar on rows 1-6 and the keypad on rows
// 9-30, both across columns 2-29; keys are 4 x 7 cells of black within the cyan.
#include "x11/icon.h"

namespace vitrino::x11 {
namespace {

constexpr int size = 32;
constexpr unsigned long black = 0xFF000000, green = 0xFF00FF00, cyan = 0xFF00FFFF;

bool in_key(int x, int y) {
    const bool key_column = x >= 5 && x <= 26 && (x - 5) % 6 < 4;  // 5-8, 11-14, 17-20, 23-26
    const bool key_row = (y >= 12 && y <= 18) || (y >= 21 && y <= 27);
    return key_column && key_row;
}

unsigned long pixel(int x, int y) {
    if (x < 2 || x > 29) return black;
    if (y >= 1 && y <= 6) return green;
    if (y >= 9 && y <= 30) return in_key(x, y) ? black : cyan;
    return black;
}

}  // namespace

std::vector<unsigned long> icon_property() {
    std::vector<unsigned long> data{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) data.push_back(pixel(x, y));
    }
    return data;
}

}  // namespace vitrino::x11
