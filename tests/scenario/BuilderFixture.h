#pragma once
// Shared set-up of the builder and popup tests: the view tests' base scene and bundle cache with the
// scenario's component types, the sample bundle of the scenario view loaded, a GameUtility in the
// scene and a sound service that hears the popups.

#include "content/AssetBundleCache.h"
#include "engine/Object.h"
#include "engine/ViewTemplate.h"
#include "scenario/GameUtility.h"
#include "scenario/ScenarioComponents.h"
#include "shell/TestSoundService.h"
#include "shell/ViewTestSupport.h"

#include <gtest/gtest.h>

namespace scenario_testing {

class ScenarioBuilderTest : public shell_testing::ViewTest {
protected:
    static constexpr const char* AvgBundle = "Download/UiScene/Pack_Avg";

    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        RegisterScenarioComponents(test.runtime.Registry());
        popupRoot = &PopupRoot();
        builder = &test.Create("Avg").AddComponent<GameUtility>();
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(AvgBundle));
    }

    /// A fresh copy of the built-in popup under the popup root, as instantiated (inactive).
    engine::Object& BuiltinPopup() {
        const auto origin = AssetBundleCache::Builtins()->Load<engine::ViewTemplate>(GameUtility::PopupTemplatePath);
        EXPECT_NE(origin, nullptr);
        return origin->Instantiate(test.runtime, popupRoot);
    }

    shell_testing::TestSoundService sounds{test, {{GameUtility::PopupOpenSe, 0.05}, {GameUtility::PopupCloseSe, 0.05}}};
    engine::Object* popupRoot = nullptr;
    GameUtility* builder = nullptr;
};

}  // namespace scenario_testing
