/*
 * Writes small character bundles, lets the cache read them and checks the resulting frame records,
 * counts, log entries and loaded bundles. A motion file lists a motion, a number and a rectangle
 * per line; a numbered frame is looked up by name among the sprites and alpha sprites of the
 * sheets, and the number in the sprite name is one lower than the frame's. LoadMotionSprite reads
 * a character ahead, while asking for a frame reads it on demand. Records carry the scene they
 * were read in, and Clean() uses it to decide which ones to drop.
 */
#include "script/CharaMotionSpriteResouces.h"

#include "MotionFixture.h"
#include "content/AssetBundleCache.h"
#include "net/request/ResultScreens.h"
#include "script/MotionSpritePrimitive.h"

#include <gmock/gmock.h>

namespace {

using script_test::SpriteCut;
using testing::ElementsAre;

struct CharaMotionSpriteResoucesTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        // Records are stamped with the current scene, so the object that answers for it must be in
        // place before a character is read.
        SetResultScreens(&scenes);
    }
    void TearDown() override {
        // The answering object is a member of this fixture, so the pointer to it is withdrawn
        // before the fixture is destroyed.
        SetResultScreens(nullptr);
        MotionFixture::TearDown();
    }
    // Cells run left to right in rows of five, 64 pixels each: cell 7 lands at x 128, y 64.
    static SpriteCut Cut(std::string name, int cell) {
        return {std::move(name), static_cast<float>(cell % 5 * 64), static_cast<float>(cell / 5 * 64), 64, 64};
    }
    /// A character whose motion file is the text, with sprites named as given on one sheet and its alpha sheet.
    void WriteCharacter(const std::string& name, const std::string& motions, const std::vector<std::string>& sprites,
                        const std::vector<std::string>& alphas) const {
        std::vector<SpriteCut> cuts, alphaCuts;
        for (std::size_t i = 0; i < sprites.size(); ++i) cuts.push_back(Cut(sprites[i], static_cast<int>(i)));
        // Alpha cuts are numbered on their own, so a sprite may sit in different cells on the two
        // sheets, as wait-00 does for c00003 when it is the fourth sprite but the third alpha.
        for (std::size_t i = 0; i < alphas.size(); ++i) alphaCuts.push_back(Cut(alphas[i], static_cast<int>(i)));
        WriteBundle("Download/Character/Pack_" + name,
                    {Text("Other/all_motion.bytes", motions), Sheet("Image/all_0.png", cuts),
                     Sheet("Image/all_alpha_0.png", alphaCuts)});
    }
    std::shared_ptr<MotionSpritePrimitive> Frame(const std::string& name, const std::string& motion, int32_t no) {
        return cache->GetMotionSpritePrimitive(name, motion, no);
    }

    script_test::SceneAnswer scenes;
};

TEST_F(CharaMotionSpriteResoucesTest, AnEmptySheetEndsTheSheetsAndFramesOnLaterOnesLogTheirMissingSprite) {
    // Sheet 1 has no sprites and stops the search before sheet 2, so wait-02 is in the bundle but
    // is not found for frame 3.
    WriteBundle("Download/Character/Pack_c00002",
                {Text("Other/all_motion.bytes", "wait,anchor,0,0,64,64\nwait,1,0,0,64,64\nwait,2,0,0,64,64\nwait,3,0,0,64,64\n"),
                 Sheet("Image/all_0.png", {Cut("wait-00", 0), Cut("wait-01", 1)}),
                 Sheet("Image/all_alpha_0.png", {Cut("wait-00", 0), Cut("wait-01", 1)}), Sheet("Image/all_1.png", {}),
                 Sheet("Image/all_2.png", {Cut("wait-02", 2)}), Sheet("Image/all_alpha_2.png", {Cut("wait-02", 2)})});
    cache->LoadMotionSprite("c00002");
    ASSERT_NE(Frame("c00002", "wait", 2), nullptr);
    EXPECT_NE(Frame("c00002", "wait", 2)->Sprite(), nullptr);
    const auto third = Frame("c00002", "wait", 3);
    ASSERT_NE(third, nullptr) << "the frame stays in the cache without its sprite";
    EXPECT_EQ(third->Sprite(), nullptr);
    EXPECT_EQ(Logged("ERROR SPRITE :c00002 :wait-02 :3"), 1) << logged;
    EXPECT_EQ(Logged("ERROR SPRITE :"), 1);
    EXPECT_THAT(cache->ErrorFiles(), ElementsAre("c00002"));
    EXPECT_EQ(cache->GetMotionFrame("c00002", "wait"), 3);
}

TEST_F(CharaMotionSpriteResoucesTest, ReadsAnchorsContinuedMotionsAndMotionsInFirstAppearanceOrder) {
    WriteCharacter("c00003",
                   "atk,anchor,3,4,64,64\nwalk,1,0,0,64,64\natk,1,10,20,64,64\n,2,11,21,64,64\nwait,anchor,0,0,64,64\n"
                   "wait,1,0,0,64,64\nwalk,x,0,0,64,64\n",
                   {"walk-00", "atk-00", "01", "wait-00"}, {"walk-00", "atk-00", "wait-00"});
    cache->LoadMotionSprite("c00003");
    // The order follows the first numbered frame: atk is mentioned first, but only by its anchor,
    // so walk leads.
    EXPECT_THAT(cache->GetCharaMotionNames("c00003"), ElementsAre("walk", "atk", "wait"));
    const auto anchor = Frame("c00003", "atk", 0);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->Sprite(), nullptr);
    EXPECT_EQ(anchor->Alpha(), nullptr);
    EXPECT_EQ(anchor->Rect(), (engine::Rect{3, 4, 64, 64}));
    const auto second = Frame("c00003", "atk", 2);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->Sprite(), nullptr);
    EXPECT_EQ(second->Sprite()->Name(), "01") << "an empty first field names the sprite by the number alone";
    EXPECT_EQ(second->Alpha(), nullptr);
    EXPECT_EQ(Logged("Alpha Nullc00003 atk 2"), 1) << logged;
    EXPECT_EQ(cache->GetMotionFrame("c00003", "atk"), 2) << "the anchor is no frame";
    EXPECT_EQ(cache->GetMotionFrame("c00003", "walk"), 1) << "the malformed walk line is skipped";
    EXPECT_EQ(Logged("line 7:"), 1) << logged;
    EXPECT_EQ(Frame("c00003", "atk", 1)->Scene(), ResultScreens::SceneTitle);
}

TEST_F(CharaMotionSpriteResoucesTest, AFrameWithoutAlphaSpriteIsAnsweredWithoutReadingTheCharacterAgain) {
    WriteCharacter("c00003", "atk,anchor,0,0,64,64\natk,1,0,0,64,64\n", {"atk-00"}, {});
    for (int i = 0; i < 3; ++i) EXPECT_NE(Frame("c00003", "atk", 1), nullptr);
    // Three requests log one missing alpha: a frame that never had an alpha sprite must not be
    // treated like one whose alpha was lost, or each request would read the character again.
    EXPECT_EQ(Logged("Alpha Null"), 1) << logged;
}

TEST_F(CharaMotionSpriteResoucesTest, MotionsWhoseNamesEndInDigitsKeepTheirOwnFrames) {
    // Joined without a separator, wait with 11 and wait1 with 1 both give wait11, so a cache key
    // built that way would mix up the two frames.
    std::string motions = "wait,anchor,0,0,64,64\nwait1,anchor,0,0,64,64\nwait1,1,1,1,64,64\n";
    for (int no = 1; no <= 11; ++no) motions += "wait," + std::to_string(no) + ",0,0,64,64\n";
    WriteCharacter("c00004", motions, {"wait1-00", "wait-10"}, {});
    EXPECT_EQ(Frame("c00004", "wait1", 1)->Sprite()->Name(), "wait1-00");
    EXPECT_EQ(Frame("c00004", "wait", 11)->Sprite()->Name(), "wait-10");
}

TEST_F(CharaMotionSpriteResoucesTest, AReadAfterALostAlphaSpriteKeepsTheOtherRecordsCountsAndList) {
    if (!CopySample("Download/Character/Pack_c00001")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set";
    const auto kept = Frame("c00001", "wait", 1);
    const auto anchor = Frame("c00001", "wait", 0);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(Frame("c00001", "atk", 3)->Alpha(), nullptr);
    const auto motions = cache->GetCharaMotionNames("c00001");
    const int32_t attacks = cache->GetMotionFrame("c00001", "atk");
    ASSERT_EQ(attacks, 6);

    // The bundle is removed while the cache still holds records read from it, which leaves those
    // records with a lost alpha.
    AssetBundleCache::RemoveAssetBunde("Download/Character/Pack_c00001");
    EXPECT_TRUE(kept->AlphaLost());
    // Asking for a frame with a lost alpha loads the bundle and reads the character again.
    // Counting its motion lines a second time would take atk from 6 frames to 12.
    const auto reread = Frame("c00001", "atk", 3);
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread->Alpha(), nullptr) << "the frame was read again with its alpha sprite";
    EXPECT_EQ(Frame("c00001", "wait", 0), anchor) << "the other records stay as they were";
    EXPECT_EQ(cache->GetMotionFrame("c00001", "atk"), attacks);
    EXPECT_EQ(cache->GetCharaMotionNames("c00001"), motions);
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/Character/Pack_c00001"));
}

TEST_F(CharaMotionSpriteResoucesTest, ACharacterWithoutMotionFileIsReadOnceAndHasNoMotions) {
    WriteBundle("Download/Enemy/Pack_m00009", {Sheet("Image/all_0.png", {Cut("wait-00", 0)})});
    cache->LoadMotionSprite("m00009");
    EXPECT_TRUE(cache->GetCharaMotionNames("m00009").empty());
    EXPECT_EQ(cache->GetMotionFrame("m00009", "wait"), 0);
    EXPECT_EQ(Frame("m00009", "wait", 1), nullptr);
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/Enemy/Pack_m00009")) << "the bundle is lent to the cache";
}

TEST_F(CharaMotionSpriteResoucesTest, CleaningKeepsTheFramesOfTheActiveSceneAndReturnsTheBundles) {
    WriteCharacter("c00003", "atk,anchor,0,0,64,64\natk,1,0,0,64,64\n", {"atk-00"}, {"atk-00"});
    WriteCharacter("c00005", "atk,anchor,0,0,64,64\natk,1,0,0,64,64\n", {"atk-00"}, {"atk-00"});
    scenes.scene = ResultScreens::SceneBattle;
    cache->LoadMotionSprite("c00003");
    const auto battleFrame = Frame("c00003", "atk", 1);
    // The record was read in the battle scene, which is still the current one, so it survives as
    // the same object.
    cache->Clean();
    EXPECT_EQ(Frame("c00003", "atk", 1), battleFrame) << "a clean-up in the battle scene keeps the battle's frames";

    // The scene changes before c00005 is read, so the next Clean() drops the battle's records. The
    // bundles of both characters go, whichever scene they were read in.
    scenes.scene = ResultScreens::SceneQuestMap;
    cache->LoadMotionSprite("c00005");
    cache->Clean();
    // The test's shared pointer keeps the record alive, so cleaning has to empty the record
    // itself; taking it out of the cache alone would leave its sprite reachable here.
    EXPECT_EQ(battleFrame->CharaName(), "") << "the record is cleaned up";
    EXPECT_EQ(battleFrame->Sprite(), nullptr);
    EXPECT_TRUE(cache->GetCharaMotionNames("c00003").empty());
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/Character/Pack_c00003"));
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/Character/Pack_c00005")) << "every bundle borrowed is returned";
    const auto again = Frame("c00003", "atk", 1);
    ASSERT_NE(again, nullptr) << "a frame asked for afterwards is read again";
    EXPECT_EQ(again->Scene(), ResultScreens::SceneQuestMap);
}

TEST_F(CharaMotionSpriteResoucesTest, CleaningWithoutAnActiveSceneDoesNothing) {
    WriteCharacter("c00003", "atk,anchor,0,0,64,64\natk,1,0,0,64,64\n", {"atk-00"}, {"atk-00"});
    cache->LoadMotionSprite("c00003");
    // With no current scene there is nothing to compare the records with, so both records and
    // bundles stay.
    scenes.scene = ResultScreens::SceneNone;
    cache->Clean();
    EXPECT_EQ(cache->GetCharaMotionNames("c00003").size(), 1u);
    EXPECT_TRUE(AssetBundleCache::IsLoaded("Download/Character/Pack_c00003"));
}

TEST_F(CharaMotionSpriteResoucesTest, ClearingEnemiesForgetsTheirFramesAndDropsTheirBundles) {
    WriteBundle("Download/Enemy/Pack_m00002", {Text("Other/all_motion.bytes", "dmg,anchor,0,0,64,64\ndmg,1,0,0,64,64\n"),
                                               Sheet("Image/all_0.png", {Cut("dmg-00", 0)})});
    const auto frame = Frame("m00002", "dmg", 1);
    ASSERT_NE(frame, nullptr);
    cache->ClearEnemySprite({"m00002"});
    // The frame is still held here, so clearing must empty it as well as forget it.
    EXPECT_EQ(frame->Sprite(), nullptr);
    EXPECT_TRUE(cache->GetCharaMotionNames("m00002").empty());
    EXPECT_FALSE(AssetBundleCache::IsLoaded("Download/Enemy/Pack_m00002"));
}

TEST_F(CharaMotionSpriteResoucesTest, TheCacheIsFoundOnItsSceneObjectOnly) {
    EXPECT_EQ(CharaMotionSpriteResouces::GetInstance(), cache);
    // Renaming the object is enough to hide the cache, although the component itself still exists.
    cache->GetObject().SetName("Elsewhere");
    EXPECT_EQ(CharaMotionSpriteResouces::GetInstance(), nullptr);
}

}  // namespace
