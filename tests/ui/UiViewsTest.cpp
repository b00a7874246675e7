// The widgets' registered types: view templates name them and get them.
#include "ui/UiViews.h"

#include "engine/Object.h"
#include "engine/ViewTemplate.h"
#include "support/MapAssetResolver.h"
#include "support/TestRuntime.h"
#include "ui/NextIcom.h"
#include "ui/ParticleEndDestroy.h"
#include "ui/StateAnimationBehaviour.h"

#include <gtest/gtest.h>

namespace {

// Puts one component on the root and one on each of two children, so that both levels of a
// template are covered. Registration comes first, because the template names its components only
// as text.
TEST(UiViews, TemplatesCarryTheSelfManagingComponents) {
    testing_support::TestRuntime test;
    RegisterUiViews(test.runtime.Registry());
    const auto parsed = engine::ViewTemplate::Parse(
        R"({"name": "Effect", "components": [{"type": "StateAnimationBehaviour"}], "children": [
               {"name": "Marker", "components": [{"type": "NextIcom"}]},
               {"name": "Sparks", "components": [{"type": "ParticleEndDestroy"}]}]})",
        "Effect.prefab", testing_support::MapAssetResolver());
    // Stops here on a failed parse and shows its error, since the next line uses the value.
    ASSERT_TRUE(parsed) << parsed.Error();
    engine::Object& effect = parsed.Value()->Instantiate(test.runtime);
    EXPECT_NE(effect.GetComponent<StateAnimationBehaviour>(), nullptr);
    // Asserted, not expected: the next line calls through the pointer that Find returns.
    ASSERT_NE(effect.Find("Marker"), nullptr);
    EXPECT_NE(effect.Find("Marker")->GetComponent<NextIcom>(), nullptr);
    ASSERT_NE(effect.Find("Sparks"), nullptr);
    EXPECT_NE(effect.Find("Sparks")->GetComponent<ParticleEndDestroy>(), nullptr);
}

}  // namespace
