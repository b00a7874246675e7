/*
 * Copies a view built from a packed fixture and checks that the copy matches it in names,
 * placement, fields, set-up order, references and shared assets. SetUp registers the component
 * types, opens the bundle and instantiates the view into the runtime, which gives each test a live
 * original to copy. Probe components on its objects carry the fields and references that are
 * compared, and report to a list when they are set up. References are the delicate part: those
 * into the copied subtree must move to the copies, while others stay as they are.
 */
#include "engine/Instantiate.h"

#include "engine/Bundle.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/ViewTemplate.h"
#include "support/BundleFixtures.h"
#include "support/ProbeComponent.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Object;
using testing_support::Probe;

struct InstantiateTest : testing::Test {
    void SetUp() override {
        // Registration comes before the view is built, since both loading the view and copying it
        // depend on the registered component types.
        engine::RegisterEngineComponents(test.runtime.Registry());
        Probe::Register(test.runtime.Registry(), setUps);
        auto bundle = testing_support::PackAndOpen(testing_support::FixtureFolder("Pack_Fixture"));
        ASSERT_TRUE(bundle);
        original = &bundle->Load<engine::ViewTemplate>("View.prefab")->Instantiate(test.runtime);
        // Building the original has filled the list as well; emptying it leaves only what a copy
        // adds.
        setUps.clear();
    }

    testing_support::TestRuntime test;
    std::vector<std::string> setUps;
    Object* original = nullptr;
};

TEST_F(InstantiateTest, CopiesTheSubtreeWithItsFieldsAndPlacement) {
    // Changed on the live object after loading, so a 42 in the copy proves that it is made from
    // the object's present state and not from the template.
    original->Find("Ref_Base")->GetComponent<Probe>()->rank = 42;
    Object& copy = engine::Instantiate(*original);
    // The first suffix comes from instantiating the template, the second from copying the result.
    EXPECT_EQ(copy.Name(), "View(Clone)(Clone)");
    EXPECT_EQ(copy.Tag(), "View");
    EXPECT_EQ(copy.LocalPosition(), original->LocalPosition());
    EXPECT_EQ(copy.LocalScale(), original->LocalScale());
    EXPECT_FALSE(copy.Find("Ref_Hidden")->ActiveSelf());
    EXPECT_EQ(copy.Find("Ref_Base")->GetComponent<Probe>()->rank, 42);
    EXPECT_EQ(copy.GetComponent<Probe>()->label, "root");
    EXPECT_FALSE(copy.Find("Ref_Mixed")->GetComponent<Probe>()->Enabled());
    EXPECT_EQ(copy.Find("Ref_Base")->GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{180, 80}));
}

TEST_F(InstantiateTest, SetsUpTheCopyInTreeOrder) {
    engine::Instantiate(*original);
    EXPECT_EQ(setUps, (std::vector<std::string>{"root", "base", "text", "disabled"}));
}

TEST_F(InstantiateTest, PointsReferencesInsideTheSubtreeAtTheCopiesAndKeepsTheOthers) {
    Object& outside = test.Create("Outside");
    auto* base = original->Find("Ref_Base")->GetComponent<Probe>();
    // One target of each kind: inside the subtree, outside it, null, and the copied root itself.
    // The first and last must turn into their copies, the others stay, and the positions in the
    // list are kept.
    base->targets = {original->Find("Ref_Hidden"), &outside, nullptr, original};

    Object& copy = engine::Instantiate(*original);
    EXPECT_EQ(copy.GetComponent<Probe>()->target, copy.Find("Ref_Base/Ref_Text"));
    EXPECT_EQ(copy.Find("Ref_Base")->GetComponent<Probe>()->targets,
              (std::vector<Object*>{copy.Find("Ref_Hidden"), &outside, nullptr, &copy}));
    EXPECT_EQ(copy.Find("Ref_Hidden")->GetComponent<Probe>()->target, copy.Find("Ref_Base"));
}

TEST_F(InstantiateTest, CopyingAChildKeepsReferencesToItsParentsAndSharesAssets) {
    Object& parent = test.Create("Parent");
    Object& copy = engine::Instantiate(*original->Find("Ref_Hidden"), &parent);
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Name(), "Ref_Hidden(Clone)");
    // Only Ref_Hidden is copied here, so Ref_Base lies outside the subtree and the copy goes on
    // pointing at the original's.
    EXPECT_EQ(copy.GetComponent<Probe>()->target, original->Find("Ref_Base"));

    Object& root = engine::Instantiate(*original);
    // Equal pointers show that the copy shares the sprite and does not duplicate it.
    EXPECT_EQ(root.GetComponent<Probe>()->sprite, original->GetComponent<Probe>()->sprite);
    EXPECT_EQ(root.GetComponent<Probe>()->asset, original->GetComponent<Probe>()->asset);
}

TEST_F(InstantiateTest, CopiedImagesAndLabelsKeepTheirMaterials) {
    const auto material = std::make_shared<engine::Material>("UI/Default");
    Object& panel = test.Create("Panel");
    panel.AddComponent<engine::Image>().SetMaterial(material);
    panel.CreateChild("Label").AddComponent<engine::Text>().SetMaterial(material);
    Object& copy = engine::Instantiate(panel);
    EXPECT_EQ(copy.GetComponent<engine::Image>()->GetMaterial(), material);
    EXPECT_EQ(copy.Find("Label")->GetComponent<engine::Text>()->GetMaterial(), material);
}

TEST_F(InstantiateTest, LeavesOutComponentsOfUnregisteredTypes) {
    struct Unregistered : engine::Component {};
    original->AddComponent<Unregistered>();
    std::vector<std::string> logged;
    // The sink writes to a local list, so it has to be taken out again before the test returns.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    Object& copy = engine::Instantiate(*original);
    engine::SetLogSink({});
    EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr);
    // The unregistered component is left out by itself; the others on the same object are still
    // copied.
    EXPECT_NE(copy.GetComponent<Probe>(), nullptr);
    EXPECT_THAT(logged, testing::Contains("View(Clone): a component of an unregistered type is not copied"));
}

}  // namespace
