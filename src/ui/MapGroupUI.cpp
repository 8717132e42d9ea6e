/*
 * Runs one map's panel: it lists the species boxes, shows where the hero is or may go, and starts
 * the journey when the map is selected. Init and OnShow hand the same box, species and record
 * lists to BoxMonsterMap, first to make the boxes and later to show them. SetPoint decides which
 * mark is visible, and Update moves the arrow only while that mark is active.
 */
#include "ui/MapGroupUI.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerController.h"
#include "ui/BoxMonsterMap.h"
#include "ui/UILoadScene.h"
#include "ui/UIManager.h"

#include <cmath>

namespace game {

void MapGroupUI::Init() {
    // Rows of boxes from the container's top left corner.
    const int perRow = boxesPerRow;
    const platform::Vector2 step = boxStep;
    BoxMonsterMap::Refill(
        GetScene(), boxPetPrefab, parent != nullptr ? parent : &GetNode(), groupMap,
        [perRow, step](int i) {
            // A perRow of zero or less would break the division, so it puts all boxes in a single
            // row instead. With 4 per row and a step of 130, box 6 is row 1, column 2, at (260,
            // -130).
            const int row = perRow > 0 ? i / perRow : 0;
            const int column = perRow > 0 ? i % perRow : i;
            return platform::Vector2{static_cast<float>(column) * step.x, -static_cast<float>(row) * step.y};
        },
        allMonsterInMaps, dataMonster, dataCollection);
}

void MapGroupUI::OnShow() { BoxMonsterMap::ShowEach(allMonsterInMaps, dataMonster, dataCollection); }

void MapGroupUI::SetColor(platform::Color c) {
    if (imgMap != nullptr) imgMap->color = c;
}

void MapGroupUI::SetPoint(bool currentMap, bool canGo) {
    // All three marks are cleared first, so each path below turns on at most one: the question
    // mark if out of reach, the arrow for another reachable map, the point for the current one.
    // Being out of reach wins even when currentMap is true.
    if (imgPoint != nullptr) imgPoint->SetActive(false);
    if (imgHoiCham != nullptr) imgHoiCham->SetActive(false);
    if (imgGo != nullptr) imgGo->GetNode().SetActive(false);
    if (btnSelect != nullptr) btnSelect->interactable = canGo;
    if (!canGo) {
        if (imgHoiCham != nullptr) imgHoiCham->SetActive(true);
        return;
    }
    if (!currentMap) {
        if (imgGo != nullptr) imgGo->GetNode().SetActive(true);
        return;
    }
    if (imgPoint == nullptr) return;
    // The mark pops up a little too big and settles, so the eye finds it first.
    auto& tweens = GetScene().GetTweens();
    // A pop still running from an earlier call would fight over the scale. The new one starts at
    // 0, grows to 0.7 and settles at 0.5, taking 0.4 seconds in all.
    tweens.KillTarget(imgPoint);
    imgPoint->SetLocalScale({0, 0, 0});
    tweens.Sequence()
        .Append(platform::MakeScale(imgPoint, {0.7f, 0.7f, 0.7f}, 0.2f))
        .Append(platform::MakeScale(imgPoint, {0.5f, 0.5f, 0.5f}, 0.2f))
        .SetTarget(imgPoint);
    imgPoint->SetActive(true);
}

void MapGroupUI::Update(float /*dt*/) {
    if (imgGo == nullptr || !imgGo->GetNode().ActiveSelf()) return;
    const float t = GetClock().Time();
    // The arrow swings around y = 80: with a distance of 10 it stays between 70 and 90, and a
    // speed of 5 makes a full swing last about 1.26 seconds.
    imgGo->SetAnchoredPosition({0, std::sin(speed * t) * distance + 80.0f});
}

void MapGroupUI::SelectMap() {
    GameManager* gm = GameManager::ins;
    GameController* gc = GameController::ins;
    if (gm == nullptr || gc == nullptr) return;
    if (gm->mapChoice == idMap) {
        // Back where he was: no load, only the fade and the hero's arrival.
        UIManager* ui = UIManager::ins;
        // Both callbacks look the singletons up again when they run, since the fade may call them
        // later than this method.
        std::function<void()> onDark = [] {
            if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
        };
        std::function<void()> complete = [] {
            if (GameController::ins != nullptr && GameController::ins->player != nullptr) {
                GameController::ins->player->OnNewMap();
            }
        };
        if (ui != nullptr && ui->loadScene != nullptr) {
            ui->loadScene->OnShow({}, onDark, complete);
        } else {
            // With no fade overlay the two steps still run, at once and in the same order: screen
            // first, then arrival.
            onDark();
            complete();
        }
        gc->ActiveCamMap();
    } else {
        gc->ChangeMap(idMap);
    }
    if (AudioManager::instance != nullptr) AudioManager::instance->StopBackGround();
}

}  // namespace game
