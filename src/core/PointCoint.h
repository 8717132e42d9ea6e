#pragma once

#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/BehaviourRef.h"

#include <functional>

namespace platform::ui {
class Image;
}

namespace game {

class CoinValue;
class Gate;

// The coin marker over a closed gate: its fill shows the paid share of the
// price and its label the coins still needed. Coins flying in from the hero fill
// it; when it is full the gate opens.
class PointCoint : public platform::Behaviour {
public:
    platform::ui::Image* fillCoin = nullptr;
    platform::BehaviourRef<Gate> gatePoint;  // the gate lives in the map scene
    int currentFill = 0;  // coins arrived
    CoinValue* coinValue = nullptr;

    // The marker template (GameController.pointCointPrefab).
    static platform::Template CreatePrefab();

    void OnSpawn();
    int CoinNeed() const;
    // A coin of `value` has arrived; `complete` runs once, when the price is reached.
    void Fill(int value, const std::function<void()>& complete);
    bool Open() const { return open; }

private:
    int Required() const;
    int Current() const;

    bool open = false;
};

}  // namespace game
