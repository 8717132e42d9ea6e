// The settings panel of the play screen and the test tools, inside the real game:
// the switches persist and silence the audio, the panel slides in and out, the
// test tools exist only in a development run and the wipe asks twice.
#include "e2e/GameFixture.h"

#include "audio/AudioManager.h"
#include "core/KeyPre.h"
#include "data/PathSave.h"
#include "platform/files/Files.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "ui/Hack.h"
#include "ui/Setting.h"
#include "ui/UIManager.h"

namespace {

using platform::ui::FindWidget;
using platform::ui::PressResult;

// Drives the settings panel by pressing widgets by name and letting game time pass, then reads the
// outcome from the panel, the audio sources, the stored prefs and the save files. A test calls
// Start first, because the helpers look everything up in the running game; a second Start begins a
// new run over the same data folder, which is how persistence is checked. OpenPanel comes before a
// press on a switch or a tool, as a closed panel takes no taps.
class SettingTest : public testsupport::GameFixture {
protected:
    // Looked up at each call and not kept, so it stays right after a second Start replaces the
    // game. The result is dereferenced unchecked and needs a started game.
    game::Setting& Panel() const { return *game->GetScene().FindObjectOfType<game::Setting>(true); }
    PressResult Press(const char* name) { return platform::ui::PressWidget(game->GetScene(), name); }

    // The label each switch shows: music, sound, vibration.
    std::vector<std::string> Switches() const {
        std::vector<std::string> shown;
        for (platform::ui::Image* image : {Panel().musicImg, Panel().soundImg, Panel().vibraImg}) {
            // The label has to be the first child of the switch's image and carry a Text; a child
            // put in front of it would break this read.
            shown.push_back(image->GetNode().Children().front()->GetComponent<platform::ui::Text>()->text);
        }
        return shown;
    }

    // An effect can sound from the click source, a pooled voice or one of the play-once sources,
    // so all three are asked. The background source is left out, which lets a test demand silent
    // effects while music plays.
    bool EffectPlaying() const {
        auto& audio = *game::AudioManager::instance;
        if (audio.sourceClick->IsPlaying() || audio.PooledVoicesInUse() > 0) return true;
        for (auto* source : audio.audioSourceOncePlay) {
            if (source->IsPlaying()) return true;
        }
        return false;
    }

    // The wait outlasts the slide, so the switches can be pressed on return. A failed ASSERT here
    // leaves only this helper: the failure is recorded, but the calling test goes on.
    void OpenPanel() {
        ASSERT_EQ(Press("BtnSetting"), PressResult::Pressed);
        Seconds(0.4f);
        ASSERT_TRUE(Panel().isShow);
    }
};

TEST_F(SettingTest, ThePanelSlidesDownAndUpAndASecondPressDuringASlideIsIgnored) {
    Start();
    EXPECT_EQ(Switches(), (std::vector<std::string>{"ON", "ON", "ON"})) << "a first start has every switch on";
    EXPECT_FALSE(Panel().isShow);
    EXPECT_FLOAT_EQ(Panel().groupSetting->AnchoredPosition().y, game::Setting::HiddenOffset);
    EXPECT_EQ(Press("BtnMusic"), PressResult::NotPressable) << "a closed panel takes no taps";

    ASSERT_EQ(Press("BtnSetting"), PressResult::Pressed);
    EXPECT_TRUE(Panel().blackPanel->ActiveSelf());
    Frames(6);
    EXPECT_EQ(Press("BtnSetting"), PressResult::NotPressable) << "mid-slide";
    // Enough to finish the slide begun above. Offset 0 and full alpha at its end show that the
    // refused press did not turn the panel round.
    Seconds(0.3f);
    EXPECT_TRUE(Panel().isShow);
    EXPECT_FLOAT_EQ(Panel().groupSetting->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(Panel().cvGroup->alpha, 1.0f);

    ASSERT_EQ(Press("BtnSetting"), PressResult::Pressed);
    Seconds(0.4f);
    EXPECT_FALSE(Panel().isShow);
    EXPECT_FLOAT_EQ(Panel().groupSetting->AnchoredPosition().y, game::Setting::HiddenOffset);
    EXPECT_FLOAT_EQ(Panel().cvGroup->alpha, 0.0f);
    EXPECT_FALSE(Panel().blackPanel->ActiveSelf());

    // The play screen coming back closes an open panel.
    OpenPanel();
    // Another screen is shown first so that GamePlay really comes back. No time passes before the
    // checks, so the panel has to close at once and not by sliding.
    game::UIManager::ins->ShowUI(game::MenuUI::Revive);
    game::UIManager::ins->ShowUI(game::MenuUI::GamePlay);
    EXPECT_FALSE(Panel().isShow);
    EXPECT_FALSE(Panel().blackPanel->ActiveSelf());
}

TEST_F(SettingTest, SwitchesSilenceWhatTheyNameAndSurviveARestart) {
    Start();
    auto& audio = *game::AudioManager::instance;
    OpenPanel();
    // Without this wait EffectPlaying would still hear the click of opening the panel, and the
    // check after BtnSound would fail for the wrong reason.
    Seconds(1.0f);  // the click has finished

    ASSERT_EQ(Press("BtnSound"), PressResult::Pressed);
    EXPECT_FALSE(EffectPlaying()) << "no click for the sound switch";
    Gm().AddCoin(5);  // plays coinSpawn
    audio.PlayOther("Levelup");
    audio.Click();
    EXPECT_FALSE(EffectPlaying()) << "no effect plays with sound off";

    // Music off while the map screen plays the ocean over the map's own music.
    audio.PlayBackGround("ocean");
    ASSERT_TRUE(audio.sourceBackGround->IsPlaying());
    // Both sources must be heard before the press, or the two silence checks after it would pass
    // even if the switch did nothing.
    ASSERT_TRUE(Map().musicBg != nullptr && Map().musicBg->IsPlaying());
    ASSERT_EQ(Press("BtnMusic"), PressResult::Pressed);
    EXPECT_FALSE(audio.sourceBackGround->IsPlaying());
    EXPECT_FALSE(Map().musicBg->IsPlaying());
    audio.PlayBackGround("ocean");
    EXPECT_FALSE(audio.sourceBackGround->IsPlaying()) << "music requests stay silent";

    // Taken before the press, so neither the switch itself nor the request after it may add a
    // vibration.
    const int vibrations = game->GetAudio().VibrationCount();
    ASSERT_EQ(Press("BtnVibra"), PressResult::Pressed);
    audio.Vibration();
    EXPECT_EQ(game->GetAudio().VibrationCount(), vibrations);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"OFF", "OFF", "OFF"}));

    // Music back on starts nothing by itself; the next request plays.
    ASSERT_EQ(Press("BtnMusic"), PressResult::Pressed);
    EXPECT_FALSE(audio.sourceBackGround->IsPlaying());
    EXPECT_FALSE(Map().musicBg->IsPlaying());
    audio.PlayBackGround("ocean");
    EXPECT_TRUE(audio.sourceBackGround->IsPlaying());
    // Switched off again so that the next run starts from three stored OFF values.
    ASSERT_EQ(Press("BtnMusic"), PressResult::Pressed);

    Start();  // the same data folder, a new run
    EXPECT_EQ(Switches(), (std::vector<std::string>{"OFF", "OFF", "OFF"}));
    EXPECT_FALSE(Map().musicBg->IsPlaying()) << "the map starts silent with music off";
    Gm().AddCoin(5);
    EXPECT_FALSE(EffectPlaying());
    OpenPanel();
    ASSERT_EQ(Press("BtnSound"), PressResult::Pressed);
    // The default of -1 tells a missing key from a stored one: 1 can only come from a written
    // value.
    EXPECT_EQ(platform::Prefs::GetInt(game::KeyPre::Sound, -1), 1);
    EXPECT_EQ(Switches(), (std::vector<std::string>{"OFF", "ON", "OFF"}));
}

TEST_F(SettingTest, TheTestToolsExistOnlyInADevelopmentRun) {
    const char* tools[] = {"BtnAddTien", "BtnAddKey", "Hack", "BtnAddCoin", "BtnUnlockAllPet", "BtnResetData"};
    Start();
    OpenPanel();
    for (const char* name : tools) EXPECT_EQ(FindWidget(game->GetScene(), name), nullptr) << name;
    EXPECT_EQ(game->GetScene().FindObjectOfType<game::Hack>(true), nullptr);
    // A widget that every run has. Finding it shows that the search works here, so the nulls above
    // mean that the tools are absent.
    EXPECT_NE(FindWidget(game->GetScene(), "BtnPrivacy"), nullptr);

    game::GameOptions dev;
    dev.dev = true;
    Start(dev);
    OpenPanel();
    for (const char* name : tools) EXPECT_NE(FindWidget(game->GetScene(), name), nullptr) << name;
    const int coins = Gm().Coin();
    ASSERT_EQ(Press("BtnAddTien"), PressResult::Pressed);
    ASSERT_EQ(Press("BtnAddCoin"), PressResult::Pressed);
    // Two presses give 20000 together; the wipe test below sees 10000 after BtnAddTien alone, so
    // each button adds 10000.
    EXPECT_EQ(Gm().Coin(), coins + 20000);
    ASSERT_EQ(Press("BtnAddKey"), PressResult::Pressed);
    EXPECT_EQ(Gm().Coin(), coins + 20000) << "the key button does nothing";
    ASSERT_EQ(Press("BtnUnlockAllPet"), PressResult::Pressed);
    for (const auto& m : Gm().monsterDatas) EXPECT_TRUE(m.haveOwned) << m.idMonster;
}

TEST_F(SettingTest, WipingAllProgressWaitsForASecondPressAndLeavesAFirstStart) {
    game::GameOptions dev;
    dev.dev = true;
    Start(dev);
    OpenPanel();
    ASSERT_EQ(Press("BtnAddTien"), PressResult::Pressed);
    // These steps change things that firstStart reads later: the second squad place, monster 3,
    // the second map and the sound key. Left untouched, they would look like a first start without
    // any wipe.
    Gm().ReplaceSquad(1, 3);
    Gm().UnlockMonster(Gm().monsterDatas[3].owenByMap, 3);
    Gm().mapData[1].locationCanGo = true;
    // The flag above is set straight on the data, which changes memory only, so it is saved by
    // hand.
    Gm().mapData[1].Save();
    ASSERT_EQ(Press("BtnSound"), PressResult::Pressed);
    ASSERT_TRUE(platform::Files::Exists(game::PathSave::InfoPlayer()));

    ASSERT_EQ(Press("BtnResetData"), PressResult::Pressed);
    EXPECT_EQ(Gm().Coin(), 10000) << "one press wipes nothing";
    EXPECT_TRUE(platform::Files::Exists(game::PathSave::InfoPlayer()));
    // Half a second past the limit, so the first press no longer counts towards a confirmation.
    Seconds(game::Hack::ConfirmTime + 0.5f);
    ASSERT_EQ(Press("BtnResetData"), PressResult::Pressed);
    EXPECT_EQ(Gm().Coin(), 10000) << "a second press too late only asks again";

    // The late press opened a new waiting time and this one follows at once, so it is the one that
    // confirms.
    ASSERT_EQ(Press("BtnResetData"), PressResult::Pressed);
    // Looked at before the game runs on, so that files written by the new start cannot be mistaken
    // for ones the wipe left.
    for (const std::string& path : {game::PathSave::InfoPlayer(), game::PathSave::Squad(), game::PathSave::Monster(),
                                    game::PathSave::Collection()}) {
        EXPECT_FALSE(platform::Files::Exists(path)) << path;
    }
    ASSERT_TRUE(RunUntil([this] { return HeroFree(); }, 600)) << "the game starts over";
    // Run twice: in the same run it catches progress left in memory, after the restart progress
    // left on disk. An idPet of -1 is an open but empty place, so two open slots go with a single
    // pet in the world.
    auto firstStart = [this](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Gm().Coin(), 0);
        EXPECT_EQ(Gm().mapChoice, 1);
        EXPECT_EQ(Map().mapIndex, 0);
        EXPECT_EQ(Gm().squadPetUse[0].idPet, 0);
        EXPECT_EQ(Gm().squadPetUse[1].idPet, -1);
        EXPECT_EQ(Gm().TotalSlotSquadUnlock(), 2);
        EXPECT_FALSE(Gm().monsterDatas[3].haveOwned);
        EXPECT_FALSE(Gm().mapData[1].locationCanGo);
        EXPECT_FALSE(platform::Prefs::HasKey(game::KeyPre::Sound));
        EXPECT_NE(game::TutorialController::ins->battle.state, game::TutorialNode::State::End);
        EXPECT_EQ(Switches(), (std::vector<std::string>{"ON", "ON", "ON"}));
        EXPECT_EQ(Pets().size(), 1u);
    };
    firstStart("in the same run");
    EXPECT_FALSE(Panel().isShow);
    Start(dev);
    firstStart("after a restart");
}

}  // namespace
