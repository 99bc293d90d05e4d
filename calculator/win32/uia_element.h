// One node of the accessibility model as a UI Automation provider: the main window's fragment
// root, or a key or title item as a button with the invoke pattern. It mirrors the model and
// decides nothing; once the window has gone it answers that it is no longer available.
//
// Clients call on threads of the system's choosing. Rather than leave that to COM's threading
// (under which Wine deadlocks: its provider thread asks a new element for its runtime id while
// the window's thread waits for it), every call that reads the model is sent to the window's
// thread, which answers sent messages even while it waits on a send of its own.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "accessibility/accessible_calculator.h"
#include "win32/uia_api.h"

namespace vitrino::win32::uia {

class UiaElement;

// The message by which a client's call from another thread runs on the window's thread.
inline constexpr UINT call_message = WM_APP + 2;

// One call of a provider's method, to be run where the model lives.
struct UiaCall {
    HRESULT (*run)(void* work);
    void* work;
    HRESULT result = element_not_available;
};

// What every element of one window shares. The window's owner empties it as the window goes;
// a client may hold elements longer, which then find nothing here. Everything but `pending`
// and `calling` is touched on the window's thread only.
struct UiaTree {
    AccessibleCalculator* model = nullptr;
    HWND window = nullptr;
    DWORD thread = 0;  // the window's
    const UiaFunctions* functions = nullptr;
    std::vector<UiaElement*> elements;  // by node; the root and the buttons, the others null
    std::function<void()> acted;        // after an invoke: the run loop is to look again

    // Runs a call on the window's thread, at once where the caller is on it; refused once
    // the window has gone.
    HRESULT call(UiaCall& call);
    // On the window's thread, for call_message: runs the call waiting, if any.
    bool run_pending();
    // On the window's thread: the call, or its refusal once the window has gone.
    void run(UiaCall& call);

    SRWLOCK calling = SRWLOCK_INIT;  // one caller from another thread at a time (the toolchain has no std::mutex)
    std::atomic<UiaCall*> pending{nullptr};
};

class UiaElement final : public IRawElementProviderSimple,
                         public IRawElementProviderFragment,
                         public IRawElementProviderFragmentRoot,
                         public IInvokeProvider {
public:
    // With one reference, the caller's.
    UiaElement(std::shared_ptr<UiaTree> tree, std::size_t node) : tree_(std::move(tree)), node_(node) {}
    UiaElement(const UiaElement&) = delete;
    UiaElement& operator=(const UiaElement&) = delete;

    // IUnknown, one object behind every interface.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IRawElementProviderSimple
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override;
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override;
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override;

    // IRawElementProviderFragment
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** found) override;
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override;
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) override;
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override;
    HRESULT STDMETHODCALLTYPE SetFocus() override;
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override;

    // IRawElementProviderFragmentRoot, answered by the root only
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** found) override;
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** focused) override;

    // IInvokeProvider, answered by the buttons only
    HRESULT STDMETHODCALLTYPE Invoke() override;

private:
    ~UiaElement() = default;
    bool is_root() const { return node_ == frame_node; }
    // Runs `work` (returning HRESULT) where the model lives, or answers that the window has gone.
    template <class Work>
    HRESULT on_window_thread(Work work) {
        UiaCall call{[](void* w) { return (*static_cast<Work*>(w))(); }, &work};
        return tree_->call(call);
    }
    // The element of a node with a new reference for the caller, or null.
    IRawElementProviderFragment* fragment(std::size_t node) const;

    LONG references_ = 1;
    std::shared_ptr<UiaTree> tree_;
    std::size_t node_;
};

}  // namespace vitrino::win32::uia
