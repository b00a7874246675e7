/*
 * Plays the sample battle with a party of two and of three, and checks that the header's face
 * slots, third formation icon and tap areas match the party size. The fixture brings the battle to
 * its fighting state with the HUD at rest before the test reads the header or taps anything.
 */
#include "BattleSceneFixture.h"

#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/CharacterMenu.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// The sample battle, fighting, with a party of that many members.
class BattleHeaderScene : public battle_flow_testing::BattleSceneTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this check is needed to
        // stop the rest from running.
        if (IsSkipped()) return;
        AddMembers(10001, GetParam());
        ASSERT_NE(EnterBattle(), nullptr);
        AddFarEnemy();
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        ASSERT_TRUE(StepUntilHudAtRest());
    }

    // GoogleTest calls this even after a skipped or failed SetUp, so RemoveMembers can run with no
    // members added.
    void TearDown() override {
        RemoveMembers(10001, GetParam());
        BattleSceneTest::TearDown();
    }

    // Areas count from 1. The click is raised on the button directly, without pointer input.
    void Tap(int32_t area) {
        engine::Object* object = Find(("FormationTapDetectionAreas/Member" + std::to_string(area)).c_str());
        ASSERT_NE(object, nullptr);
        object->GetComponent<engine::Button>()->OnClick().Raise();
    }
};

TEST_P(BattleHeaderScene, TheSampleHeaderShowsThePartyAndItsTapAreasOpenTheMembersMenus) {
    const int32_t members = GetParam();
    BattleHeaderUI* header = BattleHeaderUI::Instance();
    ASSERT_NE(header, nullptr);
    const auto& party = TemporaryData::BattleData().CharacterList();
    const auto notSet = AssetBundleCache::GetSprite(BattleHeaderUI::NotSetSpritePath);
    // Were this sprite null, an empty slot with no sprite at all would pass the comparison below.
    ASSERT_NE(notSet, nullptr);
    for (int32_t slot = 0; slot < BattleHeaderUI::SlotCount; ++slot) {
        engine::Object* face = header->GetFaceImageObject(slot);
        ASSERT_NE(face, nullptr) << slot;
        const auto& sprite = face->GetComponent<engine::Image>()->GetSprite();
        if (slot < members) {
            EXPECT_NE(sprite, nullptr) << slot;
            EXPECT_NE(sprite, notSet) << slot;
        } else {
            EXPECT_EQ(sprite, notSet) << slot;
        }
    }
    const engine::Object& view = header->GetObject();
    // With three members one of the two icons must show; with two, both must be hidden.
    EXPECT_EQ(view.Find("FormationIcon3")->ActiveSelf() || view.Find("FormationIconNotSet3")->ActiveSelf(), members >= 3);
    for (int32_t area = 1; area <= 3; ++area) {
        Tap(area);
        const CharacterMenu* menu = CharacterMenu::Find(test.runtime);
        if (area <= members) {
            ASSERT_NE(menu, nullptr) << area;
            EXPECT_EQ(menu->Member(), party[static_cast<std::size_t>(area - 1)]) << area;
            CharacterMenu::Close(test.runtime);
        } else {
            EXPECT_EQ(menu, nullptr) << "area " << area << " with " << members << " members";
        }
        // The next tap must start with no menu open, or Find would return the previous member's.
        EXPECT_TRUE(StepUntil([&] { return !CharacterMenu::IsOpen(test.runtime); }, 60)) << "the menu goes";
    }
}

// With 2, the third area must open nothing; with 3, each area opens a menu.
INSTANTIATE_TEST_SUITE_P(Parties, BattleHeaderScene, testing::Values(2, 3));

}  // namespace
