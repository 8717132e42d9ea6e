/*
 * Renders sounds by arithmetic into one mono float buffer whose length is fixed at construction.
 * Tones and filtered noise are added to what is already there, with EnvelopeRunner giving the
 * level and Cursor the place to write. Echo and Swell rework the buffer as it stands, so sounds
 * added after them are not affected by them. Finish scales and rounds off the result and moves the
 * buffer into the clip, which leaves the synth empty.
 */
#include "platform/audio/Synth.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float TwoPi = 2.0f * Mathf::Pi;

// Keeps the fraction of a turn, also for negative input: -0.25 becomes 0.75.
float Wrap(float turns) { return turns - std::floor(turns); }

// sin(2π x) for x in [0, 1): a parabola pair with one correction step, within
// about 0.001 of the real thing, several times cheaper than std::sin.
float FastSin(float x) {
    // At x = 0.125 the parabola gives 0.75 and the correction below brings it to 0.7078, against a
    // true 0.7071.
    float y = x < 0.5f ? 8.0f * x - 16.0f * x * x : -(8.0f * (x - 0.5f) - 16.0f * (x - 0.5f) * (x - 0.5f));
    return 0.225f * (y * std::abs(y) - y) + y;
}

float Oscillator(Synth::Wave wave, float phase) {  // phase in turns [0, 1)
    switch (wave) {
    case Synth::Wave::Sine: return FastSin(phase);
    // Starts at its peak: phase 0 gives 1, phase 0.5 gives -1.
    case Synth::Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Synth::Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // squares are loud; keep them level with the rest
    case Synth::Wave::Saw: return (2.0f * phase - 1.0f) * 0.7f;
    }
    return 0.0f;
}
// Walks an envelope sample by sample with multiplies instead of exponentials.
class EnvelopeRunner {
public:
    // Turns seconds into whole samples once. The decay factor is chosen so that after `decay`
    // seconds exp(-4), about 2%, of the drop to the sustain level is left.
    EnvelopeRunner(const Synth::Envelope& e, float duration, int rate)
        : env(e),
          attackSamples(static_cast<long>(e.attack * static_cast<float>(rate))),
          holdEnd(static_cast<long>(duration * static_cast<float>(rate))),
          releaseSamples(static_cast<long>(e.release * static_cast<float>(rate))),
          decayFactor(e.decay > 0.0f ? std::exp(-4.0f / (e.decay * static_cast<float>(rate))) : 0.0f) {}

    // Each call moves time on by one sample, so callers must call it for every sample they step
    // over, written or not.
    float Next() {
        float level;
        if (i < attackSamples) {
            level = static_cast<float>(i) / static_cast<float>(attackSamples);
        } else {
            if (env.decay > 0.0f) {
                level = env.sustain + (1.0f - env.sustain) * fall;
                fall *= decayFactor;
            } else {
                // Without a decay, a sustain of zero means full level, as in Envelope::At;
                // otherwise such a note would be silent.
                level = env.sustain > 0.0f ? env.sustain : 1.0f;
            }
        }
        if (i > holdEnd) {
            // The release scales whatever level the envelope has by then: 100 samples into a
            // release of 400 leaves 0.75 of it.
            float r = releaseSamples > 0 ? 1.0f - static_cast<float>(i - holdEnd) / static_cast<float>(releaseSamples) : 0.0f;
            level *= r > 0.0f ? r : 0.0f;
        }
        ++i;
        return level;
    }

private:
    Synth::Envelope env;
    long attackSamples, holdEnd, releaseSamples;
    float decayFactor;
    float fall = 1.0f;
    long i = 0;
};

// Walks the output buffer from a start sample, wrapping round in a loop and running
// off the end otherwise, without a division per sample.
class Cursor {
public:
    Cursor(std::vector<float>& buffer, long start, bool wrap) : data(buffer), n(static_cast<long>(buffer.size())), loop(wrap) {
        index = start;
        if (loop && n > 0) {
            // The remainder of a negative start is negative too, hence the extra n: with 100
            // samples, -10 becomes 90 and 250 becomes 50.
            index %= n;
            if (index < 0) index += n;
        }
    }
    // A negative index without a loop is valid but not in range, so a sound that starts before the
    // buffer runs on unheard and enters at the right point.
    bool Valid() const { return n > 0 && (loop || index < n); }
    bool InRange() const { return index >= 0 && index < n; }
    float& Get() { return data[static_cast<size_t>(index)]; }
    void Step() {
        if (++index == n && loop) index = 0;
    }

private:
    // Held by reference with its size cached, so the buffer must not be resized while a cursor is
    // in use.
    std::vector<float>& data;
    long n;
    bool loop;
    long index;
};

}  // namespace

// Gives the level at any time directly, where EnvelopeRunner has to be stepped. Halfway through a
// decay to zero the level is exp(-2), about 0.14.
float Synth::Envelope::At(float t, float duration) const {
    if (t < 0.0f) return 0.0f;
    float level;
    if (attack > 0.0f && t < attack) {
        level = t / attack;
    } else {
        float d = t - attack;
        // Exponential-looking fall to the sustain level: quick at first, like a struck string.
        level = decay > 0.0f ? sustain + (1.0f - sustain) * std::exp(-4.0f * d / decay) : sustain;
        if (decay <= 0.0f && sustain <= 0.0f) level = 1.0f;
    }
    if (t > duration) {
        if (release <= 0.0f) return 0.0f;
        float r = 1.0f - (t - duration) / release;
        if (r <= 0.0f) return 0.0f;
        level *= r;
    }
    return level;
}

Synth::Synth(float seconds, int sampleRate, uint64_t seed, bool looping)
    : samples(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate))),
      rate(sampleRate),
      loop(looping),
      random(seed) {}

// Twelve notes double the frequency: 69 gives 440, 81 gives 880.
float Synth::Midi(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

void Synth::Tone(float start, float duration, float frequency, float volume, Wave wave, Envelope envelope,
                 float endFrequency, float vibratoDepth, float vibratoRate) {
    const long first = static_cast<long>(start * static_cast<float>(rate));
    // The release comes on top of the duration, so a tone takes up more of the buffer than its
    // duration says.
    const long count = static_cast<long>((duration + envelope.release) * static_cast<float>(rate));
    const float dt = 1.0f / static_cast<float>(rate);
    const long glideSamples = std::max(1L, static_cast<long>(std::max(duration, 1e-4f) * static_cast<float>(rate)));
    // Glides and vibrato move in steps of a few samples: per-sample pow and exp2
    // would cost more than the whole rest of the tone.
    const float glideStep = endFrequency > 0.0f ? std::pow(endFrequency / frequency, 1.0f / glideSamples) : 1.0f;
    // The glide multiplies by a constant ratio, so equal times cover equal musical intervals: from
    // 440 to 880 Hz it passes about 622 halfway.
    float f = frequency;
    float phase = 0.0f;
    EnvelopeRunner env(envelope, duration, rate);
    Cursor out(samples, first, loop);
    for (long i = 0; i < count && out.Valid(); ++i, out.Step()) {
        float fi = f;
        if (vibratoDepth > 0.0f) {
            float t = static_cast<float>(i) * dt;
            fi *= 1.0f + (std::exp2(vibratoDepth / 12.0f) - 1.0f) * FastSin(Wrap(vibratoRate * t));
        }
        // Summing the phase, rather than multiplying frequency by time, keeps the wave unbroken
        // while the frequency changes.
        phase += fi * dt;
        if (phase >= 1.0f) phase -= std::floor(phase);
        // Called outside the range check so that the envelope keeps time while the cursor is still
        // before the buffer.
        float level = env.Next();
        if (out.InRange()) out.Get() += Oscillator(wave, phase) * level * volume;
        if (i < glideSamples) f *= glideStep;
    }
}

void Synth::Chord(float start, float duration, std::initializer_list<float> frequencies, float volume, Wave wave,
                  Envelope envelope) {
    // Divides by the square root of the note count so that bigger chords do not get much louder:
    // four notes at volume 0.8 play at 0.4 each.
    float each = frequencies.size() > 0 ? volume / std::sqrt(static_cast<float>(frequencies.size())) : 0.0f;
    for (float f : frequencies) Tone(start, duration, f, each, wave, envelope);
}

void Synth::Noise(float start, float duration, float volume, Envelope envelope, float cutoffStart, float cutoffEnd,
                  float q) {
    const long first = static_cast<long>(start * static_cast<float>(rate));
    const long count = static_cast<long>((duration + envelope.release) * static_cast<float>(rate));
    const float total = std::max(duration, 1e-4f) * static_cast<float>(rate);
    const float k = 1.0f / std::max(q, 0.05f);
    // A zero-delay state-variable band-pass: stable at any cutoff and resonance.
    float ic1 = 0.0f, ic2 = 0.0f, a1 = 0, a2 = 0, a3 = 0;
    EnvelopeRunner env(envelope, duration, rate);
    Cursor out(samples, first, loop);
    for (long i = 0; i < count; ++i) {
        // The costly pow and tan run once in 16 samples; the filter state ic1 and ic2 carries
        // across each change.
        if (i % 16 == 0) {
            // Both cutoffs must be above zero for this ratio. From 400 to 1600 Hz the centre is at
            // 800 halfway, and it stays at the end value through the release.
            float cutoff = cutoffStart * std::pow(cutoffEnd / cutoffStart, std::min(static_cast<float>(i) / total, 1.0f));
            // The cap at 0.45 of the sample rate keeps tan away from its pole at half the rate.
            float g = std::tan(Mathf::Pi * std::min(cutoff, static_cast<float>(rate) * 0.45f) / static_cast<float>(rate));
            a1 = 1.0f / (1.0f + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        float input = random.Range(-1.0f, 1.0f);
        float v3 = input - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        float level = env.Next();
        // The band-pass output peaks at 1 / k, so multiplying by k keeps the loudness at the
        // centre the same for any q.
        if (out.InRange()) out.Get() += v1 * k * level * volume;
        out.Step();
        if (!out.Valid()) break;
    }
}

void Synth::Sequence(const std::vector<Note>& notes, float secondsPerBeat, float volume, Wave wave,
                     Envelope envelope) {
    for (const Note& n : notes)
        Tone(n.beat * secondsPerBeat, n.beats * secondsPerBeat, Midi(n.midi), volume * n.volume, wave, envelope);
}

void Synth::Echo(float delaySeconds, float feedback, float mix) {
    const long delay = static_cast<long>(delaySeconds * static_cast<float>(rate));
    const long n = static_cast<long>(samples.size());
    if (delay <= 0 || n == 0) return;
    std::vector<float> wet(samples.size(), 0.0f);
    // Twice round for a loop, so the echo of the end lands on the start.
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long i = 0; i < n; ++i) {
            long from = i - delay;
            if (from < 0) {
                if (!loop) continue;
                from += n;
            }
            // Reading back from `wet` makes the repeats: mix 0.5 and feedback 0.4 give 0.5, 0.2,
            // 0.08. The second pass overwrites the first, so nothing is counted twice.
            wet[static_cast<size_t>(i)] =
                samples[static_cast<size_t>(from)] * mix + wet[static_cast<size_t>(from)] * feedback;
        }
    }
    for (long i = 0; i < n; ++i) samples[static_cast<size_t>(i)] += wet[static_cast<size_t>(i)];
}

// The phase is in turns. With depth 0.4 the factor moves between 0.6 and 1. In a loop, swellRate
// times the length should be a whole number, or the loudness jumps at the seam.
void Synth::Swell(float swellRate, float depth, float phase) {
    for (size_t i = 0; i < samples.size(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        samples[i] *= 1.0f - depth + depth * (0.5f + 0.5f * std::sin(TwoPi * (swellRate * t + phase)));
    }
}

AudioClip Synth::Finish(std::string name, float peak) {
    float most = 0.0f;
    for (float s : samples) most = std::max(most, std::abs(s));
    // A buffer that is as good as silent becomes zero instead of having its residue blown up.
    float gain = most > 1e-6f ? peak / most : 0.0f;
    for (float& s : samples) {
        float v = s * gain;
        // The curve maps 1 to 1 but lifts what lies below, so a peak of 0.85 comes out near 0.92.
        s = std::tanh(v * 1.2f) / std::tanh(1.2f);  // round off the peaks instead of clipping them
        s = std::clamp(s, -1.0f, 1.0f);
    }
    // A loop gets no fade, since its end has to run on into its start.
    if (!loop && samples.size() > 64) {
        // A few milliseconds of fade so no clip ends on a click.
        size_t fade = std::min<size_t>(samples.size() / 8, static_cast<size_t>(rate / 200));
        for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = rate;
    // The buffer moves into the clip, so a synth makes one clip; later tones find no samples to
    // write to.
    clip.samples = std::move(samples);
    samples.clear();
    return clip;
}

}  // namespace platform
