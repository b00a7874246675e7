/*
 * Prepares a scene in which real popups can be built from packed sample bundles. A test checks
 * SamplesPacked, then calls LoadPopups, which clears the shared state, registers the components,
 * copies and loads the bundles and builds the base scene last. Hold and Click then supply items
 * and presses, and TearDown clears the shared data again.
 */
#pragma once
// The base scene with its popup roots, the shell's and the quest's views and the resident bundles,
// for popups built from their sample bundles.

#include "MotionFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "quest/QuestComponents.h"
#include "shell/BaseScene.h"
#include "shell/InputListener.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace quest_testing {

struct SamplePopupFixture : script_test::MotionFixture {
    static bool SamplesPacked() { return std::getenv("CLIENT_SAMPLE_BUNDLES") != nullptr; }
    /// After MotionFixture::SetUp, with the samples packed; false when a bundle is missing.
    bool LoadPopups(std::initializer_list<const char*> bundles) {
        MasterData::Reset();
        SaveData::Reset();
        InputListener::Reset();
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        // The residents are copied first, since LoadResidents below needs them. The first failed
        // copy ends the setup before any scene is built.
        for (const std::string_view resident : AssetBundleCache::ResidentPaths)
            if (!CopySample(std::string(resident))) return false;
        for (const char* bundle : bundles)
            if (!CopySample(bundle)) return false;
        if (!AssetBundleCache::LoadResidents()) return false;
        BuildBaseScene(test.runtime);
        return true;
    }
    // The data is static and would otherwise carry over into the next test.
    void TearDown() override {
        SaveData::Reset();
        MasterData::Reset();
        MotionFixture::TearDown();
    }

    // Appends without looking for an existing entry, so holding the same id twice gives two
    // records.
    static void Hold(int32_t itemId, int32_t number) {
        auto item = std::make_shared<SaveItem>();
        item->ItemId = itemId;
        item->Number = number;
        SaveData::ItemList().push_back(item);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static void Click(const engine::Ref<engine::Button>& button) {
        // A failed assertion leaves only this function; the calling test goes on unless it checks
        // for fatal failures.
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
};

}  // namespace quest_testing
