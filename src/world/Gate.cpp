/*
 * Takes a gate from being shown to opening its land. ActiveGate binds the record in the owning
 * land's row and puts up a coin marker, and the trigger shows and hides the choice panel. Paying
 * feeds coins to the marker through callbacks until its completion calls OpenGateLand; a rewarded
 * video hands back the fed coins and then calls the same method. Markers come from a shared pool,
 * so gate and marker point at each other, and both links are checked before a landing coin counts.
 */
#include "world/Gate.h"

#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/PointCoint.h"
#include "core/PoolManager.h"
#include "core/Tags.h"
#include "data/MapData.h"
#include "platform/log/Log.h"
#include "platform/pool/Pool.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <algorithm>

namespace game {

namespace ui = platform::ui;
using platform::Color;

namespace {

// At most this many coins fly back from a gate opened by video.
constexpr int VideoCoinFall = 12;

void PanelButton(platform::Node& parent, const char* name, const char* text, Color color, float x,
                 std::function<void()> onClick) {
    platform::Node* node = parent.CreateChild(name);
    auto& rect = node->AddComponent<ui::RectTransform>();
    rect.sizeDelta = {200, 110};
    rect.SetAnchoredPosition({x, 0});
    auto& image = node->AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = 28;
    image.outlineWidth = 4;
    image.outlineColor = Color::Rgb(0x000000, 0.4f);
    node->AddComponent<ui::Button>().onClick = std::move(onClick);
    platform::Node* label = node->CreateChild("Label");
    label->AddComponent<ui::RectTransform>().Stretch(6, 6, 6, 6);
    auto& t = label->AddComponent<ui::Text>(text);
    t.fontSize = 34;
    t.bold = true;
    t.outlineWidth = 2;
}

}  // namespace

void Gate::BuildPanel(platform::Node& panel, Gate& gate) {
    auto& canvas = panel.AddComponent<ui::Canvas>(ui::CanvasMode::World);
    // The two buttons below are 200 wide with centres at -110 and 110, which leaves a gap of 20
    // between them.
    canvas.size = {440, 130};
    canvas.pivot = {0.5f, 0.5f};
    canvas.receivesPointers = true;
    // The click handlers keep this bare pointer, so the gate has to live as long as the panel's
    // buttons can be pressed.
    Gate* g = &gate;
    PanelButton(panel, "BtnPayCoin", "Pay coins", Color::Rgb(0xe0a526), -110, [g] { g->NotWatch(); });
    PanelButton(panel, "BtnWatchVideo", "Open (video)", Color::Rgb(0x9b4dd9), 110, [g] { g->Watch(); });
}

void Gate::ActiveGate(bool value) {
    GetNode().SetActive(value);
    if (!value || landOwen == nullptr) return;
    TileMapData* tile = landOwen->Tile();
    // An index outside the row's gates leaves gateData as it was; while that is null,
    // SpawnPointCoin puts up no marker.
    if (tile != nullptr && indexGate >= 0 && static_cast<size_t>(indexGate) < tile->gateDatas.size()) {
        gateData = &tile->gateDatas[static_cast<size_t>(indexGate)];
    }
    SpawnPointCoin();
}

void Gate::SpawnPointCoin() {
    GameController* gc = GameController::ins;
    if (gc == nullptr || pointCanvas == nullptr || gateData == nullptr) return;
    // A gate shown again (its land started twice) keeps its one marker.
    if (pointCoint != nullptr && PoolManager::ins != nullptr && PoolManager::ins->poolPointCoin != nullptr &&
        PoolManager::ins->poolPointCoin->IsSpawned(&pointCoint->GetNode()) && pointCoint->gatePoint == this) {
        pointCoint->OnSpawn();
        return;
    }
    // Also reached when the old marker has gone back to the pool or now serves another gate. If no
    // marker comes, pointCoint stays null and TriggerGate does nothing.
    platform::Node* node = gc->SpawnPointCoint(pointCanvas->Position());
    pointCoint = node != nullptr ? node->GetComponent<PointCoint>() : nullptr;
    if (pointCoint == nullptr) return;
    pointCoint->gatePoint = this;
    pointCoint->OnSpawn();
}

void Gate::OnTriggerEnter(platform::Node& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (canvas != nullptr) canvas->SetActive(true);
}

void Gate::OnTriggerExit(platform::Node& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (canvas != nullptr) canvas->SetActive(false);
    if (GameController::ins != nullptr) GameController::ins->PlayerStopFallCoin();
}

void Gate::NotWatch() {
    // The call is virtual, so a Gatetutorial also ends its tutorial step from here.
    TriggerGate();
    if (canvas != nullptr) canvas->SetActive(false);
}

void Gate::TriggerGate() {
    GameController* gc = GameController::ins;
    if (gc == nullptr || pointCoint == nullptr) return;
    PointCoint* marker = pointCoint;
    Gate* self = this;
    // Both pointers are captured when the payment starts, because pointCoint may be null or
    // another marker by the time a coin lands.
    gc->PlayerFallCoin(marker, pointCanvas, [self, marker](int value) {
        // A coin still in flight when its marker went back to the pool (the gate
        // opened, or the map changed) must not fill another gate's marker.
        if (marker->gatePoint != self || self->pointCoint != marker) return;
        marker->Fill(value, [self] { self->OpenGateLand(); });
    });
}

void Gate::OpenGateLand() {
    if (pointCoint != nullptr) {
        // The link is cut before the marker returns to the pool, so a marker taken from there no
        // longer names this gate.
        pointCoint->gatePoint = nullptr;
        if (PoolManager::ins != nullptr && PoolManager::ins->poolPointCoin != nullptr) {
            PoolManager::ins->poolPointCoin->Despawn(&pointCoint->GetNode());
        }
        pointCoint = nullptr;
    }
    if (canvas != nullptr) canvas->SetActive(false);
    GetNode().SetActive(false);
    if (landOpen != nullptr) {
        // Set before SaveData so that the file records the opening, and before the handlers so
        // that they find the land already open.
        if (TileMapData* tile = landOpen->Tile()) tile->isOpen = true;
    }
    if (landOwen != nullptr && landOwen->mapParrent != nullptr) landOwen->mapParrent->SaveData();
    // The loop walks a copy, so a handler may add to or clear OnTriggerGate without breaking it.
    auto handlers = OnTriggerGate;
    for (auto& handler : handlers) handler();
}

void Gate::Watch() {
    Gate* self = this;
    ads.Rewarded([self](bool rewarded) { self->OnWatchRewarded(rewarded); });
}

void Gate::OnWatchRewarded(bool rewarded) {
    // The video ends some time after the click. If the gate was paid or hidden meanwhile, the
    // reward is dropped, and the coins are not handed back for a gate already open.
    if (!rewarded || gateData == nullptr || !GetNode().ActiveInHierarchy()) return;
    GameController* gc = GameController::ins;
    const int fed = gateData->coinCurrent;
    // With 30 coins fed, 12 fly and 30 are booked; with 5 fed, 5 fly and 5 are booked.
    const int n = std::min(fed, VideoCoinFall);
    platform::Log::Info("{}", n);
    // What was fed comes back on top of what the hero holds: opening by video never
    // costs him the coins he walked up with. It is booked at once, so it is saved
    // with the opening; the falling coins only show it.
    if (GameManager::ins != nullptr && fed > 0) GameManager::ins->AddCoin(fed);
    // Has to come before OpenGateLand, which clears pointCoint and with it the place the coins fly
    // from.
    if (gc != nullptr && pointCoint != nullptr) {
        gc->EnemyFallCoin(n, pointCoint->GetNode().Position(), [gc](int) { gc->CoinExploEffect(); });
    }
    OpenGateLand();
    if (TutorialController* tutorial = TutorialController::ins) {
        tutorial->healling.End();
        tutorial->unlockNew.End();
    }
}

}  // namespace game
