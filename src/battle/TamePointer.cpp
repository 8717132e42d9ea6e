#include "battle/TamePointer.h"

#include "battle/EnemyMonster.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

using platform::Vector3;

platform::Template TamePointer::CreatePrefab() {
    return platform::Template("pointerTame", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* root = scene.CreateNode("pointerTame", parent);
        platform::Node* heart = scene.CreateNode("heartObj", root);
        heart->SetLocalPosition({0, 2.2f, 0});
        auto& model = heart->AddComponent<platform::Model>();
        platform::ModelPart left{platform::PrimitiveShape::Sphere, {-0.13f, 0.08f, 0}, {}, {0.3f, 0.3f, 0.12f},
                                 platform::Color::Rgb(0xff4f7b)};
        platform::ModelPart right = left;
        right.position.x = 0.13f;
        platform::ModelPart tip{platform::PrimitiveShape::Cone, {0, -0.12f, 0}, {180, 0, 0}, {0.48f, 0.3f, 0.12f},
                                platform::Color::Rgb(0xff4f7b)};
        model.parts = {left, right, tip};
        model.castShadow = false;
        auto& pointer = root->AddComponent<TamePointer>();
        pointer.heartObj = heart;
        return root;
    });
}

void TamePointer::OnSpawn(EnemyMonster* enemyMonster) {
    if (enemyMonster != nullptr) enemyMonster->tamePointer = this;
    heartFill = 0.0f;
    if (heartObj == nullptr) return;
    heartObj->SetLocalScale({0, 0, 0});
    GetScene().GetTweens().Scale(heartObj, {1, 1, 1}, 0.3f);
}

void TamePointer::FillHeart(std::function<void()> complete) {
    platform::Tweens& tweens = GetScene().GetTweens();
    platform::Tween& sequence = tweens.Sequence();
    sequence.Append(platform::MakeFloat(0.0f, 1.0f, 1.0f, [this](float v) { heartFill = v; }));
    if (heartObj != nullptr) {
        sequence.Append(platform::MakeScale(heartObj, {1.2f, 1.2f, 1.2f}, 0.2f));
        sequence.Append(platform::MakeScale(heartObj, {0, 0, 0}, 0.3f));
    }
    sequence.AppendInterval(0.5f);
    sequence.OnComplete(std::move(complete));
}

}  // namespace game
