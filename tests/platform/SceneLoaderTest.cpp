/*
 * Checks that a scene described in JSON becomes live nodes, and that a bad description is refused
 * with a message that points at the mistake. Most of it builds straight from text through Build,
 * while the last test goes through a folder on disk and the queued load and unload requests. Those
 * requests finish in the loader's own Update, and the scene needs a frame of its own afterwards to
 * start or free what they touched. The Pointer component shows in what order references are linked
 * and behaviours come alive.
 */
#include "support/UniqueFolder.h"
#include "SceneTestSupport.h"

#include "platform/files/Files.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Model.h"
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A component that points at another node of its scene and notes what it saw when
// it came alive.
struct Pointer : Behaviour {
    Node* target = nullptr;
    float speed = 0.0f;
    // Sampled inside OnEnable, so it stays false if the target is linked only after the component
    // was enabled, even though target itself would look right by the end.
    bool targetKnownAtEnable = false;
    int starts = 0;
    void OnEnable() override { targetKnownAtEnable = target != nullptr; }
    void Start() override { ++starts; }
};

// Members are destroyed in reverse order: the loader goes before the scene it refers to, and
// physics goes last, after the scene that was given its address.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.SetFacility(&physics);
        // Runs for a component whose type is "Pointer". The fields it asks for are also the ones
        // the file may use: "sped" is refused as unknown.
        loader.Register("Pointer", [](Node& node, const SceneSettings& s, SceneBuild&) {
            auto& p = node.AddComponent<Pointer>();
            Pointer* self = &p;
            // Speed may be left out and is then 1; a missing target is an error.
            p.speed = s.Float("speed", 1.0f);
            // The target may stand later in the file, so the node is handed over through a
            // callback once it can be found. The callback outlives this function and therefore
            // holds the component's address, not the local reference.
            s.Ref("target", [self](Node* n) { self->target = n; });
        });
    }

    // The path is only a label for messages here, since the text is passed in directly. On failure
    // the result is null and error holds the reason.
    Node* Build(const std::string& text, std::string& error) {
        return loader.BuildFromText("Test", "scenes/Test.json", text, nullptr, error);
    }

    Physics physics;
    Scene scene;
    SceneLoader loader{scene};
};

TEST_F(SceneLoaderTest, BuildsNodesComponentsAndReferences) {
    const std::string text = R"({
  "nodes": [
    {"name": "Land", "tag": "Island", "layer": "Ground", "position": [10, 0, 5], "rotation": [0, 90, 0], "scale": 2,
     "components": [
       {"type": "Collider", "shape": "box", "size": [4, 1, 4]},
       {"type": "Model", "parts": [{"shape": "cone", "position": [0, 1, 0], "size": [1, 2, 1], "color": "#ff0000"}]}
     ],
     "children": [
       {"name": "Walker", "position": [1, 0, 0], "components": [{"type": "Pointer", "speed": 2.5, "target": "Goal"}]},
       {"name": "Asleep", "active": false}
     ]},
    {"name": "Goal", "position": [0, 0, -3]}
  ]
})";
    std::string error;
    // The returned node stands for the whole scene; the entries of "nodes", Land and Goal, are its
    // children.
    Node* root = Build(text, error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_TRUE(loader.IsLoaded("Test"));
    EXPECT_TRUE(root->ActiveInHierarchy());

    Node* land = root->FindChild("Land");
    ASSERT_NE(land, nullptr);
    EXPECT_EQ(land->Tag(), "Island");
    EXPECT_EQ(land->Layer(), "Ground");
    EXPECT_EQ(land->LocalScale(), Vector3(2, 2, 2));
    // A child placed in its parent's turned and scaled frame.
    Vector3 walker = land->FindChild("Walker")->Position();
    // Local (1, 0, 0) doubles to (2, 0, 0), and yaw 90 turns +x into -z, giving (0, 0, -2). Added
    // to Land at (10, 0, 5) this is (10, 0, 3).
    EXPECT_NEAR(walker.x, 10.0f, 1e-4f);
    EXPECT_NEAR(walker.z, 3.0f, 1e-4f);
    EXPECT_FALSE(land->FindChild("Asleep")->ActiveSelf());

    auto* model = land->GetComponent<Model>();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->parts.size(), 1u);
    EXPECT_EQ(model->parts[0].shape, PrimitiveShape::Cone);
    EXPECT_EQ(model->parts[0].color, Color::Rgb(0xff0000));
    auto* box = land->GetComponent<Collider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->shape, Collider::Shape::Box);
    EXPECT_TRUE(box->IsRegistered());
    RaycastHit hit;
    // The ray starts 5 above the centre of Land's box and reaches 10 down. No frame has run since
    // the build, so the collider must be findable straight away.
    EXPECT_TRUE(physics.Raycast({10, 5, 5}, Vector3::Down(), 10, "Ground", hit)) << "the ground is live once loaded";

    auto* pointer = land->FindChild("Walker")->GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->speed, 2.5f);
    EXPECT_EQ(pointer->target, root->FindChild("Goal")) << "a reference to a node later in the file";
    EXPECT_TRUE(pointer->targetKnownAtEnable) << "references are linked before anything comes alive";
}

// A file that cannot be used builds nothing and says where it is wrong.
TEST_F(SceneLoaderTest, BadFilesNameTheLineAndFieldAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> expected;  // each must appear in the error
    };
    // The line in a message counts from 1: in the first row two line breaks come before the stray
    // comma, hence ":3:". The two large numbers fail at different stages: 1e400 does not fit a
    // double and is reported by line, while 1e300 does but exceeds a float's range of about
    // 3.4e38, and is reported by field.
    const std::vector<Case> cases = {
        {"syntax", "{\n  \"nodes\": [\n    {\"name\": \"A\",}\n  ]\n}", {"scenes/Test.json:3:"}},
        {"unknown type", "{\"nodes\": [\n{\"name\": \"A\",\n \"components\": [{\"type\": \"Gizmo\"}]}]}",
         {"scenes/Test.json:3:", "nodes[0].components[0].type", "Gizmo"}},
        {"misspelt setting", "{\"nodes\": [{\"name\": \"A\", \"components\": [\n{\"type\": \"Pointer\", \"target\": \"A\",\n \"sped\": 3}]}]}",
         {"scenes/Test.json:3:", "nodes[0].components[0].sped", "unknown field of Pointer"}},
        {"wrong kind", "{\"nodes\": [{\"name\": \"A\", \"components\": [{\"type\": \"Pointer\", \"target\": \"A\", \"speed\": \"fast\"}]}]}",
         {"nodes[0].components[0].speed", "expected a number"}},
        {"missing reference", "{\"nodes\": [{\"name\": \"A\",\n \"components\": [{\"type\": \"Pointer\",\n \"target\": \"Nowhere\"}]}]}",
         {"scenes/Test.json:3:", "nodes[0].components[0].target", "no node named 'Nowhere'"}},
        {"required reference", "{\"nodes\": [{\"name\": \"A\", \"components\": [{\"type\": \"Pointer\"}]}]}",
         {"nodes[0].components[0].target", "missing"}},
        {"nameless node", "{\"nodes\": [{\"name\": \"A\", \"children\": [{\"position\": [0, 0, 0]}]}]}",
         {"nodes[0].children[0].name"}},
        {"bad vector", "{\"nodes\": [{\"name\": \"A\", \"position\": [1, 2]}]}", {"nodes[0].position", "[x, y, z]"}},
        {"bad colour", "{\"nodes\": [{\"name\": \"A\", \"components\": [{\"type\": \"Model\", \"parts\": [{\"shape\": \"box\", \"color\": \"red\"}]}]}]}",
         {"parts[0].color"}},
        {"no nodes", "{\"node\": []}", {"node", "unknown field"}},
        {"number too large for a double", "{\"nodes\": [{\"name\": \"A\", \"components\": [{\"type\": \"Pointer\", \"target\": \"A\", \"speed\": 1e400}]}]}",
         {"scenes/Test.json:1:", "number out of range"}},
        {"number too large for a float", "{\"nodes\": [{\"name\": \"A\", \"components\": [{\"type\": \"Pointer\", \"target\": \"A\", \"speed\": 1e300}]}]}",
         {"nodes[0].components[0].speed", "number out of range"}},
        // Every value keeps its path for the line table: without a bound this
        // grows by the square of the depth.
        {"nested without end", "{\"nodes\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         {"scenes/Test.json:1:", "nested more than"}},
    };
    // Taken once for all the rows, so a node left behind by one bad file would also fail the rows
    // after it.
    const int before = scene.Root().ChildCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(Build(c.text, error), nullptr);
        // Only fragments are compared, so the wording around them can change without touching the
        // table.
        for (const auto& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
        EXPECT_EQ(scene.Root().ChildCount(), before);
        EXPECT_FALSE(loader.IsLoaded("Test"));
    }
}

TEST_F(SceneLoaderTest, LoadAndUnloadFinishOnALaterFrame) {
    auto folder = testsupport::UniqueFolder("tamerlands-scene-loader");
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(folder / "Island.json")
        << R"({"nodes": [{"name": "Goal"}, {"name": "Walker", "components": [{"type": "Pointer", "target": "Goal"}]}]})";
    loader.SetFolder(folder.string());

    auto load = loader.LoadSceneAsync("Island");
    // A scene frame does not move the loader's queue; only the loader's Update below does.
    testsupport::Frame(scene, 1.0f / 60.0f);
    EXPECT_FALSE(load->isDone) << "queued, not built at once";
    loader.Update();
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(load->Failed()) << load->error;
    ASSERT_NE(load->root, nullptr);
    // The build happened outside a frame, so Start is still due and runs in this one, exactly
    // once.
    testsupport::Frame(scene, 1.0f / 60.0f);
    auto* pointer = load->root->FindChild("Walker")->GetComponent<Pointer>();
    EXPECT_EQ(pointer->starts, 1);

    // The same scene twice is refused; one map at a time.
    auto again = loader.LoadSceneAsync("Island");
    // The refusal too arrives through the request, after an Update, and the scene already loaded
    // is left alone.
    loader.Update();
    EXPECT_TRUE(again->Failed());

    auto unload = loader.UnloadSceneAsync("Island");
    // Asking to unload changes nothing until the Update, so the scene still counts as loaded here.
    EXPECT_TRUE(loader.IsLoaded("Island"));
    loader.Update();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(loader.IsLoaded("Island"));
    // After the Update the loader has let go of the scene, and this frame lets the scene free the
    // nodes, so the lookup by name finds nothing.
    testsupport::Frame(scene, 1.0f / 60.0f);
    EXPECT_EQ(scene.FindByName("Island"), nullptr);

    auto missing = loader.LoadSceneAsync("Nowhere");
    loader.Update();
    EXPECT_TRUE(missing->Failed());
    // The file name is the scene name plus ".json", and the error carries it.
    EXPECT_NE(missing->error.find("Nowhere.json"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
