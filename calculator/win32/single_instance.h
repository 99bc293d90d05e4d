// One calculator per Windows session. The running calculator holds a named mutex; a second
// start (a Start-menu shortcut after the startup one, a double launch) brings the running
// calculator's window to the front and ends, so that two never both take every typed key.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>

namespace vitrino::win32 {

// The session's mutex, held for as long as this object lives; the system lets it go when
// the program ends, however it ends.
class InstanceClaim {
public:
    InstanceClaim(InstanceClaim&& other) noexcept : mutex_(std::exchange(other.mutex_, nullptr)) {}
    InstanceClaim& operator=(InstanceClaim&& other) noexcept {
        std::swap(mutex_, other.mutex_);
        return *this;
    }
    ~InstanceClaim() {
        if (mutex_) CloseHandle(mutex_);
    }

    // Claims the mutex; or, when another calculator holds it, asks that one to come forward
    // and gives nothing.
    static std::optional<InstanceClaim> claim();

private:
    explicit InstanceClaim(HANDLE mutex) : mutex_(mutex) {}
    HANDLE mutex_;
};

}  // namespace vitrino::win32
