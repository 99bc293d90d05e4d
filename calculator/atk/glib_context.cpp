// The loop's side of g_main_context_prepare/query/check/dispatch, the steps that a GLib main
// loop takes around its own poll(); here the program's poll takes the descriptors instead.
#include "atk/glib_context.h"

namespace vitrino::atk {

GlibContext::GlibContext() : context_(g_main_context_default()) { g_main_context_acquire(context_); }

GlibContext::~GlibContext() { g_main_context_release(context_); }

std::optional<std::chrono::milliseconds> GlibContext::prepare(std::vector<pollfd>& fds) {
    dispatch_pending();
    g_main_context_prepare(context_, &priority_);
    gint timeout = -1;
    polled_.resize(8);
    for (;;) {
        const gint needed =
            g_main_context_query(context_, priority_, &timeout, polled_.data(), static_cast<gint>(polled_.size()));
        if (static_cast<std::size_t>(needed) <= polled_.size()) {
            polled_.resize(static_cast<std::size_t>(needed));
            break;
        }
        polled_.resize(static_cast<std::size_t>(needed));
    }
    prepared_ = true;
    for (const GPollFD& fd : polled_) fds.push_back({fd.fd, static_cast<short>(fd.events), 0});
    if (timeout < 0) return std::nullopt;
    return std::chrono::milliseconds(timeout);
}

void GlibContext::dispatch(const std::vector<pollfd>& fds, std::size_t first) {
    if (!prepared_) return;
    prepared_ = false;
    for (std::size_t i = 0; i < polled_.size() && first + i < fds.size(); ++i) {
        polled_[i].revents = static_cast<gushort>(fds[first + i].revents);
    }
    if (g_main_context_check(context_, priority_, polled_.data(), static_cast<gint>(polled_.size()))) {
        g_main_context_dispatch(context_);
    }
}

void GlibContext::dispatch_pending() {
    // Without blocking: a client's request that came while the calculator ticked is answered
    // within the tick, not at the next idle wait.
    while (g_main_context_iteration(context_, FALSE)) {
    }
}

}  // namespace vitrino::atk
