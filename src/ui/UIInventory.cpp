/*
 * Builds the inventory screen in code and runs its opening and closing. Create makes the node tree
 * under one canvas: a backdrop, a heading, the squad row, the scrolling collection and the replace
 * panel, storing pointers to the parts in the screen, MyTeam, MyCollection and SelectReplacePet.
 * Squad slots and collection sections are read from GameManager while the tree is built, so
 * GameManager has to be ready by then. ActiveShow refreshes those parts and fades the shared
 * canvas group in; Hide fades it out and then hands over to UIManager and GameController. Both
 * fades use the group as tween target, so a new one can replace the one still running.
 */
#include "ui/UIInventory.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "data/AreaMap.h"
#include "data/GroupMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"
#include "ui/BoxCollection.h"
#include "ui/BoxTeam.h"
#include "ui/ScreenLayout.h"
#include "ui/MapCollectionUI.h"
#include "ui/MyCollection.h"
#include "ui/MyTeam.h"
#include "ui/SelectReplacePet.h"
#include "ui/Lock.h"
#include "ui/UIManager.h"
#include "ui/UnlockSlot.h"
#include "ui/Unlock.h"

#include <cctype>
#include <string>

namespace game {

namespace {

namespace L = ScreenLayout;
namespace ui = platform::ui;
using platform::Color;
using platform::Node;
using platform::Vector2;

// Over the HUD (0), the joystick's canvas (0) and the coin counter (1).
constexpr int SortOrder = 2;
constexpr float HeaderHeight = 170.0f;  // canvas units from the top
constexpr float TeamTop = HeaderHeight;
constexpr float TeamHeight = 400.0f;
// Comes to 170 + 400 + 20 = 590. The collection card and the replace card both start here with the
// same bottom inset, so one takes exactly the place of the other.
constexpr float ListTop = TeamTop + TeamHeight + 20.0f;
constexpr Vector2 TeamBox{190.0f, 250.0f};
constexpr float TeamGap = 14.0f;
constexpr float GroupTabHeight = 90.0f;

// "OceanBottomBlue" reads "Ocean Bottom Blue", "GreenDelta1" "Green Delta 1".
std::string GroupTitle(GroupMap group) {
    // Copies the name and puts a space before a capital or before the first digit of a run. The
    // test i > 0 keeps the title from starting with a space, and checking the previous character
    // keeps "12" together. Capitals in a row are split one by one: "ABC" becomes "A B C".
    std::string_view name = GroupMapName(group);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters: isupper and isdigit are undefined for negative values, which a plain
        // char can hold.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0, digit = std::isdigit(c) != 0;
        if (i > 0 && (upper || (digit && std::isdigit(static_cast<unsigned char>(name[i - 1])) == 0))) out += ' ';
        out += name[i];
    }
    return out;
}

// A full-screen layer that slides as one: its offset is 0 when in place.
Node* Layer(platform::Scene& scene, Node* parent, const char* name) {
    Node* node = scene.CreateNode(name, parent);
    L::Stretched(node);
    return node;
}

// With a positive height the card hangs from the top edge and bottomInset is ignored. With the
// default of -1 it stretches down to bottomInset above the parent's bottom edge. Both forms leave
// 30 units at the left and right.
ui::Image& Card(platform::Scene& scene, Node* parent, const char* name, float top, float bottomInset,
                float height = -1.0f) {
    ui::Image& card = L::Panel(scene, parent, name, Color::Rgb(0x262c3f), 40);
    card.outlineWidth = 4;
    card.outlineColor = Color::Rgb(0x3a4260);
    auto* r = card.GetNode().GetComponent<ui::RectTransform>();
    if (height > 0) {
        r->SetAnchors({0, 1}, {1, 1});
        r->pivot = {0.5f, 1};
        // The anchors span the parent's width, so x is a difference from that width: -60 about a
        // centred pivot gives the 30 units on either side.
        r->sizeDelta = {-60, height};
        r->SetAnchoredPosition({0, -top});
    } else {
        r->Stretch(30, bottomInset, 30, top);
    }
    return card;
}

// The lambda runs for a box when one is made from the template, so it captures nothing from this
// function. BuildViews has to come before the click is wired, because the handler is stored in
// petUnlock's button.
platform::Template CollectionBox() {
    return platform::Template("BoxPet", [](platform::Scene& scene, Node* parent) {
        Node* node = scene.CreateNode("BoxPet", parent);
        node->AddComponent<ui::RectTransform>().sizeDelta = {MapCollectionUI::BoxWidth, MapCollectionUI::BoxHeight};
        auto& box = node->AddComponent<BoxCollection>();
        box.BuildViews(scene, {MapCollectionUI::BoxWidth, MapCollectionUI::BoxHeight}, BoxPet::LockLook::Species);
        BoxCollection* self = &box;
        box.petUnlock->btnChoice->onClick = [self] { self->SelectPet(); };
        return node;
    });
}

}  // namespace

// The list is built on the first call and shared after that. A screen's borderBoxPet is
// initialised as a copy, so changing it on one screen leaves these defaults alone. The order is
// the index order: normal, rare, evolved.
const std::vector<Color>& UIInventory::DefaultBorders() {
    static const std::vector<Color> frames{Color::Rgb(0x8a93a6), Color::Rgb(0x3d8bff), Color::Rgb(0xffb300)};
    return frames;
}

// Widgets are created back to front, the backdrop first and the replace layer last. The click
// handlers keep raw pointers to components in this same tree, so they rely on the screen and its
// widgets living and dying together. Without a GameManager the screen is still built, but with no
// squad slots, group tabs or collection sections.
UIInventory& UIInventory::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Inventory", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& screen = root->AddComponent<UIInventory>();
    screen.cv = &root->AddComponent<ui::CanvasGroup>();

    // The backdrop takes every tap that misses a widget, so nothing behind the
    // screen can be pressed.
    L::Backdrop(scene, root, "Backdrop", Color::Rgb(0x161a27));

    // --- heading: title, owned count, close ---
    Node* header = scene.CreateNode("Header", root);
    L::FromTop(header, {1080, HeaderHeight}, 0);
    ui::Text& title = L::Label(scene, header, "Title", "Monsters", 72);
    L::At(&title.GetNode(), {0, 0.5f}, {520, 120}, {300, 0});
    title.bold = true;
    title.horizontal = ui::TextAlign::Start;
    title.outlineWidth = 3;
    ui::Text& owned = L::Label(scene, header, "TxtOwned", "owned", 34);
    L::At(&owned.GetNode(), {0.5f, 0.5f}, {200, 60}, {150, -22});
    owned.color = Color::Rgb(0x9aa3b8);
    ui::Text& count = L::Label(scene, header, "CountPet", "0", 60);
    L::At(&count.GetNode(), {0.5f, 0.5f}, {200, 80}, {150, 26});
    count.bold = true;
    count.color = Color::Rgb(0xffd84a);
    screen.countPet = &count;
    ui::Button& close = L::TextButton(scene, header, "BtnClose", "X", Color::Rgb(0xe5534b), 60);
    L::At(&close.GetNode(), {1, 0.5f}, {130, 120}, {-100, 0});
    UIInventory* self = &screen;
    close.onClick = [self] { self->Hide(); };

    // --- the squad ---
    Node* teamLayer = Layer(scene, root, "MyTeam");
    auto& team = teamLayer->AddComponent<MyTeam>();
    team.rect = teamLayer->GetComponent<ui::RectTransform>();
    screen.myTeam = &team;
    ui::Image& teamCard = Card(scene, teamLayer, "TeamPanel", TeamTop, 0, TeamHeight);
    ui::Text& teamTitle = L::Label(scene, &teamCard.GetNode(), "Title", "Squad", 46);
    L::FromTop(&teamTitle.GetNode(), {900, 70}, 18);
    teamTitle.bold = true;
    ui::Text& teamHint = L::Label(scene, &teamCard.GetNode(), "Hint", "Pick a monster below, then tap a slot", 30);
    // The slot boxes run from 88 to 338 below the card's top, so the hint at 400 - 56 = 344 sits
    // just under them and ends at 384, inside the card.
    L::FromTop(&teamHint.GetNode(), {960, 40}, TeamHeight - 56);
    teamHint.color = Color::Rgb(0x9aa3b8);
    if (GameManager* gm = GameManager::ins) {
        // The number of slot boxes is fixed here from the size of squadPetUse; a slot added to it
        // later gets no box from this loop.
        const size_t slots = gm->squadPetUse.size();
        // Total width of the boxes and the gaps between them: three slots give 3 * 190 + 2 * 14 =
        // 598. The test for zero is needed because slots is unsigned and slots - 1 would wrap
        // round to a huge number.
        const float row = slots * TeamBox.x + (slots > 0 ? slots - 1 : 0) * TeamGap;
        for (size_t i = 0; i < slots; ++i) {
            Node* node = scene.CreateNode("BoxTeam " + std::to_string(i), &teamCard.GetNode());
            // Centres the row on the card. The first box's centre is half a row left of the middle
            // plus half a box, and the next ones follow 204 units apart: with three slots they
            // land at -204, 0 and 204.
            L::FromTop(node, TeamBox, 88, -row * 0.5f + TeamBox.x * 0.5f + i * (TeamBox.x + TeamGap));
            auto& box = node->AddComponent<BoxTeam>();
            box.idSquad = static_cast<int>(i);
            box.BuildViews(scene, TeamBox, BoxPet::LockLook::Slot);
            BoxTeam* boxSelf = &box;
            box.petUnlock->btnChoice->onClick = [boxSelf] { boxSelf->SelectPet(); };
            // The unlock button is optional: a lock view without canUnlock, or one that has no
            // Button on it, is left without a click handler.
            if (box.petLock->canUnlock != nullptr) {
                if (auto* open = box.petLock->canUnlock->GetComponent<ui::Button>()) {
                    open->onClick = [boxSelf] { boxSelf->ClickUnlock(); };
                }
            }
            // Added in slot order, so a box's position in boxTeams equals its idSquad.
            team.boxTeams.push_back(&box);
        }
    }

    // --- the collection: one section per map group in a scrolling list ---
    Node* collectionLayer = Layer(scene, root, "MyCollection");
    auto& collection = collectionLayer->AddComponent<MyCollection>();
    collection.rect = collectionLayer->GetComponent<ui::RectTransform>();
    screen.myCollection = &collection;
    ui::Image& listCard = Card(scene, collectionLayer, "CollectionPanel", ListTop, 30);
    ui::Text& listTitle = L::Label(scene, &listCard.GetNode(), "Title", "Collection", 46);
    L::FromTop(&listTitle.GetNode(), {900, 70}, 18);
    listTitle.bold = true;
    // The groups, one button each, in a strip that scrolls sideways: a tap brings
    // the group's section to the top of the list.
    Node* strip = scene.CreateNode("GroupTabs", &listCard.GetNode());
    auto& stripRect = strip->AddComponent<ui::RectTransform>();
    stripRect.SetAnchors({0, 1}, {1, 1});
    stripRect.pivot = {0.5f, 1};
    stripRect.sizeDelta = {-20, GroupTabHeight};
    stripRect.SetAnchoredPosition({0, -96});
    // Almost transparent, but still an image that can be hit, so a drag that starts between two
    // tabs moves the strip.
    strip->AddComponent<ui::Image>().color = Color::Rgb(0x000000, 0.01f);
    strip->AddComponent<ui::RectMask>();
    auto& stripScroll = strip->AddComponent<ui::ScrollRect>();
    stripScroll.horizontal = true;
    stripScroll.vertical = false;
    Node* tabs = scene.CreateNode("Content", strip);
    auto& tabsRect = tabs->AddComponent<ui::RectTransform>();
    // Anchored to the strip's left edge with a left pivot, so the content grows to the right as
    // its width is set.
    tabsRect.SetAnchors({0, 0}, {0, 1});
    tabsRect.pivot = {0, 0.5f};
    tabsRect.SetAnchoredPosition({0, 0});
    stripScroll.content = &tabsRect;
    // Running x position of the next tab, starting with a margin of 10. After the loop it is the
    // width of the whole strip content, the gap after the last tab included.
    float tabsWidth = 10.0f;
    MyCollection* collectionSelf = &collection;
    if (GameManager* gm = GameManager::ins) {
        for (const AreaMap& area : gm->areaMaps) {
            // An area with an empty monsterOwenByMap gets no tab. The section loop further down
            // has no such test, so the area still gets a section in the list.
            if (area.monsterOwenByMap.empty()) continue;
            const std::string title = GroupTitle(area.areaName);
            // The width is estimated from the character count, not measured. "Green Delta 1" has
            // 13 characters and gets 40 + 19 * 13 = 287; as the first tab it starts at 10 and the
            // next one starts at 10 + 287 + 14 = 311.
            const float width = 40.0f + 19.0f * static_cast<float>(title.size());
            ui::Button& tab = L::TextButton(scene, tabs, "BtnGroup " + std::string(GroupMapName(area.areaName)), title,
                                            Color::Rgb(0x3d4a6e), 30);
            auto& r = *tab.GetNode().GetComponent<ui::RectTransform>();
            r.SetAnchors({0, 0.5f}, {0, 0.5f});
            r.pivot = {0, 0.5f};
            r.sizeDelta = {width, GroupTabHeight - 16};
            r.SetAnchoredPosition({tabsWidth, 0});
            // Copied out so that the handler holds the value itself and not a reference into
            // areaMaps, which it may outlive.
            const GroupMap group = area.areaName;
            tab.onClick = [collectionSelf, group] {
                if (AudioManager::instance != nullptr) AudioManager::instance->Click();
                collectionSelf->ScrollToGroup(group);
            };
            tabsWidth += width + 14.0f;
        }
    }
    // Set after the loop because the total is known only now; the scroll range of the strip
    // depends on it. The height stays 0 as a difference, which means as high as the strip.
    tabsRect.sizeDelta = {tabsWidth, 0};

    Node* viewport = scene.CreateNode("CollectionScroll", &listCard.GetNode());
    // The top inset is 100 + 90 + 10 = 200. The tab strip covers 96 to 186 below the card's top,
    // so the list starts 14 units under it; a change to the strip's position has to be carried
    // over here by hand.
    viewport->AddComponent<ui::RectTransform>().Stretch(10, 20, 10, 100 + GroupTabHeight + 10);
    viewport->AddComponent<ui::Image>().color = Color::Rgb(0x000000, 0.01f);  // catches drags between boxes
    viewport->AddComponent<ui::RectMask>();
    auto& scroll = viewport->AddComponent<ui::ScrollRect>();
    Node* content = scene.CreateNode("Content", viewport);
    auto& contentRect = content->AddComponent<ui::RectTransform>();
    // Pinned to the viewport's top with a top pivot, so added height extends downwards and the
    // first section stays at the top. The height is 0 for now because no boxes exist yet.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    scroll.content = &contentRect;
    collection.content = &contentRect;
    collection.scroll = &scroll;
    const platform::Template boxTemplate = CollectionBox();
    if (GameManager* gm = GameManager::ins) {
        for (const AreaMap& area : gm->areaMaps) {
            Node* section = scene.CreateNode("MapCollection " + std::string(GroupMapName(area.areaName)), content);
            auto& r = section->AddComponent<ui::RectTransform>();
            r.SetAnchors({0, 1}, {1, 1});
            r.pivot = {0.5f, 1};
            r.sizeDelta = {0, 0};
            auto& map = section->AddComponent<MapCollectionUI>();
            // groupMap, boxPetPrefab and parent have to be filled in before MyCollection::Init
            // makes the boxes. The sections are still unplaced here: they all have zero height and
            // no offset of their own.
            map.groupMap = area.areaName;
            map.boxPetPrefab = boxTemplate;
            ui::Text& heading = L::Label(scene, section, "Title", GroupTitle(area.areaName), 40);
            L::FromTop(&heading.GetNode(), {940, MapCollectionUI::HeadingHeight - 20}, 10);
            heading.bold = true;
            heading.horizontal = ui::TextAlign::Start;
            heading.color = Color::Rgb(0xc9d2ea);
            Node* boxes = scene.CreateNode("Boxes", section);
            // The box container starts right below the strip reserved for the heading, whose label
            // is 20 units shorter than HeadingHeight and begins 10 units down, leaving 10 free
            // above and below.
            L::FromTop(boxes, {1000, 10}, MapCollectionUI::HeadingHeight);
            map.parent = boxes;
            // Keeps the order of areaMaps.
            collection.allMapCollection.push_back(&map);
        }
    }

    // --- the replace panel, where the collection was ---
    Node* replaceLayer = Layer(scene, root, "SelectReplacePet");
    auto& replace = replaceLayer->AddComponent<SelectReplacePet>();
    replace.rectMove = replaceLayer->GetComponent<ui::RectTransform>();
    screen.selectReplacePet = &replace;
    ui::Image& replaceCard = Card(scene, replaceLayer, "ReplacePanel", ListTop, 30);
    ui::Text& replaceTitle = L::Label(scene, &replaceCard.GetNode(), "Title", "Tap a squad slot for", 46);
    L::FromTop(&replaceTitle.GetNode(), {900, 70}, 40);
    replaceTitle.bold = true;
    Node* shown = scene.CreateNode("BoxShowInfoReplace", &replaceCard.GetNode());
    const Vector2 bigBox{360, 420};
    L::FromTop(shown, bigBox, 140);
    auto& shownBox = shown->AddComponent<BoxPet>();
    shownBox.BuildViews(scene, bigBox, BoxPet::LockLook::Species);
    // This box just displays the chosen monster, so its button is switched off and gets no
    // handler.
    shownBox.petUnlock->btnChoice->interactable = false;
    replace.BoxShowInfoReplace = &shownBox;
    // Starts empty and is written through txtName; it completes the sentence begun by the title
    // above. It sits 20 units under the box, which ends at 140 + 420 = 560.
    ui::Text& name = L::Label(scene, &replaceCard.GetNode(), "TxtName", "", 54);
    L::FromTop(&name.GetNode(), {900, 80}, 580);
    name.bold = true;
    name.color = Color::Rgb(0xffd84a);
    replace.txtName = &name;
    ui::Button& cancel = L::TextButton(scene, &replaceCard.GetNode(), "BtnCancel", "Back", Color::Rgb(0x5b6070), 48);
    L::FromTop(&cancel.GetNode(), {420, 130}, 700);
    SelectReplacePet* replaceSelf = &replace;
    cancel.onClick = [replaceSelf] { replaceSelf->HideReplace(); };
    replaceLayer->SetActive(false);

    // Switched off last, when the whole tree is wired. UIManager::ShowUI brings it up through
    // ActiveShow.
    root->SetActive(false);
    return screen;
}

void UIInventory::ActiveShow(bool value) {
    ControlUI::ActiveShow(value);
    // UIManager::ShowUI also calls this with false whenever another screen is chosen. Stopping
    // here keeps those calls from asking for an ad, starting a fade or putting the game into the
    // UIShow state.
    if (!value) return;
    ManagerAds::Interstitial({});
    if (myTeam != nullptr) myTeam->Active(true);
    if (myCollection != nullptr) myCollection->Active(true);
    if (selectReplacePet != nullptr) {
        selectReplacePet->Active(false);
        selectReplacePet->OnShow();
    }
    if (unlockSlot != nullptr) unlockSlot->Active(false);
    if (myTeam != nullptr) myTeam->UpdateTeam();
    if (myCollection != nullptr) myCollection->UpdateCollection();
    if (cv != nullptr) {
        platform::ui::CanvasGroup* group = cv;
        auto& tweens = GetScene().GetTweens();
        // A fade-out started by Hide may still be running. Left alive, it would fight over alpha
        // and, on completing, send the player back to the play screen that was just left.
        tweens.KillTarget(group);
        group->alpha = 0.0f;
        // Hide turned this off for the closing fade; without this line a reopened screen would
        // ignore its buttons.
        group->interactable = true;
        tweens.Float(0.0f, 1.0f, FadeSeconds, [group](float a) { group->alpha = a; }).SetTarget(group);
    }
    if (GameManager* gm = GameManager::ins; gm != nullptr && countPet != nullptr) {
        countPet->text = std::to_string(gm->TotalMonsterCollect());
    }
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::UIShow);
}

void UIInventory::Hide() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    // Captures nothing and looks the singletons up when it runs, which may be a whole fade later.
    // ShowUI(GamePlay) is also what hides this screen, by calling its ActiveShow with false.
    auto done = [] {
        if (UIManager::ins != nullptr) UIManager::ins->ShowUI(MenuUI::GamePlay);
        if (GameController* gc = GameController::ins) {
            // Written first so that a tutorial state is left too.
            gc->gameState = GameState::None;
            gc->SetGameState(GameState::None);
        }
    };
    // Without a canvas group there is nothing to fade, so the hand-over happens at once.
    if (cv == nullptr) {
        done();
        return;
    }
    // A closing screen takes no more taps.
    platform::ui::CanvasGroup* group = cv;
    group->interactable = false;
    auto& tweens = GetScene().GetTweens();
    tweens.KillTarget(group);
    // Starts from the current alpha, so closing during the fade-in does not flash to full: from
    // 0.4 it goes down to 0, still over the full FadeSeconds.
    tweens.Float(group->alpha, 0.0f, FadeSeconds, [group](float a) { group->alpha = a; })
        .SetTarget(group)
        .OnComplete(done);
}

}  // namespace game
