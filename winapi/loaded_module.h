// An owner for a system library loaded at run time, and the functions looked up in it: the
// way to call what a newer Windows has and an older one lacks, without failing to start there.
#pragma once

#include <windows.h>

namespace winapi {

class LoadedModule {
public:
    // Only from the system folder, so that a library of the same name beside the program or in
    // the current folder is never loaded in its place. None where the system has no such library.
    explicit LoadedModule(const wchar_t* name) : module_(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() {
        if (module_) FreeLibrary(module_);
    }

    explicit operator bool() const { return module_ != nullptr; }

    // The function of this name and type, or nullptr where this system's library lacks it.
    // The pointer is good while the owner lives.
    template <typename Function>
    Function* function(const char* name) const {
        if (!module_) return nullptr;
        // A function's address comes back untyped; the caller names the type the system
        // documents for it.
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }

private:
    HMODULE module_;
};

}  // namespace winapi
