#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace platform {
class Scene;
class Node;
namespace ui {
class Text;
}
}  // namespace platform

namespace game {

// A small banner over the HUD that tells the player when his progress is not being
// kept: saving started to fail (once a run of failures, not once a coin), or a save
// file could not be used and that part of his progress starts afresh. The game goes
// on either way; the banner goes after a few seconds.
class SaveNotice : public platform::Behaviour {
public:
    static constexpr float ShowTime = 6.0f;  // seconds on screen
    static inline const std::string TextCannotSave = "Progress cannot be saved. Check the free space of the disk.";
    static inline const std::string TextSetAside = "A save file could not be read; that part of the progress starts afresh.";

    platform::Node* banner = nullptr;
    platform::ui::Text* label = nullptr;

    static SaveNotice& Create(platform::Scene& scene, platform::Node* parent);

    bool Showing() const;
    const std::string& Message() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
    void Update(float dt) override;

private:
    void Show(const std::string& text);

    int seenFailureRuns = 0;
    size_t seenSetAside = 0;
    float timeLeft = 0.0f;  // seconds
};

}  // namespace game
