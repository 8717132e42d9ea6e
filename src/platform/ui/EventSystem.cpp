/*
 * Decides on each press who owns that pointer and keeps the choice in captures, so later moves and
 * the release follow the owner instead of a new hit test. Feed ray-casts the press into a fresh
 * layout, asks HandlerOn for a receiver, and tries the joystick and then the game when no graphic
 * was hit. Widget and swallowed pointers stay out of Input, while joystick and game pointers are
 * passed on to it. Positions are converted through laid-out rectangles, so Layout has to run
 * before DataFor or FeedJoystick.
 */
#include "platform/ui/EventSystem.h"

#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace platform::ui {

EventSystem::EventSystem(Scene& s, Input& i) : scene(s), input(i) {}

WidgetList& EventSystem::Layout() {
    long frame = scene.GetClock().FrameCount();
    // Invalidate sets builtFrame to -1 to force a rebuild within the same frame; a resized screen
    // does so through the size test.
    if (frame != builtFrame || !(builtSize == input.ScreenSize())) {
        list.Build(scene, input.ScreenSize(), projector);
        builtFrame = frame;
        builtSize = input.ScreenSize();
    }
    return list;
}

PointerHandler* EventSystem::HandlerOn(Node* node) const {
    // The nearest handler from the hit graphic up to its canvas.
    for (Node* n = node; n != nullptr; n = n->Parent()) {
        // Behaviours are tried in their stored order and the first handler ends the search even
        // when it is not interactable, so a press on a disabled button does not pass to a handler
        // higher up.
        for (const auto& b : n->Behaviours()) {
            if (auto* handler = dynamic_cast<PointerHandler*>(b.get())) return handler;
        }
        if (n->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

PointerData EventSystem::DataFor(Node& node, const PointerEvent& event) const {
    PointerData data;
    data.pointerId = event.pointerId;
    data.screen = event.position;
    if (auto* rt = node.GetComponent<RectTransform>()) {
        data.local = rt->ScreenToLocalPoint(event.position);
        data.inside = rt->LaidOutRect().Contains(data.local);
    }
    return data;
}

Joystick* EventSystem::ActiveJoystick() const {
    std::vector<Joystick*> sticks;
    scene.Root().GetComponentsInChildren<Joystick>(sticks);
    Joystick* found = nullptr;
    for (Joystick* j : sticks) {
        if (j->IsActiveAndEnabled()) found = j;  // the last one (drawn on top) wins
    }
    return found;
}

bool EventSystem::PointerOnWidget(int pointerId) const {
    auto it = captures.find(pointerId);
    return it != captures.end() && (it->second.owner == Owner::Widget || it->second.owner == Owner::Swallowed);
}

void EventSystem::FeedJoystick(Capture& capture, const PointerEvent& event) {
    Node* node = capture.node.Get();
    auto* stick = node ? node->GetComponent<Joystick>() : nullptr;
    auto* zone = node ? node->GetComponent<RectTransform>() : nullptr;
    if (stick == nullptr || zone == nullptr) return;
    Vector2 local = zone->ScreenToLocalPoint(event.position);
    if (event.kind == PointerEvent::Kind::Move) stick->Drag(event.pointerId, local);
    if (event.kind == PointerEvent::Kind::Up) stick->Release(event.pointerId);
}

bool EventSystem::HandOverToScroll(Capture& capture, const PointerEvent& event) {
    Node* node = capture.node.Get();
    // A capture already on a ScrollRect's node stays there, so a drag is handed over at most once
    // and an inner list does not pass it to an outer one.
    if (node == nullptr || node->GetComponent<ScrollRect>() != nullptr) return false;
    // On a screen 1920 pixels tall the pointer must travel about 23 pixels (1920 × 0.012); below
    // about 667 pixels the floor of 8 applies.
    float threshold = std::max(8.0f, input.ScreenSize().y * 0.012f);
    if ((event.position - capture.pressAt).Magnitude() < threshold) return false;
    for (Node* n = node->Parent(); n != nullptr; n = n->Parent()) {
        auto* scroll = n->GetComponent<ScrollRect>();
        if (scroll != nullptr && scroll->Interactable()) {
            // The old handler is cancelled before the capture moves to the list, which then gets
            // its press at the current position, not at pressAt.
            if (PointerHandler* handler = HandlerOn(node)) handler->OnPointerCancel();
            capture.node = n;
            scroll->OnPointerDown(DataFor(*n, event));
            return true;
        }
        if (n->GetComponent<Canvas>() != nullptr) break;
    }
    return false;
}

bool EventSystem::FeedWheel(Vector2 position, Vector2 notches) {
    if (notches.x == 0 && notches.y == 0) return false;
    const WidgetDraw* hit = Layout().Raycast(position);
    if (hit == nullptr) return false;
    // Lists that are not interactable are passed over, so an outer list can still take the wheel.
    for (Node* n = &hit->graphic->GetNode(); n != nullptr; n = n->Parent()) {
        if (auto* scroll = n->GetComponent<ScrollRect>(); scroll != nullptr && scroll->Interactable()) {
            scroll->OnScroll(notches);
            return true;
        }
        if (n->GetComponent<Canvas>() != nullptr) break;
    }
    return false;
}

void EventSystem::Feed(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down) {
        // A press on a pointer we still think is down: the release was lost.
        captures.erase(event.pointerId);
        Capture capture;
        capture.pressAt = event.position;
        // Presses are rare and must see the widgets as they are now (a screen shown
        // by the last tap), so they always lay out afresh.
        Invalidate();
        WidgetList& widgets = Layout();
        if (const WidgetDraw* hit = widgets.Raycast(event.position)) {
            Node& hitNode = hit->graphic->GetNode();
            PointerHandler* handler = HandlerOn(&hitNode);
            if (handler != nullptr && handler->Interactable()) {
                // The cast leads from the handler to its node, which may lie above the hit one; it
                // succeeds because HandlerOn found the handler among a node's behaviours.
                auto* behaviour = dynamic_cast<Behaviour*>(handler);
                capture.owner = Owner::Widget;
                capture.node = &behaviour->GetNode();
                handler->OnPointerDown(DataFor(behaviour->GetNode(), event));
            } else {
                capture.owner = Owner::Swallowed;
            }
            captures[event.pointerId] = capture;
            return;
        }
        if (Joystick* stick = ActiveJoystick()) {
            if (auto* zone = stick->GetNode().GetComponent<RectTransform>(); zone && zone->LaidOut()) {
                if (stick->Press(event.pointerId, zone->ScreenToLocalPoint(event.position))) {
                    capture.owner = Owner::Joystick;
                    capture.node = &stick->GetNode();
                }
            }
        }
        // If no joystick took the press, the owner keeps its default, Game; Input gets the press
        // in both cases.
        captures[event.pointerId] = capture;
        input.AddPointer(event);
        return;
    }

    auto it = captures.find(event.pointerId);
    if (it == captures.end()) {
        // A move with no press (a hovering mouse) belongs to nobody.
        if (event.kind == PointerEvent::Kind::Up) input.AddPointer(event);
        return;
    }
    Capture& capture = it->second;
    switch (capture.owner) {
    case Owner::Widget: {
        if (event.kind == PointerEvent::Kind::Move) {
            Layout();
            // After a hand-over the list has already had this event as its press, so it gets no
            // drag for the same move.
            if (HandOverToScroll(capture, event)) break;
        }
        Node* node = capture.node.Get();
        // The node may have gone or been switched off since the press; the event is then dropped,
        // yet an Up still clears the capture below.
        PointerHandler* handler = node && node->ActiveInHierarchy() ? HandlerOn(node) : nullptr;
        if (handler != nullptr) {
            Layout();
            PointerData data = DataFor(*node, event);
            if (event.kind == PointerEvent::Kind::Move) handler->OnPointerDrag(data);
            else handler->OnPointerUp(data);
        }
        break;
    }
    case Owner::Swallowed:
        break;
    case Owner::Joystick:
        Layout();
        FeedJoystick(capture, event);
        input.AddPointer(event);
        break;
    case Owner::Game:
        input.AddPointer(event);
        break;
    }
    if (event.kind == PointerEvent::Kind::Up) captures.erase(it);
}

}  // namespace platform::ui
