// Owners for X resources: each frees what it holds when it goes,
// so no window, pixmap, GC, font or colour outlives the program's state or leaks from a tick.
// Every owner must go before the Display it was made on; their users declare them so.
#pragma once

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xft/Xft.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace xlib {

// The connection to the X server, closed with XCloseDisplay.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// Memory that Xlib handed out (property data, rectangle lists), freed with XFree.
struct XFreer {
    void operator()(void* data) const {
        if (data) XFree(data);
    }
};
template <typename T>
using XMemory = std::unique_ptr<T, XFreer>;

// A resource database made from the server's resource string, destroyed with its entries.
struct XrmDestroyer {
    void operator()(XrmDatabase database) const { XrmDestroyDatabase(database); }
};
using ResourceDatabase = std::unique_ptr<std::remove_pointer_t<XrmDatabase>, XrmDestroyer>;

// A keyboard description that Xkb handed out, freed with all its parts.
struct XkbFreer {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, 0, True); }
};
using XkbKeymap = std::unique_ptr<XkbDescRec, XkbFreer>;

// A server-side resource freed with a call of the form free(display, handle): windows,
// pixmaps, GCs, Xft fonts. A null handle (0 or nullptr) means there is nothing to free.
template <typename Handle, auto free_fn>
class XOwned {
public:
    XOwned() = default;
    XOwned(Display* display, Handle handle) : display_(display), handle_(handle) {}
    XOwned(XOwned&& other) noexcept : display_(other.display_), handle_(std::exchange(other.handle_, Handle{})) {}
    XOwned& operator=(XOwned&& other) noexcept {
        if (this != &other) {
            reset();
            display_ = other.display_;
            handle_ = std::exchange(other.handle_, Handle{});
        }
        return *this;
    }
    XOwned(const XOwned&) = delete;
    XOwned& operator=(const XOwned&) = delete;
    ~XOwned() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    void reset() {
        if (handle_ != Handle{}) free_fn(display_, std::exchange(handle_, Handle{}));
    }
    // For a resource that is already gone on the server, such as a window another client
    // destroyed: it is forgotten, not freed again.
    void forget() { handle_ = Handle{}; }

private:
    Display* display_ = nullptr;
    Handle handle_{};
};

inline void destroy_window(Display* d, Window w) { XDestroyWindow(d, w); }
inline void free_pixmap(Display* d, Pixmap p) { XFreePixmap(d, p); }
inline void free_gc(Display* d, GC gc) { XFreeGC(d, gc); }
inline void close_font(Display* d, XftFont* f) { XftFontClose(d, f); }
inline void free_colormap(Display* d, Colormap c) { XFreeColormap(d, c); }

using OwnedWindow = XOwned<Window, destroy_window>;
using OwnedPixmap = XOwned<Pixmap, free_pixmap>;
using OwnedGc = XOwned<GC, free_gc>;
using OwnedFont = XOwned<XftFont*, close_font>;
using OwnedColormap = XOwned<Colormap, free_colormap>;

// An Xft drawing surface over a drawable; it does not own the drawable.
struct XftDrawDestroyer {
    void operator()(XftDraw* draw) const { XftDrawDestroy(draw); }
};
using OwnedXftDraw = std::unique_ptr<XftDraw, XftDrawDestroyer>;

// A colour allocated for Xft text, freed on the colormap it came from.
class OwnedXftColour {
public:
    OwnedXftColour(Display* display, Visual* visual, Colormap colormap, const XRenderColor& value)
        : display_(display), visual_(visual), colormap_(colormap) {
        allocated_ = XftColorAllocValue(display, visual, colormap, &value, &colour_);
    }
    OwnedXftColour(const OwnedXftColour&) = delete;
    OwnedXftColour& operator=(const OwnedXftColour&) = delete;
    ~OwnedXftColour() {
        if (allocated_) XftColorFree(display_, visual_, colormap_, &colour_);
    }
    const XftColor* get() const { return allocated_ ? &colour_ : nullptr; }

private:
    Display* display_;
    Visual* visual_;
    Colormap colormap_;
    XftColor colour_{};
    bool allocated_ = false;
};

// The extra data of a generic event (XInput 2), released with XFreeEventData.
class EventData {
public:
    EventData(Display* display, XGenericEventCookie& cookie) : display_(display), cookie_(cookie) {
        fetched_ = XGetEventData(display, &cookie);
    }
    EventData(const EventData&) = delete;
    EventData& operator=(const EventData&) = delete;
    ~EventData() {
        if (fetched_) XFreeEventData(display_, &cookie_);
    }
    const void* get() const { return fetched_ ? cookie_.data : nullptr; }

private:
    Display* display_;
    XGenericEventCookie& cookie_;
    bool fetched_;
};

}  // namespace xlib
