// One node of the accessibility model as a UI Automation provider: the main window's fragment
// root, or a key or title item as a button with the invoke pattern. It mirrors the model and
// decides nothing; once the window has gone it answers that it is no longer available.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "accessibility/accessible_calculator.h"
#include "win32/uia_api.h"

namespace vitrino::win32::uia {

class UiaElement;

// What every element of one window shares. The window's owner empties it as the window goes;
// a client may hold elements longer, which then find nothing here.
struct UiaTree {
    AccessibleCalculator* model = nullptr;
    HWND window = nullptr;
    const UiaFunctions* functions = nullptr;
    std::vector<UiaElement*> elements;  // by node; the root and the buttons, the others null
    std::function<void()> acted;        // after an invoke: the run loop is to look again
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
    bool gone() const { return tree_->model == nullptr; }
    // The element of a node with a new reference for the caller, or null.
    IRawElementProviderFragment* fragment(std::size_t node) const;

    LONG references_ = 1;
    std::shared_ptr<UiaTree> tree_;
    std::size_t node_;
};

}  // namespace vitrino::win32::uia
