// libcanberra is loaded by name through the system's library search, and the sound files are
// found from where the program itself lies, never through the environment: installed under a
// prefix (bin/ beside share/vitrino/sounds/) or in the build tree (sounds/ beside it).
#include "x11/sound_player.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace vitrino::x11 {
namespace {

// The few calls of libcanberra's C interface that the player makes, stable since its first
// release; declared here because the library is loaded at run time, not linked.
struct ca_context;
using CaCreate = int (*)(ca_context**);
using CaDestroy = int (*)(ca_context*);
using CaOpen = int (*)(ca_context*);
using CaChangeProps = int (*)(ca_context*, ...);  // property name, value, ..., nullptr
using CaPlay = int (*)(ca_context*, std::uint32_t, ...);
using CaStrerror = const char* (*)(int);
constexpr int ca_success = 0;

// ALSA, which libcanberra may play through, prints its errors on standard error unless the
// program gives it a handler: a machine without a sound card would fill the terminal.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);
void alsa_quiet(const char*, int, const char*, int, const char*, ...) {}

void say(const char* why, const char* detail = "") { std::fprintf(stderr, "vitrino: no sound: %s%s\n", why, detail); }

// The folder holding both sound files, ending in '/', or nothing.
std::optional<std::string> sound_folder() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return std::nullopt;
    std::string program(path.data(), static_cast<std::size_t>(length));
    const std::string folder = program.substr(0, program.rfind('/'));
    for (const char* relative : {"/../share/vitrino/sounds/", "/sounds/"}) {
        const std::string candidate = folder + relative;
        if (access((candidate + "first.wav").c_str(), R_OK) == 0 &&
            access((candidate + "repeat.wav").c_str(), R_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

template <typename Function>
Function symbol(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

// The loaded library and its open context; closed in the reverse order.
class Canberra {
public:
    static std::unique_ptr<Canberra> load() {
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            say("libcanberra.so.0 cannot be loaded (install libcanberra0)");
            return nullptr;
        }
        std::unique_ptr<Canberra> canberra(new Canberra(library));
        if (!canberra->create_ || !canberra->destroy_ || !canberra->open_ || !canberra->change_props_ ||
            !canberra->play_ || !canberra->strerror_) {
            say("libcanberra.so.0 lacks the calls it needs");
            return nullptr;
        }
        canberra->quiet_alsa();
        if (const int error = canberra->create_(&canberra->context_); error != ca_success) {
            say("libcanberra: ", canberra->strerror_(error));
            return nullptr;
        }
        canberra->change_props_(canberra->context_, "application.name", "Vitrino", "application.id",
                                "io.github.vitrino.Vitrino", nullptr);
        if (const int error = canberra->open_(canberra->context_); error != ca_success) {
            say("no sound server or device: libcanberra: ", canberra->strerror_(error));
            return nullptr;
        }
        return canberra;
    }

    ~Canberra() {
        if (context_ != nullptr) destroy_(context_);
        dlclose(library_);
        if (alsa_ != nullptr) dlclose(alsa_);
    }
    Canberra(const Canberra&) = delete;
    Canberra& operator=(const Canberra&) = delete;

    // Hands the file to the sound server; an error's text, or nothing.
    std::optional<std::string> play(const std::string& file) {
        const int error = play_(context_, 0, "media.filename", file.c_str(), "media.role", "event", nullptr);
        if (error == ca_success) return std::nullopt;
        return strerror_(error);
    }

private:
    explicit Canberra(void* library)
        : library_(library),
          create_(symbol<CaCreate>(library, "ca_context_create")),
          destroy_(symbol<CaDestroy>(library, "ca_context_destroy")),
          open_(symbol<CaOpen>(library, "ca_context_open")),
          change_props_(symbol<CaChangeProps>(library, "ca_context_change_props")),
          play_(symbol<CaPlay>(library, "ca_context_play")),
          strerror_(symbol<CaStrerror>(library, "ca_strerror")) {}

    // The same ALSA library that libcanberra's ALSA driver loads, where there is one; kept
    // loaded while the handler is set in it.
    void quiet_alsa() {
        alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (alsa_ == nullptr) return;
        if (const auto set = symbol<AlsaSetErrorHandler>(alsa_, "snd_lib_error_set_handler")) set(alsa_quiet);
    }

    void* library_;
    void* alsa_ = nullptr;
    ca_context* context_ = nullptr;
    CaCreate create_;
    CaDestroy destroy_;
    CaOpen open_;
    CaChangeProps change_props_;
    CaPlay play_;
    CaStrerror strerror_;
};

std::unique_ptr<SoundPlayer> SoundPlayer::open() {
    auto folder = sound_folder();
    if (!folder) {
        say("the sound files are missing (share/vitrino/sounds beside the program's folder)");
        return nullptr;
    }
    auto canberra = Canberra::load();
    if (!canberra) return nullptr;
    return std::unique_ptr<SoundPlayer>(new SoundPlayer(std::move(canberra), std::move(*folder)));
}

SoundPlayer::SoundPlayer(std::unique_ptr<Canberra> canberra, std::string folder)
    : canberra_(std::move(canberra)), folder_(std::move(folder)), player_([this] { play_in_turn(); }) {}

SoundPlayer::~SoundPlayer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    player_.join();
}

void SoundPlayer::play(Sound sound) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = sound;
    }
    wake_.notify_one();
}

void SoundPlayer::play_in_turn() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_) return;
        const Sound sound = *std::exchange(waiting_, std::nullopt);
        lock.unlock();
        const auto error = canberra_->play(folder_ + (sound == Sound::first ? "first.wav" : "repeat.wav"));
        lock.lock();
        // A server that went away, or one that never was: said once, then silence.
        if (error && !complained_) {
            complained_ = true;
            say("libcanberra: ", error->c_str());
        }
    }
}

}  // namespace vitrino::x11
