// uia_probe.exe: UI Automation as a client sees the calculator, for the end-to-end tests. One
// fact a line, "name value...".
//
//   uia_probe inside [SCALE]
//                       opens a calculator window in this process, as vitrino.exe does (drawn
//                       at SCALE), and drives its providers through their COM interfaces: its
//                       client origin, every button's name and bounds (a line "button NAME
//                       LEFT TOP WIDTH HEIGHT" each),
//                       invokes "seven", runs a pass and prints the display; then checks that
//                       every reference it took comes back, and that a provider still held
//                       once the window has gone answers that it is not available.
//   uia_probe outside   the running calculator through the system's client functions
//                       (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue): the root's name,
//                       and a line "element NAME AUTOMATION_ID CONTROL_TYPE OFFSCREEN INVOKABLE
//                       LEFT TOP WIDTH HEIGHT" for each child, "-" for what the system does
//                       not answer; "missing FUNCTION" where it lacks one.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "settings/settings.h"
#include "win32/main_window.h"
#include "winapi/com.h"
#include "winapi/loaded_module.h"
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

int inside(HINSTANCE instance, double scale) {
    vitrino::Settings settings;
    settings.scale.factor = scale;
    vitrino::win32::MainWindow window(instance, settings, std::nullopt, {});
    window.engine().load();
    vitrino::win32::Accessibility* accessibility = window.accessibility();
    if (!accessibility) return line("provider", "none"), 1;
    POINT origin{0, 0};
    ClientToScreen(window.handle(), &origin);
    line("client_origin", std::to_string(origin.x) + " " + std::to_string(origin.y));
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

// UI Automation's client side, declared here as the toolchain's headers leave it out (its
// uiautomationcoreapi.h names a parameter "new" and does not compile as C++).
DECLARE_HANDLE(HUIANODE);
struct UiaCondition {
    int type;  // ConditionType_True: 0
};
struct UiaCacheRequest {
    UiaCondition* view;
    int scope;  // TreeScope_Element: 1
    PROPERTYID* properties;
    int property_count;
    PATTERNID* patterns;
    int pattern_count;
    int mode;  // AutomationElementMode_Full: 1
};

struct UiaClient {
    winapi::LoadedModule module{L"uiautomationcore.dll"};
    using NodeFromHandle = HRESULT WINAPI(HWND, HUIANODE*);
    using NodeRelease = BOOL WINAPI(HUIANODE);
    using GetPropertyValue = HRESULT WINAPI(HUIANODE, PROPERTYID, VARIANT*);
    using Navigate = HRESULT WINAPI(HUIANODE, NavigateDirection, UiaCondition*, UiaCacheRequest*, SAFEARRAY**, BSTR*);
    using NodeFromVariant = HRESULT WINAPI(VARIANT*, HUIANODE*);
    NodeFromHandle* node_from_handle = module.function<NodeFromHandle>("UiaNodeFromHandle");
    NodeRelease* node_release = module.function<NodeRelease>("UiaNodeRelease");
    GetPropertyValue* property = module.function<GetPropertyValue>("UiaGetPropertyValue");
    Navigate* navigate = module.function<Navigate>("UiaNavigate");
    NodeFromVariant* node_from_variant = module.function<NodeFromVariant>("UiaHUiaNodeFromVariant");

    // The node next to `node` in that direction, or null; the caller releases it.
    HUIANODE next(HUIANODE node, NavigateDirection direction) const {
        UiaCondition everything{0};
        UiaCacheRequest request{&everything, 1, nullptr, 0, nullptr, 0, 1};
        SAFEARRAY* data = nullptr;
        BSTR structure = nullptr;
        HUIANODE found = nullptr;
        if (SUCCEEDED(navigate(node, direction, &everything, &request, &data, &structure)) && data) {
            LONG at[2] = {0, 0};
            VARIANT held;
            VariantInit(&held);
            if (SUCCEEDED(SafeArrayGetElement(data, at, &held))) {
                node_from_variant(&held, &found);
                // The copy's reference is the caller's now.
                if (found) held.vt = VT_EMPTY;
                VariantClear(&held);
            }
        }
        if (data) SafeArrayDestroy(data);
        SysFreeString(structure);
        return found;
    }

    // A property as text, or `missing` where the system does not answer it with that type.
    template <class Show>
    std::string shown(HUIANODE node, PROPERTYID id, VARTYPE type, std::string missing, Show show) const {
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(property(node, id, &value)) && value.vt == type) missing = show(value);
        VariantClear(&value);
        return missing;
    }

    std::string text(HUIANODE node, PROPERTYID id) const {
        return shown(node, id, VT_BSTR, "", [](const VARIANT& v) { return narrow(v.bstrVal); });
    }

    std::string number(HUIANODE node, PROPERTYID id) const {
        return shown(node, id, VT_I4, "-", [](const VARIANT& v) { return std::to_string(v.lVal); });
    }

    std::string flag(HUIANODE node, PROPERTYID id) const {
        return shown(node, id, VT_BOOL, "-", [](const VARIANT& v) { return std::string(v.boolVal ? "1" : "0"); });
    }

    std::string bounds(HUIANODE node) const {
        return shown(node, vitrino::win32::uia::bounding_rectangle_property, VT_ARRAY | VT_R8, "- - - -",
                     [](const VARIANT& v) {
                         if (v.parray->rgsabound[0].cElements != 4) return std::string("- - - -");
                         const double* r = static_cast<const double*>(v.parray->pvData);
                         return rect_text(r[0], r[1], r[2], r[3]);
                     });
    }
};

int outside() {
    const HWND window = FindWindowW(nullptr, L"All_vitrino");
    line("found", window ? "1" : "0");
    if (!window) return 3;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, vitrino::win32::uia::root_object_id, SMTO_ABORTIFHUNG, 2000, &answer);
    line("root_answer", answer ? "1" : "0");
    if (!answer) return 0;

    winapi::ComApartment apartment;
    const UiaClient uia;
    const char* missing = !uia.node_from_handle    ? "UiaNodeFromHandle"
                          : !uia.node_release      ? "UiaNodeRelease"
                          : !uia.property          ? "UiaGetPropertyValue"
                          : !uia.navigate          ? "UiaNavigate"
                          : !uia.node_from_variant ? "UiaHUiaNodeFromVariant"
                                                   : nullptr;
    if (missing) return line("missing", missing), 0;
    HUIANODE root = nullptr;
    if (FAILED(uia.node_from_handle(window, &root)) || !root) return line("root", "none"), 0;
    line("root", uia.text(root, vitrino::win32::uia::name_property));
    for (HUIANODE child = uia.next(root, NavigateDirection_FirstChild); child;) {
        using namespace vitrino::win32::uia;
        line("element", uia.text(child, name_property) + " " + uia.text(child, automation_id_property) + " " +
                            uia.number(child, control_type_property) + " " + uia.flag(child, offscreen_property) + " " +
                            uia.flag(child, invoke_available_property) + " " + uia.bounds(child));
        HUIANODE next = uia.next(child, NavigateDirection_NextSibling);
        uia.node_release(child);
        child = next;
    }
    uia.node_release(root);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "inside") return inside(GetModuleHandleW(nullptr), argc > 2 ? std::atof(argv[2]) : 1.0);
    if (mode == "outside") return outside();
    line("usage", "uia_probe inside|outside");
    return 2;
}
