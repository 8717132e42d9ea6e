#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

using namespace platform;

// A 540×960 screen with one screen canvas (1080×1920 reference: half a pixel per unit).
struct UiFixture {
    Scene scene;
    Input input;
    ui::EventSystem events{scene, input};
    Node* canvasNode = scene.CreateNode("Canvas");
    ui::Canvas& canvas = canvasNode->AddComponent<ui::Canvas>();

    UiFixture() { input.SetScreenSize({540, 960}); }

    // A widget of `size` canvas units whose centre sits `at` units from the centre of
    // its parent.
    Node* Box(Node* parent, const char* name, Vector2 at, Vector2 size) {
        Node* n = parent->CreateChild(name);
        auto& r = n->AddComponent<ui::RectTransform>();
        r.sizeDelta = size;
        r.SetAnchoredPosition(at);
        n->AddComponent<ui::Image>();
        return n;
    }
    Node* ButtonBox(Node* parent, const char* name, Vector2 at, Vector2 size, int& clicks) {
        Node* n = Box(parent, name, at, size);
        n->AddComponent<ui::Button>().onClick = [&clicks] { ++clicks; };
        return n;
    }
    void Tap(Vector2 screen, int pointer = 0) {
        events.Feed({PointerEvent::Kind::Down, pointer, screen});
        events.Feed({PointerEvent::Kind::Up, pointer, screen});
    }
};

}  // namespace uitest
