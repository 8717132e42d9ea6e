// Clips made on the audio's worker thread: known by name at once, silent until
// whole, and then heard from their first sample.
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<float> Ramp(size_t count) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = 0.001f * static_cast<float>(i + 1);
    return samples;
}

TEST(Audio, AClipStillBeingMadeIsPlayedSilentAtItsStartUntilItIsWhole) {
    Audio audio;
    std::promise<void> letGo;
    std::shared_future<void> gate = letGo.get_future().share();
    audio.AddClipMadeLater("ding", [gate] {
        gate.wait();
        return AudioClip("ding", 100, Ramp(50));
    });
    const AudioClip* clip = audio.FindClip("ding");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->Ready());
    EXPECT_EQ(clip->Length(), 0.0f);

    AudioSource* source = audio.CreateSource();
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "a play asked for before the clip is in is kept";
    std::vector<float> out(10, 1.0f);
    audio.Mix(out.data(), 10, 100);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
    audio.Update(0.2f);  // the headless clock does not move it on either
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_TRUE(source->IsPlaying());

    letGo.set_value();
    audio.WaitForClips();
    ASSERT_TRUE(clip->Ready());
    EXPECT_EQ(clip->sampleRate, 100);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    audio.Mix(out.data(), 10, 100);
    const std::vector<float> ramp = Ramp(10);
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], ramp[i]) << "sample " << i;
}

// The mixer runs on its own thread while the clips are being made: each pass over
// a source is either silence (not in yet) or the clip itself from where it
// stands, never a buffer part-way filled.
TEST(Audio, TheMixerNeverHearsAHalfMadeClip) {
    constexpr int Clips = 12;
    constexpr size_t Samples = 40000;
    Audio audio;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < Clips; ++i) {
        const std::string name = "clip" + std::to_string(i);
        audio.AddClipMadeLater(name, [name] { return AudioClip(name, 1000, std::vector<float>(Samples, 0.25f)); });
        AudioSource* source = audio.CreateSource();
        source->clip = audio.FindClip(name);
        source->loop = true;
        source->Play();
        sources.push_back(source);
    }
    std::vector<float> out(64);
    int heard = 0;
    for (int pass = 0; pass < 20000 && heard < Clips; ++pass) {
        heard = 0;
        for (AudioSource* source : sources) {
            std::fill(out.begin(), out.end(), 0.0f);
            source->MixInto(out.data(), static_cast<int>(out.size()), 1000, 1.0f);
            const bool silent = std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; });
            const bool whole = std::all_of(out.begin(), out.end(), [](float s) { return s == 0.25f; });
            ASSERT_TRUE(silent || whole) << source->clip->name << " mixed part-way";
            heard += whole ? 1 : 0;
        }
    }
    audio.WaitForClips();
    for (AudioSource* source : sources) EXPECT_TRUE(source->clip->Ready());
}

// A made clip given under a name whose making is still under way: the one given
// last wins, and nothing is written under the worker.
TEST(Audio, AClipReplacedWhileBeingMadeEndsAsTheNewest) {
    Audio audio;
    audio.AddClipMadeLater("tune", [] { return AudioClip("tune", 100, std::vector<float>(100000, 0.1f)); });
    audio.AddClip(AudioClip("tune", 200, std::vector<float>(20, 0.2f)));
    audio.WaitForClips();
    const AudioClip* clip = audio.FindClip("tune");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->Ready());
    EXPECT_EQ(clip->sampleRate, 200);
    EXPECT_EQ(clip->samples, std::vector<float>(20, 0.2f));
}

}  // namespace
