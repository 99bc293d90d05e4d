// Owners for a COM apartment and interface pointers: the apartment is left and every
// interface released when its owner goes out of scope.
#pragma once

#include <objbase.h>

#include <utility>

namespace winapi {

// The calling thread's single-threaded apartment, for the image decoder and for the shell,
// which may hand a launch to COM-based extensions.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }

private:
    HRESULT result_;
};

// One reference to a COM interface, released when it ends.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ComRef(ComRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComRef& operator=(ComRef&& other) noexcept {
        if (this != &other) {
            reset();
            pointer_ = std::exchange(other.pointer_, nullptr);
        }
        return *this;
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { reset(); }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    // For functions that hand back a new reference through an out parameter.
    Interface** put() {
        reset();
        return &pointer_;
    }
    void reset() {
        if (Interface* pointer = std::exchange(pointer_, nullptr)) pointer->Release();
    }

private:
    Interface* pointer_ = nullptr;
};

}  // namespace winapi
