#pragma once

#include <cstdint>

namespace platform {
class Audio;
}

namespace platform::sdl {

// The sound card: an SDL audio device that pulls mono samples from Audio::Mix on
// its own thread. When no device opens (a CI machine, a server) the game keeps
// advancing its sources by game time, silently.
class AudioDevice {
public:
    ~AudioDevice();
    bool Open(Audio& audio);
    void Close();
    bool IsOpen() const { return device != 0; }
    // While held, the mixer does not run: the game thread changes sources freely.
    void Lock();
    void Unlock();
    int Rate() const { return rate; }

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    Audio* audio = nullptr;
    uint32_t device = 0;
    int rate = 44100;
};

}  // namespace platform::sdl
