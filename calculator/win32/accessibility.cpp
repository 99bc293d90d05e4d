// Every provider is made once, as the window opens, and holds the one reference that this
// owner releases; a pass allocates nothing unless the display changed and a notification goes.
#include "win32/accessibility.h"

#include <oleauto.h>

#include <utility>

#include "winapi/text.h"

namespace vitrino::win32 {

Accessibility::Accessibility(HWND window, All_vitrino& calculator, Win32Platform& platform)
    : model_(calculator, platform), tree_(std::make_shared<uia::UiaTree>()) {
    tree_->model = &model_;
    tree_->window = window;
    tree_->thread = GetWindowThreadProcessId(window, nullptr);
    tree_->functions = &functions_;
    // An invoke comes between passes while the loop may be waiting idle: the next pass is
    // to see what it did.
    tree_->acted = [&platform] { platform.event_came(); };
    tree_->elements.assign(accessible_node_count, nullptr);
    tree_->elements[frame_node] = new uia::UiaElement(tree_, frame_node);
    for (std::size_t node = first_key_node; node < help_dialog_node; ++node) {
        tree_->elements[node] = new uia::UiaElement(tree_, node);
    }
}

Accessibility::~Accessibility() {
    disconnect();
    for (uia::UiaElement*& element : tree_->elements) {
        if (element) element->Release();
        element = nullptr;
    }
}

std::optional<LRESULT> Accessibility::answer(WPARAM wparam, LPARAM lparam) {
    if (static_cast<LONG>(lparam) != uia::root_object_id || tree_->model == nullptr ||
        functions_.return_raw_element_provider == nullptr) {
        return std::nullopt;
    }
    return functions_.return_raw_element_provider(tree_->window, wparam, lparam, root());
}

void Accessibility::after_pass() {
    const AccessibleNotices notices = model_.take_notices();
    if (tree_->model == nullptr || (!notices.paused_changed && notices.announcement.empty())) return;
    const std::string name_before = notices.paused_changed ? std::exchange(root_name_, model_.name(frame_node)) : "";
    // Nobody to tell: no text is made for them.
    if (functions_.clients_are_listening && !functions_.clients_are_listening()) return;
    if (notices.paused_changed) tell_root_name(name_before);
    if (notices.announcement.empty() || functions_.raise_notification_event == nullptr) return;
    const std::wstring text = winapi::to_wide(notices.announcement);
    BSTR spoken = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(L"vitrino.display");
    if (spoken && activity) {
        functions_.raise_notification_event(root(), uia::notification_action_completed, uia::notification_most_recent,
                                            spoken, activity);
    }
    SysFreeString(spoken);
    SysFreeString(activity);
}

// The root's name says whether the calculator is paused, as the frame's does on Linux.
void Accessibility::tell_root_name(const std::string& before) {
    if (functions_.raise_property_changed_event == nullptr) return;
    VARIANT old_name, new_name;
    old_name.vt = new_name.vt = VT_BSTR;
    old_name.bstrVal = SysAllocString(winapi::to_wide(before).c_str());
    new_name.bstrVal = SysAllocString(winapi::to_wide(root_name_).c_str());
    if (old_name.bstrVal && new_name.bstrVal) {
        functions_.raise_property_changed_event(root(), uia::name_property, old_name, new_name);
    }
    VariantClear(&old_name);
    VariantClear(&new_name);
}

void Accessibility::disconnect() {
    if (tree_->model == nullptr) return;
    if (functions_.return_raw_element_provider) functions_.return_raw_element_provider(tree_->window, 0, 0, nullptr);
    if (functions_.disconnect_provider) {
        for (uia::UiaElement* element : tree_->elements) {
            if (element) functions_.disconnect_provider(element);
        }
    }
    tree_->model = nullptr;
    tree_->acted = nullptr;
}

}  // namespace vitrino::win32
