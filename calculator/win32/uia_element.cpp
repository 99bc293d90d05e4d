// The root's children are the keys and then the title items, in the model's order; the
// display is not among them, as the edit control beside them already stands for it, and
// the system's own proxy gives it. Each call that reads the model runs on the window's thread,
// between passes, so the model is asked as a pass would ask it.
#include "win32/uia_element.h"

#include <oleauto.h>

#include "winapi/text.h"

namespace vitrino::win32::uia {
namespace {

constexpr std::size_t first_child = first_key_node;
constexpr std::size_t last_child = help_dialog_node - 1;

HRESULT put_string(VARIANT* value, std::string_view utf8) {
    const std::wstring wide = winapi::to_wide(utf8);
    value->vt = VT_BSTR;
    value->bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return value->bstrVal ? S_OK : E_OUTOFMEMORY;
}

void put_int(VARIANT* value, int number) {
    value->vt = VT_I4;
    value->lVal = number;
}

void put_bool(VARIANT* value, bool yes) {
    value->vt = VT_BOOL;
    value->boolVal = yes ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

void UiaTree::run(UiaCall& call) { call.result = model ? call.run(call.work) : element_not_available; }

HRESULT UiaTree::call(UiaCall& call) {
    if (GetCurrentThreadId() == thread) {
        run(call);
        return call.result;
    }
    AcquireSRWLockExclusive(&calling);
    pending.store(&call);
    // Nothing comes back from a window that has gone; the call stays refused.
    SendMessageW(window, call_message, 0, 0);
    pending.store(nullptr);
    ReleaseSRWLockExclusive(&calling);
    return call.result;
}

bool UiaTree::run_pending() {
    // Another program may send this message too: it finds nothing to run.
    UiaCall* call = pending.exchange(nullptr);
    if (call == nullptr) return false;
    run(*call);
    return true;
}

HRESULT UiaElement::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
        *object = static_cast<IRawElementProviderSimple*>(this);
    } else if (id == __uuidof(IRawElementProviderFragment)) {
        *object = static_cast<IRawElementProviderFragment*>(this);
    } else if (id == __uuidof(IRawElementProviderFragmentRoot) && is_root()) {
        *object = static_cast<IRawElementProviderFragmentRoot*>(this);
    } else if (id == __uuidof(IInvokeProvider) && !is_root()) {
        *object = static_cast<IInvokeProvider*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG UiaElement::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG UiaElement::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT UiaElement::get_ProviderOptions(ProviderOptions* options) {
    if (options == nullptr) return E_POINTER;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
}

HRESULT UiaElement::GetPatternProvider(PATTERNID pattern, IUnknown** provider) {
    if (provider == nullptr) return E_POINTER;
    *provider = nullptr;
    return on_window_thread([&] {
        if (pattern == invoke_pattern && !is_root()) {
            AddRef();
            *provider = static_cast<IInvokeProvider*>(this);
        }
        return S_OK;
    });
}

// The root's name is the frame's, which says when the calculator is paused; the window's host
// provider gives the rest of it.
HRESULT UiaElement::GetPropertyValue(PROPERTYID property, VARIANT* value) {
    if (value == nullptr) return E_POINTER;
    VariantInit(value);
    return on_window_thread([&] {
        const AccessibleCalculator& model = *tree_->model;
        if (is_root()) return property == name_property ? put_string(value, model.name(node_)) : S_OK;
        switch (property) {
            case name_property: return put_string(value, model.name(node_));
            case automation_id_property: return put_string(value, accessible_tree()[node_].name);
            case control_type_property: put_int(value, button_control_type); break;
            case invoke_available_property: put_bool(value, true); break;
            case keyboard_focusable_property: put_bool(value, false); break;
            case offscreen_property: put_bool(value, !tree_->model->showing(node_)); break;
        }
        return S_OK;
    });
}

HRESULT UiaElement::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    if (host == nullptr) return E_POINTER;
    *host = nullptr;
    return on_window_thread([&] {
        if (!is_root() || tree_->functions->host_provider_from_hwnd == nullptr) return S_OK;
        return tree_->functions->host_provider_from_hwnd(tree_->window, host);
    });
}

IRawElementProviderFragment* UiaElement::fragment(std::size_t node) const {
    UiaElement* element = tree_->elements[node];
    element->AddRef();
    return element;
}

HRESULT UiaElement::Navigate(NavigateDirection direction, IRawElementProviderFragment** found) {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    return on_window_thread([&] {
        if (is_root()) {
            if (direction == NavigateDirection_FirstChild) *found = fragment(first_child);
            if (direction == NavigateDirection_LastChild) *found = fragment(last_child);
            return S_OK;
        }
        switch (direction) {
            case NavigateDirection_Parent: *found = fragment(frame_node); break;
            case NavigateDirection_NextSibling:
                if (node_ < last_child) *found = fragment(node_ + 1);
                break;
            case NavigateDirection_PreviousSibling:
                if (node_ > first_child) *found = fragment(node_ - 1);
                break;
            default: break;
        }
        return S_OK;
    });
}

HRESULT UiaElement::GetRuntimeId(SAFEARRAY** id) {
    if (id == nullptr) return E_POINTER;
    *id = nullptr;
    return on_window_thread([&] {
        if (is_root()) return S_OK;  // the host provider's serves
        const int parts[] = {append_runtime_id, static_cast<int>(node_)};
        *id = SafeArrayCreateVector(VT_I4, 0, 2);
        if (*id == nullptr) return E_OUTOFMEMORY;
        for (LONG i = 0; i < 2; ++i) SafeArrayPutElement(*id, &i, const_cast<int*>(&parts[i]));
        return S_OK;
    });
}

HRESULT UiaElement::get_BoundingRectangle(UiaRect* rect) {
    if (rect == nullptr) return E_POINTER;
    *rect = {};
    return on_window_thread([&] {
        if (is_root()) return S_OK;  // the window's own, from the host provider
        if (const auto r = tree_->model->extents(node_)) {
            *rect = {static_cast<double>(r->left), static_cast<double>(r->top), static_cast<double>(r->right - r->left),
                     static_cast<double>(r->bottom - r->top)};
        }
        return S_OK;
    });
}

HRESULT UiaElement::GetEmbeddedFragmentRoots(SAFEARRAY** roots) {
    if (roots == nullptr) return E_POINTER;
    *roots = nullptr;
    return on_window_thread([] { return S_OK; });
}

// The calculator never takes the keyboard focus: it would take it from the program the user
// types into.
HRESULT UiaElement::SetFocus() {
    return on_window_thread([] { return S_OK; });
}

HRESULT UiaElement::get_FragmentRoot(IRawElementProviderFragmentRoot** root) {
    if (root == nullptr) return E_POINTER;
    *root = nullptr;
    return on_window_thread([&] {
        UiaElement* element = tree_->elements[frame_node];
        element->AddRef();
        *root = element;
        return S_OK;
    });
}

HRESULT UiaElement::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** found) {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    return on_window_thread([&] {
        for (std::size_t node = first_child; node <= last_child; ++node) {
            const auto r = tree_->model->extents(node);
            if (r && r->contains(static_cast<int>(x), static_cast<int>(y))) {
                *found = fragment(node);
                break;
            }
        }
        return S_OK;
    });
}

HRESULT UiaElement::GetFocus(IRawElementProviderFragment** focused) {
    if (focused == nullptr) return E_POINTER;
    *focused = nullptr;
    return on_window_thread([] { return S_OK; });
}

HRESULT UiaElement::Invoke() {
    return on_window_thread([&] {
        if (!tree_->model->act(node_)) return E_FAIL;
        if (tree_->functions->raise_automation_event) tree_->functions->raise_automation_event(this, invoked_event);
        if (tree_->acted) tree_->acted();
        return S_OK;
    });
}

}  // namespace vitrino::win32::uia
