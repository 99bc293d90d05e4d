// GLib's default main context, run from the program's own loop instead of a GLib main loop:
// its descriptors join the loop's idle wait, and what they bring is dispatched between passes.
#pragma once

#include <glib.h>
#include <poll.h>

#include <chrono>
#include <optional>
#include <vector>

namespace vitrino::atk {

class GlibContext {
public:
    GlibContext();
    ~GlibContext();
    GlibContext(const GlibContext&) = delete;
    GlibContext& operator=(const GlibContext&) = delete;

    // Before an idle wait: appends the context's descriptors to `fds` and says how long the
    // wait may last for its timeouts (nothing: as long as it likes). Dispatches what is due
    // already, so that the wait never waits for work at hand.
    std::optional<std::chrono::milliseconds> prepare(std::vector<pollfd>& fds);
    // After the wait, with the descriptors appended at `first` as the wait left them: runs what
    // came. Between passes without a wait, checks the descriptors without waiting.
    void dispatch(const std::vector<pollfd>& fds, std::size_t first);
    void dispatch_pending();

private:
    GMainContext* context_;
    std::vector<GPollFD> polled_;
    gint priority_ = 0;
    bool prepared_ = false;
};

}  // namespace vitrino::atk
