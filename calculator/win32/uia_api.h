// What UI Automation's provider side needs beside the cross toolchain's headers: the invoke
// pattern's interface and the identifiers they lack, and its functions, looked up at run time
// in UIAutomationCore.dll, since the toolchain has no import library for them.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <uiautomationcore.h>

#include "winapi/loaded_module.h"

// The invoke pattern's one method, as the system declares it.
MIDL_INTERFACE("54fcb24b-e18e-47a2-b4d3-eccbe77599a2")
IInvokeProvider : public IUnknown { virtual HRESULT STDMETHODCALLTYPE Invoke() = 0; };
__CRT_UUID_DECL(IInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2)

namespace vitrino::win32::uia {

// Identifiers that the system documents and the toolchain's headers leave out.
inline constexpr int invoke_pattern = 10000;
inline constexpr int invoked_event = 20009;
inline constexpr int bounding_rectangle_property = 30001;
inline constexpr int control_type_property = 30003;
inline constexpr int name_property = 30005;
inline constexpr int keyboard_focusable_property = 30009;
inline constexpr int automation_id_property = 30011;
inline constexpr int offscreen_property = 30022;
inline constexpr int invoke_available_property = 30031;
inline constexpr int button_control_type = 50000;
inline constexpr LPARAM root_object_id = -25;  // UiaRootObjectId
inline constexpr int append_runtime_id = 3;    // UiaAppendRuntimeId
inline constexpr HRESULT element_not_available = static_cast<HRESULT>(0x80040201);
inline constexpr int notification_action_completed = 2;  // NotificationKind_ActionCompleted
inline constexpr int notification_most_recent = 3;       // NotificationProcessing_MostRecent

// UI Automation's functions where this system has each; a missing one is nullptr. Wine 8 has
// no UiaRaiseNotificationEvent, and a Windows before 10 1709 neither.
struct UiaFunctions {
    UiaFunctions();
    UiaFunctions(const UiaFunctions&) = delete;
    UiaFunctions& operator=(const UiaFunctions&) = delete;

    winapi::LoadedModule module;
    LRESULT(WINAPI* return_raw_element_provider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
    HRESULT(WINAPI* host_provider_from_hwnd)(HWND, IRawElementProviderSimple**) = nullptr;
    HRESULT(WINAPI* raise_notification_event)(IRawElementProviderSimple*, int, int, BSTR, BSTR) = nullptr;
    HRESULT(WINAPI* raise_automation_event)(IRawElementProviderSimple*, int) = nullptr;
    HRESULT(WINAPI* raise_property_changed_event)(IRawElementProviderSimple*, int, VARIANT, VARIANT) = nullptr;
    BOOL(WINAPI* clients_are_listening)() = nullptr;
    HRESULT(WINAPI* disconnect_provider)(IRawElementProviderSimple*) = nullptr;
};

}  // namespace vitrino::win32::uia
