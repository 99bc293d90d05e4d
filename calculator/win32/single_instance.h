// One calculator per Windows session. The running calculator holds a named mutex; a second
// start (a Start-menu shortcut after the startup one, a double launch) brings the running
// calculator's window to the front and ends, so that two never both take every typed key.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>

#include "winapi/handle.h"

namespace vitrino::win32 {

// The session's mutex, held for as long as this object lives; the system lets it go when
// the program ends, however it ends.
class InstanceClaim {
public:
    // Claims the mutex; or, when another calculator holds it, asks that one to come forward
    // and gives nothing.
    static std::optional<InstanceClaim> claim();

private:
    explicit InstanceClaim(winapi::KernelHandle mutex) : mutex_(std::move(mutex)) {}
    winapi::KernelHandle mutex_;
};

}  // namespace vitrino::win32
