// An owner for a kernel object's handle (a mutex, a file, a timer, a process): the handle is
// closed when its owner goes, so that no early return can leak one.
#pragma once

#include <windows.h>

#include <utility>

namespace winapi {

class KernelHandle {
public:
    KernelHandle() = default;
    // Kernel functions report failure with either nullptr or INVALID_HANDLE_VALUE (CreateFile
    // the latter); both are kept as no handle, so that one test serves every function.
    explicit KernelHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    KernelHandle(KernelHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    KernelHandle& operator=(KernelHandle&& other) noexcept {
        if (this != &other) reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    KernelHandle(const KernelHandle&) = delete;
    KernelHandle& operator=(const KernelHandle&) = delete;
    ~KernelHandle() { reset(); }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset(HANDLE handle = nullptr) {
        if (handle_) CloseHandle(handle_);
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};

}  // namespace winapi
