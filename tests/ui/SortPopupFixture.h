#pragma once
// The sort popup and picker over the packed sample bundles: the shell's view set-up, the widgets'
// view types, the sound service hearing the common cues, and recordings of the list screens the
// popup refreshes.

#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "shell/TestSoundService.h"
#include "shell/ViewTestSupport.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/PointerScript.h"
#include "ui/SortedListScreens.h"
#include "ui/SortingDrumroll.h"
#include "ui/SortingOrder.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sorting_testing {

class RecordingListScreens final : public SortedListScreens {
public:
    void StartEnhancementBasePageTransition(engine::Object& canvas) override {
        Record("EnhancementBaseSelect", canvas);
    }
    void StartEnhancementMaterialPageTransition(engine::Object& canvas) override {
        Record("EnhancementMaterialSelect", canvas);
    }
    void StartAlchemyCombinePageTransition(engine::Object& canvas) override { Record("AlchemyCombineSelect", canvas); }
    void SwitchPossessionCategory(engine::Object& canvas, PossessionCategory category) override {
        Record("Possession " + std::to_string(static_cast<int>(category)), canvas);
    }
    void RefreshPartyEditThumbnails(engine::Object& canvas) override { Record("PartyEdit", canvas); }

    std::vector<std::string> calls;
    std::vector<engine::Object*> canvases;

private:
    void Record(std::string call, engine::Object& canvas) {
        calls.push_back(std::move(call));
        canvases.push_back(&canvas);
    }
};

class SortPopupTest : public shell_testing::ViewTest {
protected:
    /// The cues are short, so that a test can wait one out before the next control.
    static constexpr double CueSeconds = 0.1;
    static constexpr int CueFrames = 6;

    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        RegisterUiViews(test.runtime.Registry());
        sounds = std::make_unique<shell_testing::TestSoundService>(
            test, std::vector<shell_testing::TestSoundService::Cue>{{"se_cmn_choice", CueSeconds},
                                                                     {"se_cmn_ok", CueSeconds},
                                                                     {"se_cmn_popup_close", CueSeconds}});
        pointer = std::make_unique<testing_support::PointerScript>(test);
        SetSortedListScreens(&screens);
        TemporaryEnhancementData::Reset();
    }
    void TearDown() override {
        SetSortedListScreens(nullptr);
        TemporaryEnhancementData::Reset();
    }

    /// Steps until the in-animation has ended and the listener is attached.
    void Shown() { test.Step(SectionFrames + 2); }
    /// Steps until the out-animation has ended and the popup is gone.
    void Gone() { test.Step(SectionFrames + 3); }
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->OnClick().Raise();
    }
    /// Opens the popup of the menu and steps until it has appeared.
    SortingOrder& Open(SortingMenuNumber number) {
        SortingOrder* popup = SortingOrder::Create(number);
        EXPECT_NE(popup, nullptr);
        popup->Appear();
        Shown();
        return *popup;
    }
    /// Opens the picker from the popup's pulldown and steps until it has appeared.
    SortingDrumroll& OpenPicker(SortingOrder& popup) {
        const SortingOrderNodeGroup& nodes = popup.NodeGroup();
        switch (popup.GetSortingType()) {
        case SortingType::Character: Click(nodes.Character.Pulldown); break;
        case SortingType::ElementStone: Click(nodes.ElementStone.Pulldown); break;
        case SortingType::Equipment: Click(nodes.Equipment.Pulldown); break;
        }
        EXPECT_NE(popup.Drumroll(), nullptr);
        Shown();
        return *popup.Drumroll();
    }

    std::unique_ptr<shell_testing::TestSoundService> sounds;
    std::unique_ptr<testing_support::PointerScript> pointer;
    RecordingListScreens screens;
};

}  // namespace sorting_testing
