// The native calculator's clicks: libcanberra, the desktop's event-sound library, loaded at run
// time and only with the sound on, plays the installed sound files. Each play is handed to a
// thread of its own, so that no tick waits for the sound server.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/sound.h"

namespace vitrino::x11 {

class Canberra;

// SoundPlayer owns the library, its context and the thread that plays; it decides no sound.
class SoundPlayer {
public:
    // Finds the sound files, loads the library and opens its context, at start-up. Where one
    // of them fails it says why in one line on standard error and gives nothing: the
    // calculator then stays silent.
    static std::unique_ptr<SoundPlayer> open();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the sound and returns at once. A sound that finds the previous one still being
    // handed to the server replaces any other waiting behind it.
    void play(Sound sound);

private:
    SoundPlayer(std::unique_ptr<Canberra> canberra, std::string folder);
    void play_in_turn();

    std::unique_ptr<Canberra> canberra_;
    const std::string folder_;  // where first.wav and repeat.wav lie, ending in '/'
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Sound> waiting_;
    bool stopping_ = false;
    bool complained_ = false;  // the one line on standard error has been written
    std::thread player_;       // last: it starts once everything it reads is there
};

}  // namespace vitrino::x11
