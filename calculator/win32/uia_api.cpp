// UIAutomationCore.dll is loaded once, for the program's life, and only where accessibility is
// on: with --accessibility off the calculator never maps it.
#include "win32/uia_api.h"

namespace vitrino::win32::uia {

UiaFunctions::UiaFunctions() : module(L"uiautomationcore.dll") {
    return_raw_element_provider = module.function<LRESULT WINAPI(HWND, WPARAM, LPARAM, IRawElementProviderSimple*)>(
        "UiaReturnRawElementProvider");
    host_provider_from_hwnd =
        module.function<HRESULT WINAPI(HWND, IRawElementProviderSimple**)>("UiaHostProviderFromHwnd");
    raise_notification_event =
        module.function<HRESULT WINAPI(IRawElementProviderSimple*, int, int, BSTR, BSTR)>("UiaRaiseNotificationEvent");
    raise_automation_event =
        module.function<HRESULT WINAPI(IRawElementProviderSimple*, int)>("UiaRaiseAutomationEvent");
    raise_property_changed_event = module.function<HRESULT WINAPI(IRawElementProviderSimple*, int, VARIANT, VARIANT)>(
        "UiaRaiseAutomationPropertyChangedEvent");
    clients_are_listening = module.function<BOOL WINAPI()>("UiaClientsAreListening");
    disconnect_provider = module.function<HRESULT WINAPI(IRawElementProviderSimple*)>("UiaDisconnectProvider");
}

}  // namespace vitrino::win32::uia
