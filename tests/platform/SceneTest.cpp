/*
 * Checks the order in which a scene calls its behaviours, how activity and transforms pass from
 * parent to child, and what happens when nodes or behaviours change in the middle of a frame.
 * Behaviours append a word to a shared string at each call, so one string comparison covers both
 * which calls happened and their order. Awake, enable and disable calls show up at once, while
 * starts, updates and late updates appear only when Frame runs. Most tests therefore clear the
 * string after the setup and then run one frame at a time.
 */
#include "SceneTestSupport.h"

#include "platform/log/LogCapture.h"
#include "platform/scene/BehaviourRef.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;
using testsupport::Frame;

namespace {

// Writes "name.call " for each lifecycle call. The string belongs to the test and is shared by its
// recorders, which is what makes the order between behaviours visible. The trailing space is part
// of every entry, so expected strings must end with one too.
struct Recorder : Behaviour {
    std::string* log;
    std::string name;
    UpdateGroup group;
    Recorder(std::string* l, std::string n, UpdateGroup g = UpdateGroup::World) : log(l), name(std::move(n)), group(g) {}
    UpdateGroup Group() const override { return group; }
    void Awake() override { *log += name + ".awake "; }
    void OnEnable() override { *log += name + ".enable "; }
    void Start() override { *log += name + ".start "; }
    void Update(float) override { *log += name + ".update "; }
    void LateUpdate(float) override { *log += name + ".late "; }
    void OnDisable() override { *log += name + ".disable "; }
    void OnDestroy() override { *log += name + ".destroy "; }
};

TEST(Scene, LifecycleAndGroupOrder) {
    Scene scene;
    std::string log;
    Node* a = scene.CreateNode("a");
    a->AddComponent<Recorder>(&log, "ui", UpdateGroup::UI);
    a->AddComponent<Recorder>(&log, "hero", UpdateGroup::Player);
    // Both calls run inside AddComponent, before any frame, and one behaviour is done with them
    // before the next is added.
    EXPECT_EQ(log, "ui.awake ui.enable hero.awake hero.enable ");
    log.clear();
    Frame(scene, 0.1f);
    // Starts follow the order of adding and all come before the first update. Updates and late
    // updates go by group, so hero, added second, runs ahead of ui.
    EXPECT_EQ(log, "ui.start hero.start hero.update ui.update hero.late ui.late ");
    log.clear();
    a->SetActive(false);
    Frame(scene, 0.1f);
    // The disable calls come from SetActive itself; the frame adds nothing, as a dark node gets no
    // updates.
    EXPECT_EQ(log, "ui.disable hero.disable ");
    log.clear();
    scene.Destroy(a);
    Frame(scene, 0.1f);
    // The behaviours were already disabled, so destroying them does not disable them again.
    EXPECT_EQ(log, "ui.destroy hero.destroy ");
}

TEST(Scene, ActiveInHierarchyFollowsParents) {
    Scene scene;
    std::string log;
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    child->AddComponent<Recorder>(&log, "c");
    log.clear();
    parent->SetActive(false);
    // The child's own switch is untouched: it is dark only because of its parent.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(log, "c.disable ");
    // Already dark through its parent, so this adds no second disable. It does keep the child dark
    // when the parent comes back on the next line.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetActive(true);
    // One enable for the whole sequence, logged only when both switches were on again.
    EXPECT_EQ(log, "c.disable c.enable ");

    // Moving under an inactive parent deactivates.
    Node* dark = scene.CreateNode("dark");
    dark->SetActive(false);
    // The child's own switch is still on; the new parent alone makes it dark.
    child->SetParent(dark);
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST(Scene, TransformsComposeThroughParents) {
    Scene scene;
    Node* parent = scene.CreateNode("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Node* child = scene.CreateNode("child", parent);
    child->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +z into +x; scale 2 doubles the offset.
    Vector3 p = child->Position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // Sets a world position under a turned and doubled parent, so the local one has to be worked
    // out backwards through both for the read below to give 5.
    child->SetPosition({10, 5, 0});
    EXPECT_NEAR(child->Position().y, 5.0f, 1e-4f);
    // Re-parenting keeps the world position.
    child->SetParent(nullptr);
    // With no parent given the child hangs under the scene itself, free of the yaw and the scale,
    // so its local position must change for its world position to stay.
    EXPECT_NEAR(child->Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(child->Position().x, 10.0f, 1e-4f);
}

TEST(Scene, ComponentLookups) {
    Scene scene;
    std::string log;
    Node* parent = scene.CreateNode("parent");
    Node* child = scene.CreateNode("child", parent);
    Recorder& r = parent->AddComponent<Recorder>(&log, "p");
    // The plain lookup stays on the node itself and does not climb to the parent.
    EXPECT_EQ(child->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), &r);
    // The downward search begins with the node itself: the recorder found sits on the parent, not
    // on a child.
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), &r);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &r);
    EXPECT_EQ(scene.FindByName("child"), child);
}

TEST(Scene, BehaviourAddedDuringUpdateStartsNextFrame) {
    Scene scene;
    std::string log;
    // Adds a recorder to its own node from inside Update, so the set of behaviours grows while it
    // is being walked.
    struct Spawner : Behaviour {
        std::string* log;
        bool done = false;
        explicit Spawner(std::string* l) : log(l) {}
        void Update(float) override {
            if (done) return;
            // Without this flag each frame would add another recorder.
            done = true;
            GetNode().AddComponent<Recorder>(log, "late");
        }
    };
    Node* n = scene.CreateNode("n");
    n->AddComponent<Spawner>(&log);
    Frame(scene, 0.1f);
    // The newcomer is awake and enabled at once but gets neither Update nor LateUpdate in this
    // frame, because it has not started.
    EXPECT_EQ(log, "late.awake late.enable ");
    log.clear();
    Frame(scene, 0.1f);
    // From its second frame on it is like any other: started first, then updated in the same
    // frame.
    EXPECT_EQ(log, "late.start late.update late.late ");
}

// A reference from one part of the scene into a subtree that is taken down (a map
// unloading) turns empty, and says so once, instead of pointing at freed memory.
TEST(Scene, BehaviourRefEmptiesWhenItsNodeIsFreed) {
    Scene scene;
    std::string log;
    Node* map = scene.CreateNode("Map2");
    Node* area = scene.CreateNode("area", map);
    Recorder& target = area->AddComponent<Recorder>(&log, "area");
    BehaviourRef<Recorder> ref = &target;
    BehaviourRef<Recorder> unset;
    EXPECT_EQ(ref.Get(), &target);

    LogCapture capture;
    map->SetActive(false);
    // Switching off is not freeing: the reference must keep working for behaviours that are only
    // dark.
    EXPECT_EQ(ref.Get(), &target) << "an inactive node is still there";
    scene.Destroy(map);
    // Destroy only marks the node; the frame frees it, and area goes with its parent.
    Frame(scene, 0.1f);
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(ref.Get(), nullptr);
    // Asked a second time on purpose, as the count below must stay at one.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "outlived its node"), 1) << "one line, not one a frame";
    // Never pointed at anything, so null is its normal answer and adds nothing to the log.
    EXPECT_EQ(unset.Get(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "outlived its node"), 1) << "an unset reference is not an error";
}

}  // namespace

namespace {

// A Start that tears down another node whose behaviour waits for its own Start in
// the same batch: the freed behaviour is skipped. One that was dark or disabled
// while waiting starts once it turns on, however many frames later.
TEST(Scene, AStartThatDestroysANodeWaitingToStartSkipsIt) {
    Scene scene;
    std::string log;
    struct Killer : Behaviour {
        Node* victim;
        std::string* log;
        Killer(Node* v, std::string* l) : victim(v), log(l) {}
        void Start() override {
            *log += "killer.start ";
            // Frees the victim on the spot, while it still stands in the batch of behaviours
            // waiting to start.
            GetScene().DestroyImmediate(victim);
        }
    };
    Node* victim = scene.CreateNode("victim");
    Node* killer = scene.CreateNode("killer");
    // Added before the victim's recorder, so its Start comes first in the batch. The other way
    // round the victim would have started before it was freed.
    killer->AddComponent<Killer>(victim, &log);
    victim->AddComponent<Recorder>(&log, "victim");
    Node* sleeper = scene.CreateNode("sleeper");
    // Dark before its recorder is added, while "off" below is enabled once and then switched off.
    // These are two ways to miss the batch.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(&log, "sleeper");
    Recorder& off = scene.CreateNode("off")->AddComponent<Recorder>(&log, "off");
    off.SetEnabled(false);
    log.clear();
    Frame(scene, 0.1f);
    // No "victim.start" appears. The victim had been enabled when it was added, so it is still
    // disabled before it is destroyed.
    EXPECT_EQ(log, "killer.start victim.disable victim.destroy ");
    for (int i = 0; i < 3; ++i) Frame(scene, 0.1f);
    log.clear();
    sleeper->SetActive(true);
    off.SetEnabled(true);
    Frame(scene, 0.1f);
    // The enables come straight from the two switches. The starts follow in the next frame, ahead
    // of both updates, although the behaviours were added four frames earlier.
    EXPECT_EQ(log, "sleeper.enable off.enable sleeper.start off.start sleeper.update off.update sleeper.late off.late ");
}

}  // namespace

namespace {

// World transforms are kept between reads: every way of moving an ancestor must
// reach a grandchild whose place was read (and kept) before the move.
TEST(Scene, AKeptWorldPlaceFollowsEveryMoveOfAnAncestor) {
    // One way of moving leaf's ancestors. The leaf starts at (0, 1, 2), made of middle's height 1
    // and its own depth 2, and expected is where it must be afterwards. Yaw 90 on top, for
    // example, turns its z of 2 into x and gives (2, 1, 0).
    struct Move {
        const char* what;
        void (*apply)(Node& top, Node& middle, Node& other);
        Vector3 expected;
    };
    const Move moves[] = {
        {"local position of the top", [](Node& t, Node&, Node&) { t.SetLocalPosition({5, 0, 0}); }, {5, 1, 2}},
        {"world position of the middle", [](Node&, Node& m, Node&) { m.SetPosition({0, 3, 0}); }, {0, 3, 2}},
        {"rotation of the top", [](Node& t, Node&, Node&) { t.SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
         {2, 1, 0}},
        {"world rotation of the middle", [](Node&, Node& m, Node&) { m.SetRotation(Quaternion::Euler(0, 90, 0)); },
         {2, 1, 0}},
        {"scale of the top", [](Node& t, Node&, Node&) { t.SetLocalScale({2, 2, 2}); }, {0, 2, 4}},
        {"the middle under a moved parent",
         [](Node&, Node& m, Node& o) {
             o.SetPosition({10, 0, 0});
             // With false the local position is kept, so middle moves along to (10, 1, 0) and leaf
             // to (10, 1, 2).
             m.SetParent(&o, false);
         },
         {10, 1, 2}},
        {"the middle's new parent moving after the move",
         [](Node&, Node& m, Node& o) {
             // With true the world position is kept. The leaf changes only with the next line,
             // where the new parent takes it from z 2 to 0, so a link left to the old parent would
             // show.
             m.SetParent(&o, true);
             o.SetPosition({0, 0, -2});
         },
         {0, 1, 0}},
    };
    for (const Move& move : moves) {
        // A fresh scene for each move, so no move builds on the one before.
        Scene scene;
        Node* top = scene.CreateNode("top");
        Node* middle = scene.CreateNode("middle", top);
        Node* leaf = scene.CreateNode("leaf", middle);
        Node* other = scene.CreateNode("other");
        middle->SetLocalPosition({0, 1, 0});
        leaf->SetLocalPosition({0, 0, 2});
        // Without this read there would be no kept value that could go stale, and the test would
        // prove little.
        EXPECT_NEAR(leaf->Position().z, 2.0f, 1e-5f);  // read, and so kept
        // What keeps results for the whole scene is told by its transform version.
        const uint64_t transforms = scene.TransformVersion();
        move.apply(*top, *middle, *other);
        EXPECT_NE(scene.TransformVersion(), transforms) << move.what;
        const Vector3 p = leaf->Position();
        EXPECT_NEAR(p.x, move.expected.x, 1e-4f) << move.what;
        EXPECT_NEAR(p.y, move.expected.y, 1e-4f) << move.what;
        EXPECT_NEAR(p.z, move.expected.z, 1e-4f) << move.what;
    }
}

// Only a change moves the scene's versions: reading the world values, or setting
// what a node already holds, leaves them, so what was kept stays kept.
TEST(Scene, TransformAndLayerVersionsMoveOnlyForAChange) {
    Scene scene;
    Node* top = scene.CreateNode("top");
    Node* leaf = scene.CreateNode("leaf", top);
    leaf->SetLocalPosition({0, 1, 0});
    (void)leaf->Position();
    const uint64_t transforms = scene.TransformVersion();
    const uint64_t layers = scene.LayerVersion();
    // Top is already at the origin, so this writes the value it holds.
    top->SetLocalPosition({});
    // The world position goes through the parent and back to a local one that must compare equal,
    // or this would count as a change.
    leaf->SetPosition(leaf->Position());
    (void)leaf->Rotation();
    EXPECT_EQ(scene.TransformVersion(), transforms);
    leaf->SetLayer("Ground");
    EXPECT_NE(scene.LayerVersion(), layers);
    // Layers and transforms are counted apart: a new layer must not throw away kept positions.
    EXPECT_EQ(scene.TransformVersion(), transforms);
}

}  // namespace

namespace {

// Four behaviours in one group, a to d in the order they were added; one of them
// acts once in its Update.
struct Actor : Recorder {
    std::function<void()> once;
    using Recorder::Recorder;
    void Update(float dt) override {
        Recorder::Update(dt);
        if (once) {
            // The action may free this very behaviour, and the stored function with it. Moving it
            // to a local keeps it alive while it runs, and no member is touched afterwards.
            auto act = std::move(once);
            // A moved-from function may still hold something, so only this line makes sure the
            // action does not run again next frame.
            once = nullptr;
            act();
        }
    }
};

// The starting point shared by the cases below: four nodes with one actor each, all in the same
// group, so that only the order of adding decides who is called first.
struct FourInARow {
    Scene scene;
    std::string log;
    Node* nodes[4] = {};
    Actor* actors[4] = {};
    FourInARow() {
        const char* names[4] = {"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i) {
            nodes[i] = scene.CreateNode(names[i]);
            actors[i] = &nodes[i]->AddComponent<Actor>(&log, names[i]);
        }
        // Uses up the starts and the first updates, so the frame under test holds only updates,
        // late updates and what the action causes.
        Frame(scene, 0.1f);
        log.clear();
    }
};

// What one behaviour does to another in the middle of an update decides the rest
// of that frame exactly as testing each behaviour as the walk reaches it would:
// one switched off or destroyed ahead is not called, one switched on ahead is,
// one switched on behind waits for the next frame, and the walk neither repeats
// nor skips the others.
TEST(Scene, ChangesDuringAnUpdateDecideTheRestOfThatFrame) {
    // One change during an update. The optional before step sets up the four, then the actor with
    // the given index runs act inside its Update, and frame is the full log of that frame. With c
    // acting while b is off, b is already passed: it gets "b.enable" but no update, and then its
    // late update, since that walk begins later.
    struct Case {
        const char* what;
        void (*before)(FourInARow&);
        int actor;
        // The rows with Destroy and DestroyImmediate differ only in timing: "c.disable" comes at
        // once in both, while "c.destroy" waits for the end of the frame with the first and
        // follows directly with the second.
        void (*act)(FourInARow&);
        const char* frame;
    };
    const Case cases[] = {
        {"a switches c off", nullptr, 0, [](FourInARow& f) { f.actors[2]->SetEnabled(false); },
         "a.update c.disable b.update d.update a.late b.late d.late "},
        {"a darkens c's node", nullptr, 0, [](FourInARow& f) { f.nodes[2]->SetActive(false); },
         "a.update c.disable b.update d.update a.late b.late d.late "},
        {"a destroys c", nullptr, 0, [](FourInARow& f) { f.scene.Destroy(f.nodes[2]); },
         "a.update c.disable b.update d.update a.late b.late d.late c.destroy "},
        {"a frees c at once", nullptr, 0, [](FourInARow& f) { f.scene.DestroyImmediate(f.nodes[2]); },
         "a.update c.disable c.destroy b.update d.update a.late b.late d.late "},
        {"c switches itself off", nullptr, 2, [](FourInARow& f) { f.actors[2]->SetEnabled(false); },
         "a.update b.update c.update c.disable d.update a.late b.late d.late "},
        {"c frees itself", nullptr, 2, [](FourInARow& f) { f.scene.DestroyImmediate(f.nodes[2]); },
         "a.update b.update c.update c.disable c.destroy d.update a.late b.late d.late "},
        {"c switches a off and on again", nullptr, 2,
         [](FourInARow& f) {
             f.actors[0]->SetEnabled(false);
             f.actors[0]->SetEnabled(true);
         },
         "a.update b.update c.update a.disable a.enable d.update a.late b.late c.late d.late "},
        {"c switches on b, which it has passed", [](FourInARow& f) { f.actors[1]->SetEnabled(false); }, 2,
         [](FourInARow& f) { f.actors[1]->SetEnabled(true); },
         "a.update c.update b.enable d.update a.late b.late c.late d.late "},
        {"c lights a's node, which it has passed", [](FourInARow& f) { f.nodes[0]->SetActive(false); }, 2,
         [](FourInARow& f) { f.nodes[0]->SetActive(true); },
         "b.update c.update a.enable d.update a.late b.late c.late d.late "},
        {"a switches on d, still ahead", [](FourInARow& f) { f.actors[3]->SetEnabled(false); }, 0,
         [](FourInARow& f) { f.actors[3]->SetEnabled(true); },
         "a.update d.enable b.update c.update d.update a.late b.late c.late d.late "},
        {"a lights d's node, still ahead", [](FourInARow& f) { f.nodes[3]->SetActive(false); }, 0,
         [](FourInARow& f) { f.nodes[3]->SetActive(true); },
         "a.update d.enable b.update c.update d.update a.late b.late c.late d.late "},
    };
    for (const Case& c : cases) {
        FourInARow f;
        if (c.before != nullptr) c.before(f);
        // The before step may have logged a disable, which is not part of the frame under test.
        f.log.clear();
        // Runs once, inside the chosen actor's Update. It refers to f, which lives until the end
        // of this loop pass and so through both frames.
        f.actors[c.actor]->once = [&f, act = c.act] { act(f); };
        Frame(f.scene, 0.1f);
        EXPECT_EQ(f.log, c.frame) << c.what;
        // The frame after: everyone still there, in the order they were added.
        f.log.clear();
        Frame(f.scene, 0.1f);
        std::string expected;
        // Built phase by phase, since all updates come before the first late update.
        for (const char* phase : {".update ", ".late "}) {
            for (int i = 0; i < 4; ++i) {
                if (f.scene.IsAlive(f.nodes[i]->Id()) && f.actors[i]->IsActiveAndEnabled()) {
                    expected += f.actors[i]->name + phase;
                }
            }
        }
        EXPECT_EQ(f.log, expected) << c.what << ", the next frame";
    }
}

// Behaviours that only look after one of the two phases still get that one, and
// switching off and on, or going dark and lit, keeps every behaviour's place.
TEST(Scene, ABehaviourSwitchedOffAndOnKeepsItsPlace) {
    // Overrides Update alone, and LateOnly below does the opposite, so each has a place in just
    // one of the two walks.
    struct UpdateOnly : Behaviour {
        std::string* log;
        explicit UpdateOnly(std::string* l) : log(l) {}
        void Update(float) override { *log += "u.update "; }
    };
    struct LateOnly : Behaviour {
        std::string* log;
        explicit LateOnly(std::string* l) : log(l) {}
        void LateUpdate(float) override { *log += "l.late "; }
    };
    Scene scene;
    std::string log;
    Node* first = scene.CreateNode("first");
    Recorder& a = first->AddComponent<Recorder>(&log, "a");
    LateOnly& late = first->AddComponent<LateOnly>(&log);
    Node* second = scene.CreateNode("second");
    UpdateOnly& update = second->AddComponent<UpdateOnly>(&log);
    second->AddComponent<Recorder>(&log, "b");
    // Each phase keeps the order of adding: a, l, u, b, leaving out whoever has nothing to do in
    // it.
    const std::string steady = "a.update u.update b.update a.late l.late b.late ";
    for (int i = 0; i < 3; ++i) Frame(scene, 0.1f);
    log.clear();
    Frame(scene, 0.1f);
    EXPECT_EQ(log, steady);

    // Each switch turns one behaviour or one whole node off and on, and whileOff is one frame's
    // log without it. Darkening the first node silences both a and l, leaving "u.update b.update
    // b.late ".
    const struct {
        const char* what;
        std::function<void(bool)> set;
        const char* whileOff;
    } switches[] = {
        {"a", [&](bool on) { a.SetEnabled(on); }, "u.update b.update l.late b.late "},
        {"the late-only one", [&](bool on) { late.SetEnabled(on); }, "a.update u.update b.update a.late b.late "},
        {"the update-only one", [&](bool on) { update.SetEnabled(on); }, "a.update b.update a.late l.late b.late "},
        {"the first node", [&](bool on) { first->SetActive(on); }, "u.update b.update b.late "},
        {"the second node", [&](bool on) { second->SetActive(on); }, "a.update a.late l.late "},
    };
    for (const auto& s : switches) {
        s.set(false);
        // Drops the disable entries of the recorders that were switched off, so only frames are
        // compared.
        log.clear();
        Frame(scene, 0.1f);
        Frame(scene, 0.1f);
        // Two frames are run, so the one-frame text is expected twice over.
        EXPECT_EQ(log, std::string(s.whileOff) + s.whileOff) << s.what << " off";
        s.set(true);
        log.clear();
        Frame(scene, 0.1f);
        // The order must be the old one. A behaviour put at the end of the list when it came back
        // would show here: a would come after b.
        EXPECT_EQ(log, steady) << s.what << " back on";
    }
}

}  // namespace
