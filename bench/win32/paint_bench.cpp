// paint_bench.exe: what repainting the face costs in the Win32 back end, drawn into a memory
// DC as WM_PAINT would draw it: the whole client area (the first paint, a restore) and one
// key's cell (a key lighting up or going dark). Run it under Wine or on Windows:
//
//   wine build/win32/bench/paint_bench.exe
//
// Prints, per case, the minimum and median time per repaint over several batches.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/all_vitrino.h"
#include "win32/face_painter.h"
#include "winapi/gdi.h"

namespace {

using namespace vitrino;

// A platform that nothing asks: the face is all the painter reads.
class NoPlatform : public Platform {
public:
    std::optional<ScreenPoint> cursor_position() override { return ScreenPoint{}; }
    std::int16_t async_key_state(int) override { return 0; }
    bool caps_lock_on() override { return false; }
    bool yield() override { return true; }
    WindowFrame window_frame() override { return {}; }
    void apply_region(std::span<const PixelRect>, std::span<const PixelRect>) override {}
    void show_main_window() override {}
    void set_topmost(bool) override {}
    WindowState window_state() override { return WindowState::normal; }
    void set_window_state(WindowState) override {}
    void move_window(int, int) override {}
    void show_help() override {}
    void close_help() override {}
    std::optional<ScreenPoint> help_client_origin() override { return std::nullopt; }
    void light_help_close(bool) override {}
    void end_program() override {}
};

double seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Paint>
void measure(const char* name, Paint paint) {
    constexpr int batches = 15, per_batch = 200;
    std::vector<double> times;
    paint();  // warm-up: fonts realised, caches filled
    for (int b = 0; b < batches; ++b) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        for (int i = 0; i < per_batch; ++i) paint();
        QueryPerformanceCounter(&end);
        times.push_back(seconds(start, end) / per_batch * 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-24s min %8.1f us   median %8.1f us   (%d x %d repaints)\n", name, times.front(),
                times[times.size() / 2], batches, per_batch);
}

}  // namespace

int main() {
    NoPlatform platform;
    All_vitrino calculator(platform);
    const SIZE client{client_size.width, client_size.height};
    win32::FacePainter painter;

    winapi::ClientDc screen(nullptr);
    winapi::MemoryDc target(screen.get());
    winapi::Bitmap surface(CreateCompatibleBitmap(screen.get(), client.cx, client.cy));
    winapi::Selection selection(target.get(), surface.get());

    const RECT whole{0, 0, client.cx, client.cy};
    const RECT key7{32, 80, 81, 153};  // the outline box of key 7
    measure("full repaint", [&] { painter.paint(target.get(), whole, calculator.face()); });
    measure("one-key repaint", [&] { painter.paint(target.get(), key7, calculator.face()); });
    GdiFlush();
    return 0;
}
