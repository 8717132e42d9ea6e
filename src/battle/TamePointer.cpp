/*
 * Builds and animates the marker over a beaten monster: a world-space canvas with a label and a
 * heart. CreatePrefab assembles the nodes and hands the finished parts to the component, OnSpawn
 * resets an instance and links it to its monster, FillHeart plays the taming sequence, and Update
 * bobs the label by the clock. They share the heart node and its fill image, which FillHeart
 * leaves full and shrunk to nothing, so OnSpawn has to run before a marker is used again.
 */
#include "battle/TamePointer.h"

#include "battle/EnemyMonster.h"
#include "core/GameController.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace game {

using platform::Color;
using platform::Vector3;
namespace ui = platform::ui;

namespace {

constexpr float LabelHeight = 89.0f;  // the label's rest height over the heart, canvas units

// Two flattened spheres make the lobes and a cone, turned 180 degrees about x to point down, makes
// the tip. The right lobe is a copy of the left with x mirrored from -0.13 to 0.13, so a change to
// the left carries over.
platform::ModelParts HeartParts() {
    const Color pink = Color::Rgb(0xff4f7b);
    platform::ModelPart left{platform::PrimitiveShape::Sphere, {-0.13f, 0.08f, 0}, {}, {0.3f, 0.3f, 0.12f}, pink};
    platform::ModelPart right = left;
    right.position.x = 0.13f;
    platform::ModelPart tip{platform::PrimitiveShape::Cone, {0, -0.12f, 0}, {180, 0, 0}, {0.48f, 0.3f, 0.12f}, pink};
    return {left, right, tip};
}

}  // namespace

platform::Template TamePointer::CreatePrefab() {
    return platform::Template("pointerTame", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* root = scene.CreateNode("pointerTame", parent);
        // Over the monster's head, clear of the tallest lying monster.
        platform::Node* tame = scene.CreateNode("tameObj", root);
        tame->SetLocalPosition({0, 1.8f, 0});
        auto& canvas = tame->AddComponent<ui::Canvas>(ui::CanvasMode::World);
        canvas.size = {220, 220};
        canvas.pivot = {0.5f, 0.2f};

        platform::Node* heart = scene.CreateNode("heartObj", tame);
        auto& heartRect = heart->AddComponent<ui::RectTransform>();
        heartRect.sizeDelta = {110, 110};
        heartRect.SetAnchoredPosition({0, -40});
        auto& back = heart->AddComponent<ui::Image>();
        back.color = Color::Rgb(0x2b2b33, 0.75f);
        back.cornerRadius = 55;
        back.outlineWidth = 4;
        back.outlineColor = Color::Rgb(0xffffff);

        platform::Node* fillNode = scene.CreateNode("imgHeartFill", heart);
        fillNode->AddComponent<ui::RectTransform>().Stretch(6, 6, 6, 6);
        auto& fill = fillNode->AddComponent<ui::Image>();
        fill.color = Color::Rgb(0xffb3c7);
        // Half the side of the fill: the 110 disc less 6 on both sides is 98, and a radius of 49
        // keeps it round.
        fill.cornerRadius = 49;
        fill.fillMethod = ui::FillMethod::Vertical;
        fill.SetFillAmount(0.0f);

        platform::Node* icon = scene.CreateNode("heart", heart);
        icon->AddComponent<ui::RectTransform>().Stretch(14, 14, 14, 14);
        auto& view = icon->AddComponent<ui::ModelView>();
        view.parts = HeartParts();
        view.rotation = {0, 0, 0};

        platform::Node* label = scene.CreateNode("tameRect", tame);
        auto& labelRect = label->AddComponent<ui::RectTransform>();
        labelRect.sizeDelta = {200, 60};
        labelRect.SetAnchoredPosition({0, LabelHeight});
        auto& text = label->AddComponent<ui::Text>("Tame");
        text.fontSize = 42;
        text.bold = true;
        text.color = Color::Rgb(0xffe066);
        text.outlineWidth = 3;

        // Added once the parts it points to exist. Nothing looks them up by name later, so a part
        // not wired here stays null and its animation is skipped.
        auto& pointer = root->AddComponent<TamePointer>();
        pointer.tameObj = tame;
        pointer.heartObj = heart;
        pointer.imgHeartFill = &fill;
        pointer.SetTameRect(&labelRect);
        return root;
    });
}

void TamePointer::OnSpawn(EnemyMonster* enemyMonster) {
    if (enemyMonster != nullptr) enemyMonster->tamePointer = this;
    if (imgHeartFill != nullptr) imgHeartFill->SetFillAmount(0.0f);
    if (tameObj != nullptr && GameController::ins != nullptr && GameController::ins->mainCam != nullptr) {
        // The canvas takes the camera's viewing direction rather than turning towards its
        // position, so the label lies parallel to the screen wherever the marker stands.
        Vector3 forward = GameController::ins->mainCam->GetNode().Rotation() * Vector3::Forward();
        tameObj->SetRotation(platform::Quaternion::LookRotation(forward));
    }
    if (heartObj == nullptr) return;
    heartObj->SetLocalScale({0, 0, 0});
    GetScene().GetTweens().Scale(heartObj, {1, 1, 1}, 0.3f);
}

float TamePointer::HeartFill() const { return imgHeartFill != nullptr ? imgHeartFill->FillAmount() : 0.0f; }

void TamePointer::FillHeart(std::function<void()> complete) {
    platform::Tweens& tweens = GetScene().GetTweens();
    platform::Tween& sequence = tweens.Sequence();
    ui::Image* fill = imgHeartFill;
    sequence.Append(platform::MakeFloat(0.0f, 1.0f, 1.0f, [fill](float v) {
        if (fill != nullptr) fill->SetFillAmount(v);
    }));
    if (heartObj != nullptr) {
        sequence.Append(platform::MakeScale(heartObj, {1.2f, 1.2f, 1.2f}, 0.2f));
        sequence.Append(platform::MakeScale(heartObj, {0, 0, 0}, 0.3f));
    }
    sequence.AppendInterval(0.5f);
    sequence.OnComplete(std::move(complete));
}

void TamePointer::Update(float) {
    if (tameRect == nullptr || !tameRect->GetNode().ActiveInHierarchy()) return;
    const float t = GetClock().Time();
    // Swings between 79 and 99 canvas units, once in 2π / 5, about 1.26 seconds.
    tameRect->SetAnchoredPosition({0, std::sin(speed * t) * distance + LabelHeight});
}

}  // namespace game
