/*
 * Opens the default output and lets SDL pull samples from the mixer through a callback; if no
 * device opens, callers get the silent audio instead. The constructor settles which it is.
 */
#include "host/Speaker.h"

#include "host/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace host {

namespace {

constexpr Uint16 kBufferSamples = 1024;  // 23 ms: about half a frame

// SDL calls this on its own audio thread. A buffer of 4096 bytes is 1024 samples.
void fillBuffer(void* mixer, Uint8* buffer, int bytes)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
}

// Sound libraries fill standard error with complaints when they find no device, which is no fault here.
class MutedErrors {
public:
    // saved_ is initialised before this body runs, so it still refers to the original standard
    // error.
    MutedErrors() { dup2(FileDescriptor{"/dev/null", O_WRONLY}.get(), STDERR_FILENO); }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

Speaker::Speaker(const AssetFolder& assets, const engine::Clock& clock) : mixer_(assets), silence_(assets, clock)
{
    const MutedErrors muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = kBufferSamples;
    format.callback = fillBuffer;
    format.userdata = &mixer_;
    // No format changes are allowed, so SDL converts for the device and the callback gets the
    // format asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused.
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker()
{
    // Closed here because the callback uses mixer_, which is destroyed after this body.
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::Audio& Speaker::audio()
{
    if (device_ == 0)
        return silence_;
    return mixer_;
}

}  // namespace host
