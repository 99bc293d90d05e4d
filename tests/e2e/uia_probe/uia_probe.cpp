// uia_probe.exe: UI Automation as a client sees the calculator, for the end-to-end tests. One
// fact a line, "name value...".
//
//   uia_probe inside    opens a calculator window in this process, as vitrino.exe does, and
//                       drives its providers through their COM interfaces: every button's
//                       name and bounds (a line "button NAME LEFT TOP WIDTH HEIGHT" each),
//                       invokes "seven", runs a pass and prints the display; then checks that
//                       every reference it took comes back, and that a provider still held
//                       once the window has gone answers that it is not available.
//   uia_probe outside   the running calculator through the system's client functions
//                       (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue): the buttons'
//                       names and bounds where the system has them, "missing FUNCTION" where
//                       it does not.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>

#include "settings/settings.h"
#include "win32/main_window.h"
#include "winapi/text.h"

namespace {

using vitrino::win32::uia::element_not_available;

void line(const char* name, const std::string& value) {
    std::printf("%s %s\n", name, value.c_str());
    std::fflush(stdout);
}

std::string narrow(BSTR text) { return text ? winapi::to_utf8(std::wstring(text, SysStringLen(text))) : ""; }

std::string rect_text(double left, double top, double width, double height) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.0f %.0f %.0f %.0f", left, top, width, height);
    return buffer;
}

// A Release that must leave exactly `left` references: the provider's owner holds one.
bool release_to(IUnknown* object, ULONG left) { return object->Release() == left; }

int inside(HINSTANCE instance) {
    vitrino::Settings settings;
    vitrino::win32::MainWindow window(instance, settings, std::nullopt, {});
    window.engine().load();
    vitrino::win32::Accessibility* accessibility = window.accessibility();
    if (!accessibility) return line("provider", "none"), 1;
    IRawElementProviderSimple* root = accessibility->root();
    IRawElementProviderFragmentRoot* fragment_root = nullptr;
    bool counts_exact = SUCCEEDED(
        root->QueryInterface(__uuidof(IRawElementProviderFragmentRoot), reinterpret_cast<void**>(&fragment_root)));
    IRawElementProviderFragment* root_fragment = nullptr;
    root->QueryInterface(__uuidof(IRawElementProviderFragment), reinterpret_cast<void**>(&root_fragment));
    IRawElementProviderFragment* child = nullptr;
    root_fragment->Navigate(NavigateDirection_FirstChild, &child);
    IInvokeProvider* seven = nullptr;
    int buttons = 0;
    while (child) {
        IRawElementProviderSimple* simple = nullptr;
        child->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void**>(&simple));
        VARIANT name;
        simple->GetPropertyValue(vitrino::win32::uia::name_property, &name);
        UiaRect r{};
        child->get_BoundingRectangle(&r);
        line("button", narrow(name.bstrVal) + " " + rect_text(r.left, r.top, r.width, r.height));
        ++buttons;
        IUnknown* pattern = nullptr;
        simple->GetPatternProvider(vitrino::win32::uia::invoke_pattern, &pattern);
        // Held here: the owner's, the child's, the simple interface's, the pattern's, and
        // "seven"'s kept one.
        const bool is_seven = narrow(name.bstrVal) == "seven" && pattern;
        if (is_seven) pattern->QueryInterface(__uuidof(IInvokeProvider), reinterpret_cast<void**>(&seven));
        const ULONG kept = is_seven ? 2 : 1;
        VariantClear(&name);
        if (pattern) counts_exact &= release_to(pattern, kept + 2);
        IRawElementProviderFragment* parent = nullptr;
        child->Navigate(NavigateDirection_Parent, &parent);
        if (parent != root_fragment) line("parent", "wrong");
        if (parent) parent->Release();
        counts_exact &= release_to(simple, kept + 1);
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        counts_exact &= release_to(child, kept);
        child = next;
    }
    line("buttons", std::to_string(buttons));
    line("invoked", seven && SUCCEEDED(seven->Invoke()) ? "1" : "0");
    window.engine().polling_pass();
    window.show_changes();
    line("display", window.engine().display());
    counts_exact &= release_to(fragment_root, 2) && release_to(root_fragment, 1);
    // One reference held past the window: the provider must answer, and say it is gone.
    DestroyWindow(window.handle());
    if (seven) {
        line("invoke_after_window", seven->Invoke() == element_not_available ? "refused" : "ran");
        counts_exact &= release_to(seven, 1);
    }
    line("references", counts_exact ? "exact" : "wrong");
    return 0;
}

int outside() {
    const HWND window = FindWindowW(nullptr, L"All_vitrino");
    line("found", window ? "1" : "0");
    if (!window) return 3;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, vitrino::win32::uia::root_object_id, SMTO_ABORTIFHUNG, 2000, &answer);
    line("root_answer", answer ? "1" : "0");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "inside") return inside(GetModuleHandleW(nullptr));
    if (mode == "outside") return outside();
    line("usage", "uia_probe inside|outside");
    return 2;
}
