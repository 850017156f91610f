/*
 * Keeps one device and mixer pair for the whole process and lets SDL pull sound from it through a
 * callback. Open first closes any earlier device, then opens a new one, builds the mixer at the
 * rate obtained and only then starts playback. The callback reaches the mixer without a null
 * check, so a mixer has to exist for as long as the device is running.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/log.h"

namespace engine::audio {
namespace {

struct Output {
    // A program that never called Close must not leave the callback on a freed mixer.
    ~Output() {
        if (device != 0) SDL_CloseAudioDevice(device);
    }
    SDL_AudioDeviceID device = 0;
    std::unique_ptr<Mixer> mixer;
};

Output& TheOutput() {
    static Output output;
    return output;
}

void FillStream(void* userdata, Uint8* stream, int bytes) {
    // SDL counts bytes, the mixer frames of one float per channel: with two channels, 4096 bytes
    // would be 512 frames.
    static_cast<Output*>(userdata)->mixer->Mix(reinterpret_cast<float*>(stream),
                                               bytes / int(sizeof(float) * Mixer::kChannels));
}

}  // namespace

bool Open(bool headless) {
    Close();
    if (headless) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warning(std::string("no sound: audio could not start (") + SDL_GetError() + ")");
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        log::Info("no sound: the dummy audio driver is selected");
        // Balances the init above here, because Close returns early while device is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    Output& output = TheOutput();
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kChannels;
    wanted.samples = 512;  // about 12 ms: kicks land with the frame that caused them
    wanted.callback = FillStream;
    wanted.userdata = &output;
    SDL_AudioSpec obtained{};
    output.device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (output.device == 0) {
        log::Warning(std::string("no sound: the audio device could not be opened (") +
                     SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A new device starts paused, so the mixer exists before the first callback.
    output.mixer = std::make_unique<Mixer>(obtained.freq);
    SDL_PauseAudioDevice(output.device, 0);
    log::Info("sound on " + std::string(driver ? driver : "?") + " at " +
              std::to_string(obtained.freq) + " Hz");
    return true;
}

void Close() {
    Output& output = TheOutput();
    if (output.device == 0) return;
    // Closing the device waits for a running callback to finish, so it must come before the mixer
    // is freed.
    SDL_CloseAudioDevice(output.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    output.device = 0;
    output.mixer.reset();
}

// The pointer is valid only until the next Close, or Open, which closes first.
Mixer* OutputMixer() {
    return TheOutput().mixer.get();
}

}  // namespace engine::audio
