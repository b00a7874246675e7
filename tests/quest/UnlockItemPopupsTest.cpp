// The unlock-item confirmation and result on the sample views.
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/entry/UnlockItemResult.h"

#include "SamplePopupFixture.h"
#include "content/MasterItem.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct UnlockItemPopupsTest : quest_testing::SamplePopupFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the bodies may
        // count on the popups being loaded.
        if (!SamplesPacked()) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(LoadPopups({"Download/UiPopup/Pack_UnlockItemConfirm", "Download/UiPopup/Pack_UnlockItemResult",
                                "Download/UiParts/Pack_Thum205x115"}));
        // Four are held while the tests ask for one or three, so the held count cannot be mistaken
        // for the requested count in a text.
        Hold(key.item_id(), 4);
    }

    MasterItem key{101, "古びた鍵", ItemType::Key, ""};
};

TEST_F(UnlockItemPopupsTest, BothShowTheItemItsHeldCountAndTheMessageWithThePlaceholdersReplaced) {
    UnlockItemConfirm* confirm = UnlockItemConfirm::Create(key, 3);
    ASSERT_NE(confirm, nullptr);
    UnlockItemResult* result = UnlockItemResult::Create(key, 3);
    ASSERT_NE(result, nullptr);
    // The cast gives both list elements one pointer type, which the language needs to deduce the
    // list; both popups are then checked through their common node type.
    for (const UnlockItemNodes* nodes : {static_cast<const UnlockItemNodes*>(&confirm->NodeGroup()), &result->NodeGroup()}) {
        EXPECT_EQ(TextOf(nodes->ItemName), "古びた鍵");
        EXPECT_EQ(TextOf(nodes->PossessionCount), "4");
        const std::string message = TextOf(nodes->Message);
        EXPECT_NE(message.find("古びた鍵を3個"), std::string::npos) << message;
        // A '<' left in the text would mean that a placeholder was not replaced.
        EXPECT_EQ(message.find('<'), std::string::npos) << message;
    }
}

TEST_F(UnlockItemPopupsTest, OkRunsTheActionsInOrderOnceBeforeThePopupGoesAndCancelRunsNone) {
    UnlockItemConfirm* confirm = UnlockItemConfirm::Create(key, 1);
    ASSERT_NE(confirm, nullptr);
    std::vector<std::string> ran;
    const engine::Ref<UnlockItemConfirm> self = confirm;
    // The action notes whether the popup was already disappearing when it ran, so a plain "first"
    // proves that the actions come before the closing.
    confirm->AddOkButtonClickAction([&](UnlockItemConfirm& popup) {
        ran.push_back(popup.IsRunningDisappearEnumeartor() ? "first after" : "first");
    });
    confirm->AddOkButtonClickAction([&](UnlockItemConfirm&) { ran.push_back("second"); });
    confirm->Appear();
    test.Step(10);
    Click(confirm->NodeGroup().OkButton);
    // Clicked again with no frame in between: the second click must not run the actions twice.
    Click(confirm->NodeGroup().OkButton);
    test.Step(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(self) << "gone";

    // The first popup is gone by now, so its pointer is replaced before further use, and the list
    // is emptied so that a cancel can be seen to add nothing.
    ran.clear();
    confirm = UnlockItemConfirm::Create(key, 1);
    ASSERT_NE(confirm, nullptr);
    confirm->AddOkButtonClickAction([&](UnlockItemConfirm&) { ran.push_back("ok"); });
    confirm->Appear();
    test.Step(10);
    Click(confirm->NodeGroup().CancelButton);
    test.Step(20);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
