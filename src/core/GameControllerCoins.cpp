// The coin flow of GameController: coins bursting from beaten monsters (and boxes,
// and gates opened by video) that fly to the hero, and the hero's coins streaming
// into a gate's marker.
#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "core/CoinFly.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PointCoint.h"
#include "core/PoolManager.h"
#include "data/GateData.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Node.h"
#include "player/PlayerController.h"
#include "world/Gate.h"
#include "world/MapController.h"

namespace game {

using platform::Vector3;

namespace {

constexpr int BurstSteps = 10;   // a burst of 10 or more: 2 × 10 coins of count / 10
constexpr int GateSteps = 20;    // a price of 20 or more is paid in 20 equal coins

platform::Pool* CoinPool() { return PoolManager::ins != nullptr ? PoolManager::ins->poolCoin : nullptr; }

}  // namespace

platform::Node* GameController::SpawnPointCoint(Vector3 posSpawn) {
    if (PoolManager::ins == nullptr || PoolManager::ins->poolPointCoin == nullptr) return nullptr;
    return PoolManager::ins->poolPointCoin->Spawn(pointCointPrefab, posSpawn, platform::Quaternion::Euler(90, 0, 0));
}

// --- coins to the hero ---------------------------------------------------------------

void GameController::EnemyFallCoin(int count, Vector3 posSpawn, std::function<void(int)> moveComplete) {
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(NameSound::coinSpawn);
    const int q = count / BurstSteps;
    const int r = count % BurstSteps;
    if (count >= BurstSteps) StartRoutine(IeDropCoin(BurstSteps, q, posSpawn, moveComplete));
    // The ones left over drop as fewer coins of 1: 2 → 1, 5 → 3, 9 → 6 steps.
    if (r >= 2) StartRoutine(IeDropCoin(r * 70 / 100, 1, posSpawn, moveComplete));
}

platform::Routine GameController::IeDropCoin(int steps, int value, Vector3 posSpawn,
                                             std::function<void(int)> moveComplete) {
    for (int i = 0; i < 2 * steps; ++i) {
        platform::Pool* pool = CoinPool();
        if (pool == nullptr || player == nullptr) co_return;
        const float yaw = static_cast<float>(GetRandom().Range(0, 360));
        platform::Node* node = pool->Spawn(coinPrefab, posSpawn, platform::Quaternion::Euler(0, yaw, 0));
        if (auto* coin = node != nullptr ? node->GetComponent<CoinFly>() : nullptr) {
            coin->valueCoin = value;
            coin->targetMove = player->main;
            coin->completeMove = nullptr;
            coin->completeMoveValue = moveComplete;
            coin->canMove = false;
            coin->canRotate = false;
            coin->MonsterFall(posSpawn);
        }
        co_await platform::NextFrame();
    }
}

// --- coins into a gate -------------------------------------------------------------------

void GameController::PlayerFallCoin(PointCoint* pointCoint, platform::Node* target,
                                    std::function<void(int)> coinCompleteMove) {
    pFallCoin = StartRoutine(IePlayerFallCoin(pointCoint, target, std::move(coinCompleteMove)));
}

void GameController::PlayerStopFallCoin() {
    if (pFallCoin) StopRoutine(pFallCoin);
}

platform::Routine GameController::IePlayerFallCoin(PointCoint* pointCoint, platform::Node* target,
                                                   std::function<void(int)> coinCompleteMove) {
    GameManager* gm = GameManager::ins;
    if (gm == nullptr || pointCoint == nullptr) co_return;
    const int need = pointCoint->CoinNeed();
    const int steps = need >= GateSteps ? GateSteps : need;
    const int value = need >= GateSteps ? need / GateSteps : 1;
    const int rest = need >= GateSteps ? need % GateSteps : 0;
    for (int i = 0; i < steps; ++i) {
        if (!gm->EnoughCoin(value)) {
            // What is left goes as one last coin, and the gate waits for more.
            if (gm->Coin() > 0) CoinToGate(pointCoint, target, gm->Coin(), coinCompleteMove);
            co_return;
        }
        CoinToGate(pointCoint, target, value, coinCompleteMove);
        co_await platform::NextFrame();
    }
    if (rest <= 0) co_return;
    if (gm->EnoughCoin(rest)) {
        CoinToGate(pointCoint, target, rest, coinCompleteMove);
    } else if (gm->Coin() > 0) {
        CoinToGate(pointCoint, target, gm->Coin(), coinCompleteMove);
    }
}

void GameController::CoinToGate(PointCoint* pointCoint, platform::Node* target, int valueCoin,
                                const std::function<void(int)>& coinCompleteMove) {
    platform::Pool* pool = CoinPool();
    if (pool == nullptr || player == nullptr || player->main == nullptr) return;
    const Vector3 from = player->main->Position();
    platform::Node* node = pool->Spawn(coinPrefab, from, {});
    if (auto* coin = node != nullptr ? node->GetComponent<CoinFly>() : nullptr) {
        coin->valueCoin = valueCoin;
        coin->completeMove = nullptr;
        coin->completeMoveValue = coinCompleteMove;
        coin->targetMove = target;
        coin->PlayerFall(from);
    }
    // The gate's share is booked as the coin leaves; the marker fills as it lands.
    if (Gate* gate = pointCoint->gatePoint.Get(); gate != nullptr && gate->gateData != nullptr) {
        gate->gateData->coinCurrent += valueCoin;
    }
    if (GameManager::ins != nullptr) GameManager::ins->AddCoin(-valueCoin);
    // The gate's share is saved with the balance it came from: a restart between two
    // visits finds both where they were.
    if (mapController != nullptr) mapController->SaveData();
}

}  // namespace game
