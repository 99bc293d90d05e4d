// The loop's side of g_main_context_prepare/query/check/dispatch, the steps that a GLib main
// loop takes around its own poll(); here the program's wait polls the descriptors instead.
#include "atk/glib_context.h"

namespace vitrino::atk {

GlibContext::GlibContext() : context_(g_main_context_default()) { g_main_context_acquire(context_); }

GlibContext::~GlibContext() { g_main_context_release(context_); }

void GlibContext::prepare(SourceWaits& waits, TickSchedule::TimePoint now) {
    const bool ready = g_main_context_prepare(context_, &priority_);
    gint timeout = -1;
    polled_.resize(8);
    for (;;) {
        const auto needed = static_cast<std::size_t>(
            g_main_context_query(context_, priority_, &timeout, polled_.data(), static_cast<gint>(polled_.size())));
        const bool fitted = needed <= polled_.size();
        polled_.resize(needed);
        if (fitted) break;
    }
    prepared_ = true;
    for (const GPollFD& fd : polled_) waits.fds.push_back({fd.fd, static_cast<short>(fd.events), 0});
    if (ready) {
        waits.deadline = now;
    } else if (timeout >= 0) {
        waits.deadline = now + std::chrono::milliseconds(timeout);
    }
}

bool GlibContext::work_pending() const { return g_main_context_pending(context_); }

void GlibContext::dispatch(const SourceWaits& waits, TickSchedule::TimePoint) {
    if (!prepared_) {
        g_main_context_iteration(context_, FALSE);
        return;
    }
    prepared_ = false;
    // The wait may have ended before it polled (an event already queued): revents stay 0
    // then, and what is readable is found at the next look.
    for (std::size_t i = 0; i < polled_.size() && i < waits.fds.size(); ++i) {
        polled_[i].revents = static_cast<gushort>(waits.fds[i].revents);
    }
    if (g_main_context_check(context_, priority_, polled_.data(), static_cast<gint>(polled_.size()))) {
        g_main_context_dispatch(context_);
    }
}

}  // namespace vitrino::atk
