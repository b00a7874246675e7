/*
 * Checks searches for components by type and by registered name, either below one object or across
 * the whole scene. The fixture places the same probe on a root, its active child, its hidden child
 * and an unrelated object, and the table expects both kinds of search to give equal counts. A last
 * test asks for names the registry does not know.
 */
#include "engine/ComponentQueries.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct QueriesProbeA final : engine::Component {};
// Kept out of the registry on purpose: it can be attached by type but has no name to be found by.
struct QueriesProbeB final : engine::Component {};

struct ComponentQueriesTest : testing::Test {
    void SetUp() override {
        // The name searches go through the registry, so the probe needs an entry before they can
        // find it.
        t.runtime.Registry().Add<QueriesProbeA>("QueriesProbeA");
        root.AddComponent<QueriesProbeA>();
        activeChild.AddComponent<QueriesProbeA>();
        activeChild.AddComponent<QueriesProbeB>();
        hiddenChild.AddComponent<QueriesProbeA>();
        // Only the object is switched off; its component stays attached and counts when inactive
        // ones are included.
        hiddenChild.SetActive(false);
        other.AddComponent<QueriesProbeA>();
    }
    // Declared before the references below, which are created from it in this order; the children
    // also need the root first.
    testing_support::TestRuntime t;
    engine::Object& root = t.Create("Root");
    engine::Object& activeChild = t.Create("Active", &root);
    engine::Object& hiddenChild = t.Create("Hidden", &root);
    engine::Object& other = t.Create("Other");
};

struct QueryCase {
    const char* name;
    bool wholeScene;
    bool byName;
    bool includeInactive;
    std::size_t count;
};

class ComponentQueriesTable : public ComponentQueriesTest, public testing::WithParamInterface<QueryCase> {};

TEST_P(ComponentQueriesTable, CountsTheMatchingComponents) {
    const QueryCase& c = GetParam();
    std::size_t found = 0;
    if (c.byName)
        found = c.wholeScene ? engine::FindComponentsNamed(t.runtime, "QueriesProbeA", c.includeInactive).size()
                             : engine::FindComponentsNamed(root, "QueriesProbeA", c.includeInactive).size();
    else
        found = c.wholeScene ? engine::FindComponents<QueriesProbeA>(t.runtime, c.includeInactive).size()
                             : engine::FindComponents<QueriesProbeA>(root, c.includeInactive).size();
    EXPECT_EQ(found, c.count);
}

// The root itself counts: below it there are three probes, or two without the hidden child. The
// whole scene adds the one on the other object, giving four and three.
INSTANTIATE_TEST_SUITE_P(Queries, ComponentQueriesTable,
                         testing::Values(QueryCase{"TypeBelowActive", false, false, false, 2},
                                         QueryCase{"TypeBelowAll", false, false, true, 3},
                                         QueryCase{"TypeSceneActive", true, false, false, 3},
                                         QueryCase{"TypeSceneAll", true, false, true, 4},
                                         QueryCase{"NameBelowActive", false, true, false, 2},
                                         QueryCase{"NameBelowAll", false, true, true, 3},
                                         QueryCase{"NameSceneActive", true, true, false, 3},
                                         QueryCase{"NameSceneAll", true, true, true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentQueriesTest, AnUnregisteredNameFindsNothing) {
    // A component of this type does sit on the active child, so the empty result comes from the
    // missing registration and not from a missing component.
    EXPECT_TRUE(engine::FindComponentsNamed(t.runtime, "QueriesProbeB", true).empty());
    EXPECT_TRUE(engine::FindComponentsNamed(t.runtime, "", true).empty());
}

}  // namespace
