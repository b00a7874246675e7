/*
 * Runs one battle per stage setting up to its clear and checks what the setting leaves behind: a
 * loaded stage bundle, a background object and a foreground object. The stage number starts on a
 * quest group's master, is reached through the quest id in the battle record, and comes back as
 * the bundle name from Battle::StageBundle. A quest without progress and a stage without a bundle
 * must both still let the battle clear.
 */
#include "BattleSceneFixture.h"

#include "content/MasterQuestGroup.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

namespace {

using battle_flow_testing::BattleSceneTest;

struct StageCase {
    const char* name;
    int32_t battleBg;  ///< 0: the quest is not in the progress tree
    bool background;
    bool foreground;
};

class BattleStage : public BattleSceneTest, public testing::WithParamInterface<StageCase> {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The saved progress is static, so it is emptied before and after each case; otherwise
        // quest 7 of one case would still be there for the next.
        SaveData::Reset();
    }
    void TearDown() override {
        SaveData::Reset();
        BattleSceneTest::TearDown();
    }
    /// Quest 7 of a group that fights on the stage.
    static void QuestOnStage(int32_t battleBg) {
        auto group = std::make_shared<SaveQuestGroup>();
        group->master = std::make_shared<MasterQuestGroup>(70, 1, 1, "stage", battleBg, 1, RouteUnlockType::None);
        auto quest = std::make_shared<SaveQuest>();
        quest->parent = group;
        SaveData::QuestGroupList()[70] = group;
        SaveData::QuestList()[7] = quest;
    }
};

TEST_P(BattleStage, PlacesTheQuestsStageAndFightsWithOrWithoutIt) {
    // With 0 nothing is entered, and the id set below names a quest that the emptied lists lack.
    if (GetParam().battleBg > 0) QuestOnStage(GetParam().battleBg);
    TemporaryData::BattleData().SetRawQuestId(7);
    ASSERT_NE(EnterBattle(), nullptr);
    const std::string stage = Battle::StageBundle(TemporaryData::BattleData());
    EXPECT_EQ(stage, GetParam().battleBg > 0 ? "Download/BgStage/Pack_bg000" + std::to_string(GetParam().battleBg) : "");
    // Stage 9 has a bundle name but no background, so the name alone proves nothing.
    EXPECT_EQ(!stage.empty() && AssetBundleCache::IsLoaded(stage), GetParam().background) << "the preload loaded it";
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/UiScene/Pack_QuestMap"));
    EXPECT_EQ(Find("CanvasBg/bg") != nullptr, GetParam().background);
    EXPECT_EQ(Find("CanvasFg/fg") != nullptr, GetParam().foreground);
    EXPECT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Clear; }));
}

INSTANTIATE_TEST_SUITE_P(Stages, BattleStage,
                         testing::Values(StageCase{"Forest", 1, true, true}, StageCase{"HarbourWithoutForeground", 2, true, false},
                                         StageCase{"QuestMissingFromTheProgress", 0, false, false},
                                         StageCase{"StageBundleMissing", 9, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
