/*
 * Checks the game's audio manager against a real audio object, in a small scene stepped by hand.
 * The fixture first prepares a fresh data folder, the clips and the effects pool, then adds the
 * manager and runs one frame. The tests call the manager and read the state of its voices: a few
 * fixed ones for effects, pooled ones when those are taken, and one each for clicks and music. The
 * sound, music and vibration switches are read from the stored preferences, so a test sets them
 * there and not on the manager.
 */
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "core/KeyPre.h"
#include "core/PoolManager.h"
#include "platform/SceneTestSupport.h"
#include "platform/audio/Audio.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/pool/Pool.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using game::AudioManager;
using game::KeyPre;
using game::NameSound;

// A game scene's audio: every sound name as a clip of its own length, the click,
// the music, and the effects pool.
class AudioManagerTest : public ::testing::Test {
protected:
    // Samples per second of the made-up clips; a low rate keeps them small, 500 samples for half a
    // second.
    static constexpr int Rate = 1000;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the running test and emptied first, so that switches stored by another test
        // or an earlier run cannot mute this one.
        dataDir = std::filesystem::temp_directory_path() / (std::string("tamerlands-audio-") + info->name());
        std::filesystem::remove_all(dataDir);
        platform::Files::SetDataFolder(dataDir.string());
        platform::Prefs::Open(dataDir.string() + "/prefs.json");
        for (const auto& name : NameSound::All()) Clip(name, 0.5f);
        Clip(AudioManager::ClickClip, 0.1f);
        scene.SetFacility(&audio);
        scene.CreateNode("PoolManager")->AddComponent<game::PoolManager>();
        manager = &scene.CreateNode("AudioManager")->AddComponent<AudioManager>();
        // Lets the scene run once with the pool and the manager in it before the test body uses
        // them.
        Frame();
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // Each sample has the same value, as the tests look only at whether and how long a voice
    // plays.
    void Clip(const std::string& name, float seconds) {
        audio.AddClip({name, Rate, std::vector<float>(static_cast<size_t>(seconds * Rate), 0.2f)});
    }
    // The scene and the audio are stepped separately and must move by the same time, or the
    // manager's waits would drift from the clips' lengths.
    void Frame() {
        testsupport::Frame(scene, 1.0f / 60.0f);
        audio.Update(1.0f / 60.0f);
    }
    void Seconds(float s) {
        // Rounds to the nearest frame; plain truncation could lose one when the product falls just
        // below a whole number. 0.25 s gives 15 frames.
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) Frame();
    }
    // Counts the fixed voices only; borrowed ones are reported by PooledVoicesInUse().
    int FixedPlaying() const {
        int n = 0;
        for (auto* source : manager->audioSourceOncePlay) n += source->IsPlaying() ? 1 : 0;
        return n;
    }

    std::filesystem::path dataDir;
    // Declared before the scene, which is given its address: members are destroyed in reverse
    // order, so the audio outlives the scene.
    platform::Audio audio;
    platform::Scene scene{1};
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EveryNameHasItsClipAndTheNamesAreTheGamesOwn) {
    std::set<std::string> names;
    for (const auto& sound : manager->sounds) names.insert(sound.name);
    // A set drops repeats, so a name listed twice in place of another would make the count too
    // small.
    EXPECT_EQ(names.size(), NameSound::All().size());
    EXPECT_EQ(NameSound::coins_drop, "coins-drop");
    EXPECT_EQ(manager->soundsBackGround.size(), 1u);
    EXPECT_EQ(manager->soundsBackGround[0].name, "ocean");
    for (const auto& sound : manager->sounds) EXPECT_FLOAT_EQ(sound.volume, 1.0f);
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesEffectsAndClicks) {
    struct Case {
        bool set;
        int value;
        bool plays;
    };
    // The first case has no stored value at all, which has to count as switched on.
    for (const auto& c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " value " << c.value);
        // A voice still playing from the case before would be counted as this case's own.
        manager->StopAllSound();
        manager->sourceClick->Stop();
        if (c.set) platform::Prefs::SetInt(KeyPre::Sound, c.value);
        else platform::Prefs::DeleteKey(KeyPre::Sound);
        manager->PlayOther(NameSound::Gotcha);
        manager->Click();
        EXPECT_EQ(FixedPlaying(), c.plays ? 1 : 0);
        EXPECT_EQ(manager->sourceClick->IsPlaying(), c.plays);
    }
}

TEST_F(AudioManagerTest, AFourthEffectBorrowsAPooledVoiceForItsLength) {
    ASSERT_EQ(manager->audioSourceOncePlay.size(), 3u);
    // Three effects in the same frame take up the three fixed voices, so the next one has to
    // borrow.
    for (const auto* name : {&NameSound::Punch1, &NameSound::Punch2, &NameSound::Punch3}) manager->PlayOther(*name);
    EXPECT_EQ(FixedPlaying(), 3);
    EXPECT_EQ(manager->PooledVoicesInUse(), 0);
    manager->PlayOther(NameSound::Levelup);
    EXPECT_EQ(manager->PooledVoicesInUse(), 1);
    // The clip lasts 0.5 s: at 0.4 s the borrowed voice must still be out, at 0.6 s it must be
    // back.
    Seconds(0.4f);
    EXPECT_EQ(manager->PooledVoicesInUse(), 1);
    Seconds(0.2f);
    EXPECT_EQ(manager->PooledVoicesInUse(), 0) << "back in the pool after the clip's 0.5 s";
    EXPECT_EQ(FixedPlaying(), 0) << "the fixed voices ended too";
    manager->PlayOther(NameSound::Lose);
    EXPECT_EQ(manager->PooledVoicesInUse(), 0) << "a free fixed voice is used first";
}

TEST_F(AudioManagerTest, AMissingNameWarnsAndPlaysNothing) {
    // Has to exist before the calls whose warnings it is to catch.
    platform::LogCapture log;
    manager->PlayOther("Trumpet");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Not Found Trumpet"));
    manager->PlayBackGround("Polka");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Sound: Polka not found"));
    EXPECT_EQ(FixedPlaying(), 0);
    EXPECT_FALSE(manager->sourceBackGround->IsPlaying());
}

TEST_F(AudioManagerTest, StopOtherStopsTheFirstVoiceOfThatClip) {
    manager->PlayOther(NameSound::running);
    manager->PlayOther(NameSound::Dapxe);
    manager->StopOther(NameSound::running);
    // Voices are taken in list order, so the first sound sits in voice 0 and the second in voice
    // 1, which must play on.
    EXPECT_FALSE(manager->audioSourceOncePlay[0]->IsPlaying());
    EXPECT_TRUE(manager->audioSourceOncePlay[1]->IsPlaying());
}

TEST_F(AudioManagerTest, MusicIsNotRestartedWhilePlaying) {
    manager->PlayBackGround(NameSound::ocean);
    ASSERT_TRUE(manager->sourceBackGround->IsPlaying());
    EXPECT_TRUE(manager->sourceBackGround->loop);
    Seconds(0.25f);
    float at = manager->sourceBackGround->Time();
    EXPECT_GT(at, 0.2f);
    manager->PlayBackGround(NameSound::ocean);
    EXPECT_FLOAT_EQ(manager->sourceBackGround->Time(), at) << "the same track keeps running";
    manager->StopBackGround();
    manager->PlayBackGround(NameSound::ocean);
    EXPECT_TRUE(manager->sourceBackGround->IsPlaying());
    EXPECT_FLOAT_EQ(manager->sourceBackGround->Time(), 0.0f) << "after a stop it starts again";

    platform::Prefs::SetInt(KeyPre::Music, 0);
    // Music that is already playing would hide the result, so it is stopped before the switch is
    // tried.
    manager->StopBackGround();
    manager->PlayBackGround(NameSound::ocean);
    EXPECT_FALSE(manager->sourceBackGround->IsPlaying());
}

TEST_F(AudioManagerTest, PausedMusicResumesAfterTheJingle) {
    struct Case {
        bool win;
        float resumesAfter;
    };
    // Each resume is looked at 0.1 s before and 0.1 s after it is due: at 2.6 and 2.8 s for a win,
    // at 3.9 and 4.1 s for a loss.
    for (const auto& c : {Case{true, 2.7f}, Case{false, 4.0f}}) {
        SCOPED_TRACE(c.win ? "win" : "lose");
        manager->PlayBackGround(NameSound::ocean);
        manager->PauseBG(c.win);
        EXPECT_TRUE(manager->sourceBackGround->IsPaused());
        Seconds(c.resumesAfter - 0.1f);
        EXPECT_TRUE(manager->sourceBackGround->IsPaused());
        Seconds(0.2f);
        EXPECT_TRUE(manager->sourceBackGround->IsPlaying());
    }
    // ContinueBG during the wait resumes at once, and the pending resume is dropped.
    manager->PauseBG(false);
    Seconds(1.0f);
    manager->ContinueBG();
    EXPECT_TRUE(manager->sourceBackGround->IsPlaying());
    // Paused directly on the source, so that only a leftover resume could start it again. That one
    // was due 4 s after PauseBG; 1 s has passed and 3.5 s follow, which takes the test beyond it.
    manager->sourceBackGround->Pause();
    Seconds(3.5f);
    EXPECT_TRUE(manager->sourceBackGround->IsPaused()) << "the dropped resume does not come back";
}

TEST_F(AudioManagerTest, VibrationFollowsItsSwitch) {
    // No value is stored yet, so vibration counts as switched on.
    manager->Vibration();
    EXPECT_EQ(audio.VibrationCount(), 1);
    platform::Prefs::SetInt(KeyPre::Vibra, 0);
    manager->Vibration();
    EXPECT_EQ(audio.VibrationCount(), 1);
}

TEST_F(AudioManagerTest, ASecondManagerLeavesTheFirstInCharge) {
    auto* node = scene.CreateNode("AudioManager 2");
    node->AddComponent<AudioManager>();
    // The extra manager's node has to be gone after this one frame, with the first still
    // registered as the instance.
    Frame();
    EXPECT_EQ(AudioManager::instance, manager);
    EXPECT_EQ(scene.FindByName("AudioManager 2"), nullptr);
}

}  // namespace
