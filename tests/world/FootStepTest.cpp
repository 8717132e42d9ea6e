#include "e2e/GameFixture.h"

#include "audio/AudioManager.h"
#include "audio/NameSound.h"

#include <map>
#include <string>

namespace {

class FootSteps : public testsupport::GameFixture {
protected:
    // Which clips the effect voices start, counted frame by frame.
    std::map<std::string, int> PlayedWhile(platform::Vector2 axes, float seconds) {
        std::map<std::string, int> played;
        auto* audio = game::AudioManager::instance;
        std::vector<float> was;  // a voice still playing from before is not a new start
        for (auto* source : audio->audioSourceOncePlay) was.push_back(source->IsPlaying() ? source->Time() : 1e9f);
        game->GetInput().SetAxes(axes);
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            game->Frame(Step);
            for (size_t k = 0; k < audio->audioSourceOncePlay.size(); ++k) {
                auto* source = audio->audioSourceOncePlay[k];
                // A voice whose play position went back has started a clip again.
                if (source->IsPlaying() && source->clip != nullptr && source->Time() < was[k]) ++played[source->clip->name];
                was[k] = source->IsPlaying() ? source->Time() : 1e9f;
            }
        }
        game->GetInput().SetAxes({});
        return played;
    }
};

TEST_F(FootSteps, WalkingPlaysStepsAndRidingTheWheel) {
    Start();
    auto standing = PlayedWhile({0, 0}, 1.0f);
    EXPECT_EQ(standing[game::NameSound::running], 0);

    auto walking = PlayedWhile({0, -1}, 1.2f);
    EXPECT_GE(walking[game::NameSound::running], 2) << "two steps a stride";
    EXPECT_EQ(walking[game::NameSound::Dapxe], 0);

    Hero().Dapxe();
    auto riding = PlayedWhile({-1, 0}, 1.2f);
    EXPECT_GE(riding[game::NameSound::Dapxe], 1);
    EXPECT_EQ(riding[game::NameSound::running], 0);
}

}  // namespace
