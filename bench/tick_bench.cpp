// Cost of the calculator's polling tick on a fake platform: the engine's share of every
// 50 ms pass, without the window system's.
#include <benchmark/benchmark.h>

#include "replay/session.h"

namespace vitrino {
namespace {

// The pointer rests on a key: hit tests light it, the dwell counts and fires every 16 ticks.
void BM_TickRestingOnAKey(benchmark::State& state) {
    ReplaySession session;
    session.move_to(25, 100);
    for (auto _ : state) session.tick();
    benchmark::DoNotOptimize(session.calculator().display());
}
BENCHMARK(BM_TickRestingOnAKey);

// The same with every setting that adds work to a tick: the tolerance's rest, the title
// dwell's look for its items, the progress drawn on the outline, repeat off.
void BM_TickRestingWithEverySetting(benchmark::State& state) {
    Settings settings;
    settings.tolerance_pixels = 5;
    settings.repeat = false;
    settings.title_dwell = true;
    settings.progress = true;
    ReplaySession session(settings);
    session.move_to(25, 100);
    for (auto _ : state) {
        session.tick();
        benchmark::DoNotOptimize(session.calculator().changed_controls().size());
    }
}
BENCHMARK(BM_TickRestingWithEverySetting);

// The pointer is away from the face: the common idle case.
void BM_TickIdle(benchmark::State& state) {
    ReplaySession session;
    session.move_to(-100, -100);
    for (auto _ : state) session.tick();
}
BENCHMARK(BM_TickIdle);

// What the painters are handed after each tick: the controls whose look changed. Resting on a
// key, every label is set black and green again and nothing is listed.
void BM_ChangedControlsResting(benchmark::State& state) {
    ReplaySession session;
    session.move_to(25, 100);
    session.tick();
    for (auto _ : state) benchmark::DoNotOptimize(session.calculator().changed_controls().size());
}
BENCHMARK(BM_ChangedControlsResting);

// The keyboard poll alone, finding no key: 86 key-state reads.
void BM_KeyboardPollIdle(benchmark::State& state) {
    ReplaySession session;
    for (auto _ : state) session.calculator().keytest();
}
BENCHMARK(BM_KeyboardPollIdle);

// Typed mode's keyboard step with a press to take: the back end hands one over, the table
// turns it into a key, and the step takes it from the queue.
void BM_KeyboardStepTyped(benchmark::State& state) {
    Settings settings;
    settings.keys = KeyReading::typed;
    ReplaySession session(settings);
    for (auto _ : state) {
        session.calculator().key_typed({.character = U'7'});
        session.calculator().keytest();
    }
}
BENCHMARK(BM_KeyboardStepTyped);

}  // namespace
}  // namespace vitrino

BENCHMARK_MAIN();
