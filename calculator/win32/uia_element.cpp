// The root's children are the keys and then the title items, in the model's order; the
// display is not among them, as the edit control beside them already stands for it, and
// the system's own proxy gives it. Calls come on the window's thread (COM threading), so the
// model is asked as a pass would ask it.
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
    *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    return S_OK;
}

HRESULT UiaElement::GetPatternProvider(PATTERNID pattern, IUnknown** provider) {
    if (provider == nullptr) return E_POINTER;
    *provider = nullptr;
    if (gone()) return element_not_available;
    if (pattern == invoke_pattern && !is_root()) {
        AddRef();
        *provider = static_cast<IInvokeProvider*>(this);
    }
    return S_OK;
}

// The root names nothing itself: the window's host provider gives its title and type.
HRESULT UiaElement::GetPropertyValue(PROPERTYID property, VARIANT* value) {
    if (value == nullptr) return E_POINTER;
    VariantInit(value);
    if (gone()) return element_not_available;
    if (is_root()) return S_OK;
    switch (property) {
        case name_property: return put_string(value, tree_->model->name(node_));
        case automation_id_property: return put_string(value, accessible_tree()[node_].name);
        case control_type_property: put_int(value, button_control_type); break;
        case invoke_available_property: put_bool(value, true); break;
        case keyboard_focusable_property: put_bool(value, false); break;
        case offscreen_property: put_bool(value, !tree_->model->showing(node_)); break;
    }
    return S_OK;
}

HRESULT UiaElement::get_HostRawElementProvider(IRawElementProviderSimple** host) {
    if (host == nullptr) return E_POINTER;
    *host = nullptr;
    if (gone()) return element_not_available;
    if (!is_root() || tree_->functions->host_provider_from_hwnd == nullptr) return S_OK;
    return tree_->functions->host_provider_from_hwnd(tree_->window, host);
}

IRawElementProviderFragment* UiaElement::fragment(std::size_t node) const {
    UiaElement* element = tree_->elements[node];
    element->AddRef();
    return element;
}

HRESULT UiaElement::Navigate(NavigateDirection direction, IRawElementProviderFragment** found) {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    if (gone()) return element_not_available;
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
}

HRESULT UiaElement::GetRuntimeId(SAFEARRAY** id) {
    if (id == nullptr) return E_POINTER;
    *id = nullptr;
    if (gone()) return element_not_available;
    if (is_root()) return S_OK;  // the host provider's serves
    const int parts[] = {append_runtime_id, static_cast<int>(node_)};
    *id = SafeArrayCreateVector(VT_I4, 0, 2);
    if (*id == nullptr) return E_OUTOFMEMORY;
    for (LONG i = 0; i < 2; ++i) SafeArrayPutElement(*id, &i, const_cast<int*>(&parts[i]));
    return S_OK;
}

HRESULT UiaElement::get_BoundingRectangle(UiaRect* rect) {
    if (rect == nullptr) return E_POINTER;
    *rect = {};
    if (gone()) return element_not_available;
    if (is_root()) return S_OK;  // the window's own, from the host provider
    if (const auto r = tree_->model->extents(node_)) {
        *rect = {static_cast<double>(r->left), static_cast<double>(r->top), static_cast<double>(r->right - r->left),
                 static_cast<double>(r->bottom - r->top)};
    }
    return S_OK;
}

HRESULT UiaElement::GetEmbeddedFragmentRoots(SAFEARRAY** roots) {
    if (roots == nullptr) return E_POINTER;
    *roots = nullptr;
    return gone() ? element_not_available : S_OK;
}

// The calculator never takes the keyboard focus: it would take it from the program the user
// types into.
HRESULT UiaElement::SetFocus() { return gone() ? element_not_available : S_OK; }

HRESULT UiaElement::get_FragmentRoot(IRawElementProviderFragmentRoot** root) {
    if (root == nullptr) return E_POINTER;
    *root = nullptr;
    if (gone()) return element_not_available;
    UiaElement* element = tree_->elements[frame_node];
    element->AddRef();
    *root = element;
    return S_OK;
}

HRESULT UiaElement::ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** found) {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    if (gone()) return element_not_available;
    for (std::size_t node = first_child; node <= last_child; ++node) {
        const auto r = tree_->model->extents(node);
        if (r && r->contains(static_cast<int>(x), static_cast<int>(y))) {
            *found = fragment(node);
            break;
        }
    }
    return S_OK;
}

HRESULT UiaElement::GetFocus(IRawElementProviderFragment** focused) {
    if (focused == nullptr) return E_POINTER;
    *focused = nullptr;
    return gone() ? element_not_available : S_OK;
}

HRESULT UiaElement::Invoke() {
    if (gone()) return element_not_available;
    if (!tree_->model->act(node_)) return E_FAIL;
    if (tree_->functions->raise_automation_event) tree_->functions->raise_automation_event(this, invoked_event);
    if (tree_->acted) tree_->acted();
    return S_OK;
}

}  // namespace vitrino::win32::uia
