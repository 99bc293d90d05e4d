// GLib's default main context, run from the program's own loop instead of a GLib main loop:
// as one of the loop's extra sources, its descriptors and timeouts join the idle wait.
#pragma once

#include <glib.h>

#include <vector>

#include "loop/waiting.h"

namespace vitrino::atk {

class GlibContext final : public ExtraSource {
public:
    GlibContext();
    ~GlibContext();
    GlibContext(const GlibContext&) = delete;
    GlibContext& operator=(const GlibContext&) = delete;

    // The context's descriptors, and its next timeout as the deadline (now, where a source is
    // ready already).
    void prepare(SourceWaits& waits, TickSchedule::TimePoint now) override;
    // A source is ready: looked at without waiting, and without running it.
    bool work_pending() const override;
    // Runs what the latest wait brought; between passes without a wait, looks once without
    // waiting, so that a client's request is answered while the calculator is busy too.
    void dispatch(const SourceWaits& waits, TickSchedule::TimePoint now) override;

private:
    GMainContext* context_;
    std::vector<GPollFD> polled_;  // as the latest prepare queried them, in the waits' order
    gint priority_ = 0;
    bool prepared_ = false;  // a prepare not yet followed by its check
};

}  // namespace vitrino::atk
