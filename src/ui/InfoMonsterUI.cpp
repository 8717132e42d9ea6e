/*
 * Builds the display over a monster's head and switches its parts as the monster spawns, fights
 * and dies. A copy starts with OnSpawn for a wild monster or OnSpawnToPlayer for a pet; both end
 * up in the out-of-battle look, with the bar hidden and the badge in the middle. OnBattle and
 * ExitBattle then swap between the two looks, and HideDead clears all the parts. The methods use
 * the widget pointers unchecked, so they must be wired as CreatePrefab does it. Update only moves
 * the label holder.
 */
#include "ui/InfoMonsterUI.h"

#include "battle/EnemyMonster.h"
#include "data/MonsterData.h"
#include "platform/math/SameBits.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/HealthBar.h"
#include "ui/LevelUIMonster.h"
#include "ui/ScreenLayout.h"

#include <cmath>

namespace game {

namespace ui = platform::ui;
using platform::Color;
using platform::Node;
using platform::Vector2;

namespace {

using ScreenLayout::Pinned;

// The badge's words, small enough for a monster's head.
Node* Label(platform::Scene& scene, Node* parent, const char* name, const char* text, Color color) {
    ui::Text& label = ScreenLayout::BadgeLabel(scene, parent, name, text, 26);
    label.color = color;
    return &label.GetNode();
}

}  // namespace

platform::Template InfoMonsterUI::CreatePrefab() {
    // The lambda captures nothing, and the pointers it wires lead to nodes made in the same run,
    // so one copy never drives another's widgets.
    return platform::Template("InfoMonsterUI", [](platform::Scene& scene, Node* parent) {
        Node* root = scene.CreateNode("InfoMonsterUI", parent);
        auto& canvas = root->AddComponent<ui::Canvas>(ui::CanvasMode::World);
        canvas.size = {180, 130};
        canvas.pivot = {0.5f, 0.0f};

        // The badge sits left of the bar while it shows, and in the middle of the
        // pair's width when it does not.
        Node* info = scene.CreateNode("Info", root);
        Pinned(info, {0.5f, 0}, {132, 44}, {0, 0});

        Node* bar = scene.CreateNode("HealthBar", info);
        // The bar's offset of 44 is the badge's width, and 44 + 88 fills the 132 of Info.
        Pinned(bar, {0, 0.5f}, {88, 18}, {44, 0});
        auto& border = bar->AddComponent<ui::Image>();
        border.color = Color::Rgb(0x2b2b33);
        border.cornerRadius = 9;
        Node* fill = scene.CreateNode("Fill", bar);
        // The inset of 3 leaves the fill 82 by 12, so its radius of 6 rounds the ends fully, as 9
        // does for the frame of height 18.
        fill->AddComponent<ui::RectTransform>().Stretch(3, 3, 3, 3);
        auto& fillImage = fill->AddComponent<ui::Image>();
        fillImage.color = Color::Rgb(0x5ad14a);
        fillImage.cornerRadius = 6;
        fillImage.fillMethod = ui::FillMethod::Horizontal;
        auto& healthBar = bar->AddComponent<HealthBar>();
        healthBar.imgHealth = &fillImage;
        healthBar.imgBorderHealth = &border;

        Node* level = scene.CreateNode("Level", info);
        auto& levelRect = Pinned(level, {0, 0.5f}, {44, 44}, {LevelUIMonster::MidX, 0});
        auto& badge = level->AddComponent<ui::Image>();
        badge.color = Color::Rgb(0x4caf50);
        badge.cornerRadius = 22;
        badge.outlineWidth = 3;
        badge.outlineColor = Color::Rgb(0xffffff);
        Node* levelText = Label(scene, level, "Text", "1", Color::Rgb(0xffffff));
        auto& levelUi = level->AddComponent<LevelUIMonster>();
        levelUi.rectLevel = &levelRect;
        levelUi.imgLevel = &badge;
        levelUi.txtLevel = levelText->GetComponent<ui::Text>();

        Node* labels = scene.CreateNode("rectText", root);
        Pinned(labels, {0.5f, 0}, {160, 34}, {0, LabelHeight});
        Node* rareLabel = Label(scene, labels, "rareText", "RARE", Color::Rgb(0xffd54f));
        Node* newLabel = Label(scene, labels, "newText", "NEW", Color::Rgb(0x80deea));

        auto& display = root->AddComponent<InfoMonsterUI>();
        display.healthBar = &healthBar;
        display.levelUiMonster = &levelUi;
        display.rectText = labels;
        display.rareText = rareLabel;
        display.newText = newLabel;
        return root;
    });
}

// The monster's health must be set before this call, since it becomes the bar's maximum. The badge
// is switched on explicitly because HideDead may have left it off.
void InfoMonsterUI::OnSpawn(EnemyMonster* enemyMonster, int level) {
    levelUiMonster->GetNode().SetActive(true);
    levelUiMonster->SetLevel(level);
    healthBar->OnSpawn(enemyMonster->health);
    ExitBattle();
    rare = enemyMonster->rare;
    if (rare) {
        rectText->SetActive(true);
        rareText->SetActive(true);
        newText->SetActive(false);
        return;
    }
    // The inner label is switched on even if its holder stays hidden, so ShowTextNew later needs
    // to switch only rectText.
    newText->SetActive(true);
    rareText->SetActive(false);
    const MonsterData* species = enemyMonster->dataMonster;
    // The holder shows only for a known species with both flags false; a monster without species
    // data gets no label.
    rectText->SetActive(species != nullptr && !species->haveOwned && !species->tamedMonster);
}

// Neither the level nor the bar's maximum is set here; a pet's copy needs them from elsewhere.
void InfoMonsterUI::OnSpawnToPlayer() {
    rare = false;
    levelUiMonster->GetNode().SetActive(true);
    ExitBattle();
    rectText->SetActive(false);
}

void InfoMonsterUI::OnBattle() {
    healthBar->Active(true);
    levelUiMonster->Left();
}

void InfoMonsterUI::ExitBattle() {
    healthBar->Active(false);
    levelUiMonster->Mid();
}

// Only the parts are hidden and the root stays active; the spawn methods bring the badge back.
void InfoMonsterUI::HideDead() {
    healthBar->Active(false);
    levelUiMonster->GetNode().SetActive(false);
    rectText->SetActive(false);
}

void InfoMonsterUI::HideTextNew() {
    // Both labels share rectText, so hiding it for a rare monster would take the rare label away
    // too.
    if (!rare) rectText->SetActive(false);
}

void InfoMonsterUI::ShowTextNew() {
    // The species is not checked again here; the caller decides whether the label is due.
    if (!rare) rectText->SetActive(true);
}

void InfoMonsterUI::FindTextRect() {
    textRect = rectText->GetComponent<ui::RectTransform>();
    textRectOf = rectText;
    textRectVersion = GetScene().StructureVersion();
}

void InfoMonsterUI::Update(float /*dt*/) {
    if (!rectText->ActiveSelf()) return;
    // The cached pointer is good only for the same scene structure and the same holder. On the
    // first run textRectOf is null and differs from rectText, so the lookup happens whatever the
    // version is.
    if (textRectVersion != GetScene().StructureVersion() || textRectOf != rectText) FindTextRect();
    // Every label bobs with the same speed on the same clock: the sine of the
    // frame's phase is worked out once and handed to the others.
    const float phase = speed * GetScene().GetClock().Time();
    // The starting pair is already true, as the sine of 0 is 0, so a first phase of 0 needs no
    // calculation.
    static thread_local float lastPhase = 0.0f;
    static thread_local float lastSine = 0.0f;
    if (!platform::SameBits(phase, lastPhase)) {
        lastPhase = phase;
        lastSine = std::sin(phase);
    }
    // The height swings 10 either side of 89, from 79 to 99; a sine of 0.5 gives 94. At 5 radians
    // per second, one swing takes about 1.26 seconds.
    textRect->SetAnchoredPosition({0.0f, lastSine * distance + LabelHeight});
}

}  // namespace game
