// vitrino.exe for screen readers and voice control: the engine's accessibility model as UI
// Automation providers that the main window hands out for WM_GETOBJECT, and the model's
// notices after each pass as UI Automation's notification. Made only with accessibility on.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "accessibility/accessible_calculator.h"
#include "win32/platform.h"
#include "win32/uia_api.h"
#include "win32/uia_element.h"
#include "winapi/com.h"

namespace vitrino::win32 {

class Accessibility {
public:
    Accessibility(HWND window, All_vitrino& calculator, Win32Platform& platform);
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // The answer to WM_GETOBJECT, where it asks for UI Automation's root; nothing otherwise.
    std::optional<LRESULT> answer(WPARAM wparam, LPARAM lparam);
    // For call_message: a client's call from another thread, run here.
    LRESULT run_call() { return tree_->run_pending() ? 1 : 0; }
    // After each pass: the display's change and the pause told to the clients.
    void after_pass();
    // As the window goes: the system lets go of its providers, which answer nothing from now.
    void disconnect();

    // The main window's provider, for a caller in this process; the reference stays ours.
    IRawElementProviderSimple* root() const { return tree_->elements[frame_node]; }

private:
    void tell_root_name(const std::string& before);

    // Handing a provider to another process marshals it through COM: the thread is in an apartment.
    winapi::ComApartment apartment_;
    uia::UiaFunctions functions_;
    AccessibleCalculator model_;
    std::shared_ptr<uia::UiaTree> tree_;
    std::string root_name_ = model_.name(frame_node);  // as the clients were last told
};

}  // namespace vitrino::win32
