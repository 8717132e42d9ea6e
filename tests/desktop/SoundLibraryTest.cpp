#include "audio/SoundLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace platform;

namespace {

float Peak(const AudioClip& clip) {
    float most = 0;
    for (float s : clip.samples) most = std::max(most, std::abs(s));
    return most;
}

TEST(SoundLibrary, EveryNameTheGameAsksForHasAnAudibleClip) {
    Audio audio;
    game::SoundLibrary::AddAll(audio);
    std::vector<std::string> names = game::SoundLibrary::EffectNames();
    names.push_back(game::SoundLibrary::ClickName);
    for (const auto& name : names) {
        const AudioClip* clip = audio.FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.04f) << name;
        EXPECT_LT(clip->Length(), 2.0f) << name << ": effects stay short";
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) { return std::isfinite(s); }))
            << name;
        EXPECT_LE(Peak(*clip), 1.0f) << name;
        EXPECT_GT(Peak(*clip), 0.3f) << name << " is nearly silent";
    }
    for (const auto& name : game::SoundLibrary::MusicNames()) {
        const AudioClip* clip = audio.FindClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 8.0f) << name;
        EXPECT_LE(Peak(*clip), 1.0f) << name;
        // A loop that jumps at its seam clicks every time round.
        float seam = std::abs(clip->samples.back() - clip->samples.front());
        EXPECT_LT(seam, 0.15f) << name;
    }
    // The names used verbatim, odd spellings and the hyphen included.
    for (const char* name : {"coins-drop", "Punch1", "ocean", "BLOOMSDATACTIVATION", "WOOSHFAST", "long_egg"})
        EXPECT_NE(audio.FindClip(name), nullptr) << name;
}

TEST(SoundLibrary, ClipsAreDistinctAndTheSameEveryRun) {
    auto first = game::SoundLibrary::MakeAll();
    auto second = game::SoundLibrary::MakeAll();
    ASSERT_EQ(first.size(), second.size());
    std::set<std::vector<float>> seen;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].samples, second[i].samples) << first[i].name;
        EXPECT_TRUE(seen.insert(first[i].samples).second) << first[i].name << " sounds like another clip";
    }
}

// The window's start makes the clips on a worker thread: every name ends with
// the very samples a headless run makes first.
TEST(SoundLibrary, ClipsMadeInTheBackgroundAreTheClipsMadeAtOnce) {
    Audio audio;
    game::SoundLibrary::AddAllInBackground(audio);
    audio.WaitForClips();
    for (const AudioClip& made : game::SoundLibrary::MakeAll()) {
        const AudioClip* clip = audio.FindClip(made.name);
        ASSERT_NE(clip, nullptr) << made.name;
        ASSERT_TRUE(clip->Ready()) << made.name;
        EXPECT_EQ(clip->sampleRate, made.sampleRate) << made.name;
        EXPECT_EQ(clip->samples, made.samples) << made.name;
    }
}

TEST(Synth, EnvelopeShapes) {
    Synth::Envelope e{0.1f, 0.2f, 0.5f, 0.1f};
    struct Case {
        float t, duration, level, tolerance;
    } cases[] = {
        {-0.01f, 1.0f, 0.0f, 0.0f},  // before the note
        {0.05f, 1.0f, 0.5f, 1e-4f},   // half way up the attack
        {0.1f, 1.0f, 1.0f, 1e-4f},    // the top
        {0.9f, 1.0f, 0.5f, 0.01f},    // settled on the sustain
        {1.05f, 1.0f, 0.25f, 0.01f},  // half way through the release
        {1.2f, 1.0f, 0.0f, 0.0f},     // gone
    };
    for (const auto& c : cases) EXPECT_NEAR(e.At(c.t, c.duration), c.level, c.tolerance) << "t=" << c.t;
}

TEST(Synth, TonePitchAndLoopWrap) {
    // 440 Hz for a second crosses zero upwards about 440 times.
    Synth s(1.0f, 22050);
    s.Tone(0.0f, 1.0f, 440.0f, 1.0f, Synth::Wave::Sine, Synth::Soft(0.0f, 0.0f));
    AudioClip clip = s.Finish("a");
    int rising = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i) rising += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    EXPECT_NEAR(rising, 440, 2);
    EXPECT_FLOAT_EQ(Synth::Midi(69), 440.0f);
    EXPECT_NEAR(Synth::Midi(81), 880.0f, 1e-3f);

    // In a loop, a note running past the end carries on at the start.
    Synth looped(1.0f, 1000, 1, true);
    looped.Tone(0.9f, 0.3f, 50.0f, 1.0f, Synth::Wave::Square, Synth::Soft(0.0f, 0.0f));
    AudioClip loopClip = looped.Finish("loop");
    EXPECT_NE(loopClip.samples[100], 0.0f);
    EXPECT_EQ(loopClip.samples[500], 0.0f);
}

}  // namespace
