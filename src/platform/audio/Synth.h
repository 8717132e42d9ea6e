#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// Builds a clip from tones, noise and sequences, all in code, so the game ships no
// sound files and every run (desktop or headless) gets the very same samples.
//
//   Synth s(0.4f);                                        // 0.4 s long
//   s.Tone(0.0f, 0.08f, Synth::Midi(83), 0.6f);           // a high ding...
//   s.Tone(0.06f, 0.3f, Synth::Midi(88), 0.6f);           // ...and its answer
//   audio.AddClip(s.Finish("chime"));
//
// A looping synth (music) wraps whatever runs past the end onto the start, so the
// loop has no seam.
class Synth {
public:
    enum class Wave { Sine, Triangle, Square, Saw };

    // Attack and decay in seconds to the sustain level (0..1), then held until the
    // note's duration ends, then released over `release` seconds.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.12f;
        float sustain = 0.0f;
        float release = 0.05f;
        float At(float t, float duration) const;
    };
    static Envelope Pluck(float decay = 0.15f) { return {0.004f, decay, 0.0f, 0.02f}; }
    static Envelope Soft(float attack, float release) { return {attack, 0.0f, 1.0f, release}; }

    struct Note {
        float beat = 0;      // start, in beats
        float beats = 1;     // length, in beats
        float midi = 60;     // pitch as a MIDI note number (60 = middle C)
        float volume = 1;
    };

    explicit Synth(float seconds, int sampleRate = 22050, uint64_t seed = 1, bool loop = false);

    // Pitch of a MIDI note in Hz (69 = A 440).
    static float Midi(float note);

    // A tone from `start` (seconds) for `duration`, gliding to `endFrequency` when
    // given (> 0), with optional vibrato (depth in semitones, rate in Hz).
    void Tone(float start, float duration, float frequency, float volume, Wave wave = Wave::Sine,
              Envelope envelope = Pluck(), float endFrequency = 0.0f, float vibratoDepth = 0.0f,
              float vibratoRate = 0.0f);
    void Chord(float start, float duration, std::initializer_list<float> frequencies, float volume,
               Wave wave = Wave::Sine, Envelope envelope = Pluck());
    // Noise through a band-pass filter whose centre glides from one cutoff (Hz) to
    // the other; a low `q` gives a wide, breathy band.
    void Noise(float start, float duration, float volume, Envelope envelope, float cutoffStart, float cutoffEnd,
               float q = 0.7f);
    void Sequence(const std::vector<Note>& notes, float secondsPerBeat, float volume, Wave wave,
                  Envelope envelope);
    // A feedback echo over the whole clip.
    void Echo(float delaySeconds, float feedback, float mix);
    // Scales the loudness over time by 1 - depth + depth * (0.5 + 0.5 sin(2π rate t)).
    void Swell(float rate, float depth, float phase = 0.0f);

    // Normalises to `peak`, softly clipped, and hands the samples over as a clip.
    AudioClip Finish(std::string name, float peak = 0.85f);

    int SampleRate() const { return rate; }
    size_t Length() const { return samples.size(); }

private:
    std::vector<float> samples;
    int rate;
    bool loop;
    Random random;
};

}  // namespace platform
