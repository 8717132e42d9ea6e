/*
 * Opens an SDL playback device whose callback pulls float samples from Audio::Mix at the rate the
 * device granted. Open, Lock, Unlock and Close run on the caller's side, while Callback runs on
 * SDL's audio thread.
 */
#include "platform/sdl/AudioDevice.h"

#include "platform/audio/Audio.h"
#include "platform/log/Log.h"

#include <SDL.h>

namespace platform::sdl {

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(Audio& target) {
    // Set before the device opens, because Callback dereferences it.
    audio = &target;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Audio: no sound system ({}); playing silently", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    // Only the frequency may differ from the request; SDL converts the rest, so Callback can count
    // on mono floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Info("Audio: no device ({}); playing silently", SDL_GetError());
        return false;
    }
    rate = have.freq;
    audio->SetDeviceDriven(true);
    // SDL opens devices paused, so mixing starts only here, after rate is stored.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice::Close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
        if (audio) audio->SetDeviceDriven(false);
    }
}

void AudioDevice::Lock() {
    if (device != 0) SDL_LockAudioDevice(device);
}

void AudioDevice::Unlock() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}

void AudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* me = static_cast<AudioDevice*>(self);
    // Bytes become samples: 4096 bytes are 1024 floats.
    me->audio->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), me->rate);
}

}  // namespace platform::sdl
