/*
 * Packs a fixture folder into a bundle, builds object trees from its prefabs and checks names,
 * placement, set-up order, references and logging on the result. The probe component records its
 * set-ups and holds the resolved references, so the tests can see what the template did. A second,
 * table-driven part feeds broken JSON straight to the parser, with no bundle, and compares the
 * whole error text. Component types have to be registered before a tree is built, because an
 * unknown type is skipped with a log line instead of failing.
 */
#include "engine/ViewTemplate.h"

#include "engine/AssetLoaders.h"
#include "engine/Bundle.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "support/BundleFixtures.h"
#include "support/CaseNames.h"
#include "support/ProbeComponent.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Object;
using engine::ViewTemplate;
using testing_support::Probe;

// Each test gets a fresh runtime, empty records and its own opened bundle. The log sink captures
// this fixture, so TearDown has to replace it before the fixture dies, or a later log line would
// write into a destroyed list.
struct ViewTemplateTest : testing::Test {
    void SetUp() override {
        engine::RegisterEngineComponents(test.runtime.Registry());
        Probe::Register(test.runtime.Registry(), setUps);
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink({}); }

    // Builds a new root from the template on each call, with no parent given. Set-ups of active
    // nodes have already run when it returns.
    Object& Build() {
        auto view = bundle->Load<ViewTemplate>("View.prefab");
        EXPECT_TRUE(view);
        return view->Instantiate(test.runtime);
    }

    testing_support::TestRuntime test;
    // Filled by the probes' set-ups in the order they run. It is handed over at registration, so
    // it has to outlive the objects' use of it within a test.
    std::vector<std::string> setUps;
    std::vector<std::string> logged;
    // Can come back null, which is why the tests assert it before anything else.
    std::shared_ptr<engine::Bundle> bundle = testing_support::PackAndOpen(testing_support::FixtureFolder("Pack_Fixture"));
};

TEST_F(ViewTemplateTest, NamesTheInstanceAfterTheTemplateAndFindsNodesByPathIncludingInactiveOnes) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    EXPECT_EQ(root.Name(), "View(Clone)");
    EXPECT_EQ(root.Parent(), nullptr);
    ASSERT_NE(root.Find("Ref_Base/Ref_Text"), nullptr);
    Object* deep = root.Find("Ref_Hidden/Ref_Deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_FALSE(deep->ActiveInHierarchy());
    // The count takes in the root and the inactive nodes: View, Ref_Base, Ref_Text, Ref_Hidden,
    // Ref_Deep and Ref_Mixed make 6.
    EXPECT_EQ(bundle->Load<ViewTemplate>("View.prefab")->NodeCount(), 6u);
}

TEST_F(ViewTemplateTest, AppliesNodeProperties) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    EXPECT_EQ(root.Tag(), "View");
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(root.LocalPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(root.LocalEulerZ(), 90, 1e-3);
    EXPECT_EQ(root.LocalScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(root.Find("Ref_Base")->Tag(), "Untagged");
    EXPECT_FALSE(root.Find("Ref_Hidden")->ActiveSelf());
}

TEST_F(ViewTemplateTest, SetsUpInTreeOrderOnceTheWholeTreeIsBuiltAndInactiveNodesWhenActivated) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    // A disabled component is set up all the same; only inactive nodes wait.
    EXPECT_EQ(setUps, (std::vector<std::string>{"root", "base", "text", "disabled"}));
    // Activating the parent sets up the waiting nodes at once, parent before child, with no frame
    // stepped in between. The four earlier entries do not repeat.
    root.Find("Ref_Hidden")->SetActive(true);
    EXPECT_EQ(setUps, (std::vector<std::string>{"root", "base", "text", "disabled", "hidden", "deep"}));
}

TEST_F(ViewTemplateTest, ReadsFieldsParentsFirstSoThatChildRectanglesFollowTheirParents) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    auto* base = root.Find("Ref_Base")->GetComponent<engine::RectTransform>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Size(), (engine::Vector2{180, 80}));
    auto* text = root.Find("Ref_Base/Ref_Text")->GetComponent<engine::RectTransform>();
    // The text's width of 180 equals its parent's. A child read before its parent would work its
    // rectangle out from a parent size that is not there yet.
    EXPECT_EQ(text->Size(), (engine::Vector2{180, 30}));
    EXPECT_EQ(root.Find("Ref_Base/Ref_Text")->LocalPosition().y, 40);
}

TEST_F(ViewTemplateTest, ResolvesNodeReferencesByIdAndPath) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    EXPECT_EQ(root.GetComponent<Probe>()->target, root.Find("Ref_Base/Ref_Text"));
    // A null reference in a list keeps its place, so the entries after it do not shift. The last
    // one points back up to the root, which works because references are resolved against the
    // whole tree.
    EXPECT_EQ(root.Find("Ref_Base")->GetComponent<Probe>()->targets,
              (std::vector<Object*>{root.Find("Ref_Hidden"), nullptr, &root}));
    // Ref_Hidden has not been activated here, so its references are filled in without waiting for
    // its set-up.
    EXPECT_EQ(root.Find("Ref_Hidden")->GetComponent<Probe>()->target, root.Find("Ref_Base"));
}

TEST_F(ViewTemplateTest, ResolvesAssetReferencesToTheBundlesAssets) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    auto* probe = root.GetComponent<Probe>();
    // Shared pointers compare by address, so these checks ask for the very asset the bundle hands
    // out on another load, not an equal copy.
    EXPECT_EQ(probe->sprite, bundle->LoadWithSubAssets<engine::Sprite>("Sprites/Atlas.png").at(1));
    EXPECT_EQ(probe->asset, bundle->Load<ViewTemplate>("Item.prefab"));
    EXPECT_EQ(root.Find("Ref_Base")->GetComponent<Probe>()->asset, bundle->Load<engine::TextAsset>("Notes.txt"));
    EXPECT_EQ(root.Find("Ref_Base/Ref_Text")->GetComponent<Probe>()->sprite, bundle->Load<engine::Sprite>("Sprites/Single.png"));

    // The field holds the base asset type, so the template has to be cast back before it can be
    // instantiated. This is how one prefab builds another under itself.
    auto item = std::dynamic_pointer_cast<ViewTemplate>(probe->asset);
    ASSERT_TRUE(item);
    Object& nested = item->Instantiate(test.runtime, &root);
    EXPECT_EQ(nested.Name(), "Item(Clone)");
    EXPECT_EQ(nested.Parent(), &root);
    EXPECT_EQ(nested.GetComponent<Probe>()->sprite->Name(), "Red");
}

TEST_F(ViewTemplateTest, SkipsUnknownComponentTypesWithALogLineAndKeepsDisabledComponentsDisabled) {
    ASSERT_TRUE(bundle);
    Object& root = Build();
    Object* mixed = root.Find("Ref_Mixed");
    // The skipped type leaves no empty slot behind: just the probe remains on the node.
    ASSERT_EQ(mixed->Components().size(), 1u);
    EXPECT_FALSE(mixed->GetComponent<Probe>()->Enabled());
    EXPECT_EQ(mixed->GetComponent<Probe>()->label, "disabled");
    // The path starts with the instance's name, \"(Clone)\" included, not with the template's.
    EXPECT_THAT(logged, testing::Contains("View(Clone)/Ref_Mixed: unknown component type 'NoSuchComponent' skipped"));
}

TEST_F(ViewTemplateTest, BuildsUnderAParentWithTheTemplatesLocalPlacement) {
    ASSERT_TRUE(bundle);
    Object& parent = test.Create("Parent");
    parent.SetLocalPosition({100, 0, 0});
    Object& root = bundle->Load<ViewTemplate>("View.prefab")->Instantiate(test.runtime, &parent);
    EXPECT_EQ(root.Parent(), &parent);
    EXPECT_EQ(root.LocalPosition(), (engine::Vector3{1, 2, 3}));
    // The template's position stays local to the new parent: 100 from the parent plus 1 from the
    // template gives 101. Keeping the world position instead would leave x at 1.
    EXPECT_EQ(root.Position().x, 101);
}

// Fails every lookup with the asset's name in the message, so the parser can run without a bundle
// and the missing-asset case has a known text to expect.
class NullResolver : public engine::AssetResolver {
public:
    engine::Result<std::shared_ptr<engine::Asset>> Resolve(const engine::AssetReference& reference) const override {
        return engine::Fail("asset '" + reference.name + "' is not in the bundle");
    }
};

// The error is what follows the "template 'Broken.prefab': " prefix, which the test adds itself.
struct Malformed {
    const char* what;
    std::string json;
    const char* error;
};

// Wraps a leaf in the given number of nodes. Each level adds an object and a list, so 130 levels
// nest 261 deep as JSON: past the limit of 128 for nodes but below that of 512 for JSON, so the
// node limit is the one that reports.
std::string DeepNodes(int levels) {
    std::string json;
    for (int i = 0; i < levels; ++i) json += R"({"name": "N", "children": [)";
    json += R"({"name": "Leaf"})";
    for (int i = 0; i < levels; ++i) json += "]}";
    return json;
}

void PrintTo(const Malformed& value, std::ostream* out) { *out << value.what; }

class ViewTemplateMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(ViewTemplateMalformed, FailsToParseWithWhereAndWhat) {
    auto parsed = ViewTemplate::Parse(GetParam().json, "Broken.prefab", NullResolver());
    ASSERT_FALSE(parsed);
    // The whole text is compared, so a change to the parser's wording has to be made in the table
    // too.
    EXPECT_EQ(parsed.Error(), std::string("template 'Broken.prefab': ") + GetParam().error);
}

// The root may go without a name and is then called "Broken" after the file, while a child without
// one is an error. The 600 brackets are balanced, so their depth is the only thing that can stop
// them as JSON.
INSTANTIATE_TEST_SUITE_P(
    Table, ViewTemplateMalformed,
    testing::Values(
        Malformed{"not JSON", "{\"name\": ", "not JSON"},
        Malformed{"not an object", "[]", "a child of '' is not an object"},
        Malformed{"unknown key", R"({"chidren": []})", "node 'Broken': unknown key 'chidren'"},
        Malformed{"wrong type", R"({"active": 1})", "node 'Broken': 'active' is not true or false"},
        Malformed{"bad position", R"({"position": [1]})", "node 'Broken': 'position' is not a list of 2 or 3 numbers"},
        Malformed{"bad layer", R"({"layer": 40})", "node 'Broken': 'layer' is not an integer from 0 to 31"},
        Malformed{"nameless child", R"({"children": [{}]})", "a child of 'Broken' has no 'name'"},
        Malformed{"typeless component", R"({"components": [{"fields": {}}]})", "node 'Broken': component 0: 'type' is missing"},
        Malformed{"fields not an object", R"({"components": [{"type": "A", "fields": 3}]})",
                  "node 'Broken': component 0: 'fields' is unknown or of the wrong type"},
        Malformed{"id twice", R"({"id": 1, "children": [{"name": "A", "id": 1}]})", "node id 1 is used twice"},
        Malformed{"unknown id", R"({"components": [{"type": "A", "fields": {"target": {"node": 7}}}]})",
                  "node 'Broken': A.target: no node has the id 7"},
        Malformed{"unknown path", R"({"children": [{"name": "A"}], "components": [{"type": "B", "fields": {"t": [{"path": "A/X"}]}}]})",
                  "node 'Broken': B.t: no node at the path 'A/X'"},
        Malformed{"missing asset", R"({"children": [{"name": "A", "components": [{"type": "I", "fields": {"s": {"asset": "X.png"}}}]}]})",
                  "Broken/A: I.s: asset 'X.png' is not in the bundle"},
        Malformed{"deep JSON", std::string(600, '[') + std::string(600, ']'), "JSON nests deeper than 512"},
        Malformed{"deep nodes", DeepNodes(130), "nodes nest deeper than 128 levels"}),
    testing_support::NameFromWhat());

}  // namespace
