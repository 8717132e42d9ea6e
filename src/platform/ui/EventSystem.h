#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/WidgetList.h"

#include <map>

namespace platform::ui {

class Joystick;

// Routes the pointers of the frame: widgets first, then the joystick, then the
// game. A backend (the SDL window, a headless script, a test) feeds every raw
// pointer event here instead of straight into Input.
//
// A press goes to the topmost graphic that catches pointers; the first Button or
// Slider on it or above it gets the press, and that pointer's moves and release go
// to the same widget until it lifts. A press on a catching graphic without an
// interactable handler is swallowed. A press on a button inside a ScrollRect that
// travels more than a few pixels is taken from the button and scrolls the list. A press on no widget goes to the active
// Joystick when it lands in the joystick's zone, and to Input::AddPointer in any
// case, so the game sees only what no widget took.
//
//   ui::EventSystem events(scene, input);
//   events.Feed({PointerEvent::Kind::Down, 0, {270, 300}});
//   events.Feed({PointerEvent::Kind::Up, 0, {270, 300}});    // a tap
class EventSystem {
public:
    EventSystem(Scene& scene, Input& input);

    void Feed(const PointerEvent& event);
    // A mouse wheel turned by `notches` with the pointer at `position` (pixels):
    // the nearest scrolling list under it scrolls. False when there is none.
    bool FeedWheel(Vector2 position, Vector2 notches);

    // Lays the widgets out for this frame if that has not happened yet (the first
    // event of a frame does it).
    WidgetList& Layout();
    // Forces the next Layout to rebuild (the screen size or a camera changed).
    void Invalidate() { builtFrame = -1; }
    void SetProjector(Projector value) { projector = std::move(value); Invalidate(); }

    // The pointer is held by a widget (or was swallowed by one).
    bool PointerOnWidget(int pointerId) const;
    // The active joystick of the scene, if any.
    Joystick* ActiveJoystick() const;

private:
    enum class Owner { Widget, Swallowed, Joystick, Game };
    struct Capture {
        Owner owner = Owner::Game;
        NodeRef node;  // the handler's node, or the joystick's
        Vector2 pressAt;
    };
    // A press on a button inside a scrolling list that starts to travel becomes
    // the list's drag.
    bool HandOverToScroll(Capture& capture, const PointerEvent& event);
    PointerHandler* HandlerOn(Node* node) const;
    PointerData DataFor(Node& node, const PointerEvent& event) const;
    void FeedJoystick(Capture& capture, const PointerEvent& event);

    Scene& scene;
    Input& input;
    WidgetList list;
    Projector projector;
    long builtFrame = -1;
    Vector2 builtSize;
    std::map<int, Capture> captures;
};

}  // namespace platform::ui
