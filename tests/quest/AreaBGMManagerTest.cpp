/*
 * Walks a character over music areas and checks which track the sound manager plays. The fixture
 * builds the areas as children of the manager's object, and StandAt moves the character and runs
 * the frames in which the areas and then the manager notice it. The tests read the outcome from
 * the sound manager and not from the areas. They cover overlapping areas, leaving all areas, a
 * repeated request, a disabled manager and a character inside a symbol.
 */
#include "quest/map/AreaBGMManager.h"

#include "SoundFixture.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "quest/map/AreaBGM.h"
#include "quest/routes/MiniChara.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A music manager over three areas: bgm001 from x -100 to 100, bgm004 from x 50 to 250 (both from
/// y -100 to 100, so they share x 50 to 100) and bgm017 around (500, 0), 100 wide.
struct AreaBGMManagerTest : SoundFixture {
    void SetUp() override {
        SoundFixture::SetUp();
        for (const char* name : {"bgm001", "bgm004", "bgm017"})
            WriteBuiltinSheet(std::string("Download/Bgm/") + name + ".acb.bytes", {{name, 2.0, true}});
        sound = &runtime.Create("SoundManager").AddComponent<SoundManager>();
        chara = &runtime.Create(MiniChara::ObjectName).AddComponent<MiniChara>();
        engine::Object& root = runtime.Create(AreaBGMManager::ObjectName);
        root.AddComponent<engine::RectTransform>();
        manager = &root.AddComponent<AreaBGMManager>();
        // The order of creation is the order in the hierarchy, which decides between areas 1 and 4
        // when both are entered at once.
        Area(root, 1, {0, 0}, {200, 200});
        Area(root, 4, {150, 0}, {200, 200});
        Area(root, 17, {500, 0}, {100, 100});
        runtime.Step();
    }
    void TearDown() override {
        // Detaches the sound manager from the audio before the base fixture is torn down.
        SoundManager::UseAudio(nullptr);
        SoundFixture::TearDown();
    }
    // The area object carries the track number, and its child named Rect carries the bounds. The
    // position is the middle of the rectangle, so 200 wide at 150 reaches from 50 to 250.
    void Area(engine::Object& root, int32_t bgm, engine::Vector2 at, engine::Vector2 size) {
        engine::Object& area = runtime.Create("Area", &root);
        area.AddComponent<engine::RectTransform>();
        area.AddComponent<AreaBGM>().BgmNo = bgm;
        auto& rect = runtime.Create("Rect", &area).AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
    }
    /// Two frames: the areas and the manager step in no fixed order.
    void StandAt(engine::Vector2 at) {
        chara->GetObject().SetLocalPosition({at.x, at.y, 0});
        runtime.Step(2);
    }
    std::string Music() const { return sound->GetCurrentBgmName(); }
    // Reads the player that is current at the moment of the call, since a change of track can
    // change the player too.
    float FadeVolume() const { return sound->BgmPlayer(sound->CurrentBgmPlayerIndex()).FadeVolume(); }

    SoundManager* sound = nullptr;
    MiniChara* chara = nullptr;
    AreaBGMManager* manager = nullptr;
};

struct AreaBGMWalkStep {
    engine::Vector2 at;
    const char* music;
};

struct AreaBGMWalkCase {
    const char* name;
    std::vector<AreaBGMWalkStep> steps;
};

class AreaBGMWalk : public AreaBGMManagerTest, public testing::WithParamInterface<AreaBGMWalkCase> {};

// The steps of a case run in one session, so the music of a step can depend on the one before it.
TEST_P(AreaBGMWalk, PlaysTheMusicOfTheAreaThatHoldsTheCharacter) {
    for (const AreaBGMWalkStep& step : GetParam().steps) {
        StandAt(step.at);
        EXPECT_EQ(Music(), step.music) << "at " << step.at.x << ", " << step.at.y;
    }
}

// The point x 75 lies in areas 1 and 4. Entered from nowhere it gives bgm001, the first in the
// hierarchy, but coming from x 200 it keeps bgm004. At (1000, 1000) there is no area, and the last
// track goes on.
INSTANTIATE_TEST_SUITE_P(
    Walks, AreaBGMWalk,
    testing::Values(AreaBGMWalkCase{"FirstInHierarchyWins", {{{75, 0}, "bgm001"}}},
                    AreaBGMWalkCase{"SharedGroundKeepsTheCurrentArea", {{{200, 0}, "bgm004"}, {{75, 0}, "bgm004"}, {{0, 0}, "bgm001"}}},
                    AreaBGMWalkCase{"LeavingEveryAreaKeepsTheMusic", {{{0, 0}, "bgm001"}, {{1000, 1000}, "bgm001"}, {{500, 0}, "bgm017"}}}),
    [](const testing::TestParamInfo<AreaBGMWalkCase>& info) { return std::string(info.param.name); });

TEST_F(AreaBGMManagerTest, RefreshRequestsTheAreasMusicAgainWithAHalfSecondFade) {
    StandAt({0, 0});
    // Changes the track behind the manager's back. Three frames later it still plays, because the
    // character's area has not changed and the manager asks for nothing by itself.
    sound->PlayBgm(17, 0);
    runtime.Step(3);
    EXPECT_EQ(Music(), "bgm017");
    manager->Refresh();
    runtime.Step();
    EXPECT_EQ(Music(), "bgm001");
    // Eight frames after the refresh the fade must be under way, and after seventeen it must be
    // complete. At thirty frames a second, half a second is 15 frames, which lies between the two.
    runtime.Step(7);
    EXPECT_GT(FadeVolume(), 0);
    EXPECT_LT(FadeVolume(), 1);
    runtime.Step(9);
    EXPECT_FLOAT_EQ(FadeVolume(), 1);
}

TEST_F(AreaBGMManagerTest, ADisabledManagerFreezesItsChoice) {
    StandAt({0, 0});
    manager->SetEnabled(false);
    StandAt({500, 0});
    EXPECT_EQ(Music(), "bgm001");
    manager->SetEnabled(true);
    // One frame is enough here, because the areas went on noticing the character while only the
    // manager was disabled.
    runtime.Step();
    EXPECT_EQ(Music(), "bgm017");
}

TEST_F(AreaBGMManagerTest, WhileMovingBetweenSymbolsTheSymbolCounts) {
    engine::Object& symbol = runtime.Create("sym001");
    symbol.SetLocalPosition({500, 0, 0});
    chara->InSymbol = &symbol;
    // The symbol stands in area 17 and the character in area 1, so the track tells which position
    // was used. The symbol stays set in the second half, where the cleared flag alone returns the
    // choice to the character.
    chara->CheckBGMInSymbol = true;
    StandAt({0, 0});
    EXPECT_EQ(Music(), "bgm017");
    chara->CheckBGMInSymbol = false;
    StandAt({0, 0});
    EXPECT_EQ(Music(), "bgm001");
}

}  // namespace
