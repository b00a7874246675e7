#pragma once
// The option screens' fixture: the shell's view test with the option views registered, the
// development settings, a fake native part that records the addresses it opens and an options seam
// that counts the hubs asked for.

#include "ViewTestSupport.h"
#include "engine/Button.h"
#include "platform/FakeNative.h"
#include "quest/menus/QuestOptions.h"
#include "sdk/core/NativeBridge.h"
#include "settings/options/SettingsOptionsViews.h"
#include "shell/PopupBase.h"
#include "state/GameConfig.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace options_testing {

/// The popups of the type under the popup root.
template <typename T>
std::vector<T*> Shown() {
    std::vector<T*> found;
    for (engine::Object* child : PopupBase::ParentNode()->Children())
        if (T* popup = child->GetComponent<T>()) found.push_back(popup);
    return found;
}

/// Counts the hubs asked for; it has none to give.
struct CountingOptions final : QuestOptions {
    int opened = 0;
    ViewBase* CreateOption() override {
        ++opened;
        return nullptr;
    }
};

class OptionScreensTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        RegisterSettingsOptionsViews(test.runtime.Registry());
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        Tessera::NativeBridge::Install(&native);
        SetQuestOptions(&options);
    }
    void TearDown() override {
        SetQuestOptions(nullptr);
        Tessera::NativeBridge::Install(nullptr);
        GameConfig::Reset();
        ViewTest::TearDown();
    }

    void PressBack() {
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    /// Steps past a popup's in- or out-animation.
    void Settle() { test.Step(SectionFrames + 3); }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }

    platform::FakeNative native{test.runtime.Messages()};
    CountingOptions options;
    testing_support::PointerScript pointer{test};
};

}  // namespace options_testing
