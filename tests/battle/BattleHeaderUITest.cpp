/*
 * Checks the battle header on a view built by hand, with a party whose HP, order and size the
 * tests choose. Start puts the records into the battle data, adds the header and runs one frame,
 * so party, HP and the resumed flag have to be set before it. Afterwards HP changes reach the bars
 * through callbacks that each slot's gauge holds, while shakes, swaps and face updates go through
 * static calls that act on the current instance. The data stores and the bundle cache are static
 * and reset around each test, and tests with a table of cases call Reseat to begin each case from
 * a new scene.
 */
#include "battle/hud/BattleHeaderUI.h"

#include "battle/hud/GaugeBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterQuestReward.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "script/CharaRepeatFlash.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* HeaderTestBundle = "Download/UiScene/Pack_Battle";
// A std::string rather than a char pointer, so that Material can append the name and the extension
// with +.
const std::string HeaderTestMaterials = "Download/Other/Pack_Material/";

/// A header view with every node the header resolves, the two drop counters and a party whose members
/// 10001 to 10005 are Fire, Water, Earth, Wind and None, all at full HP (100), on the sample bundles.
struct BattleHeaderUITest : testing::Test {
    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // Ends SetUp with view and header still null. TearDown runs even then and touches nothing
        // but the static stores.
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TimeUtil::Reset();
        TemporaryData::Reset();
        MasterData::ClearMasterData();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(HeaderTestBundle));
        engine::RegisterEngineComponents(test.runtime.Registry());
        // The order fixes what a slot index means in the tests: index 0 is Fire, 1 Water, 2 Earth,
        // 3 Wind and 4 None.
        const Attribute attributes[] = {Attribute::Fire, Attribute::Water, Attribute::Earth, Attribute::Wind,
                                        Attribute::None};
        for (int32_t i = 0; i < 5; ++i) {
            MasterChara::Columns columns;
            columns.id = 10001 + i;
            columns.attribute = attributes[i];
            // Filled once for the whole test. Reseat leaves the master data alone, so the members
            // it makes anew still find their attributes under the same ids.
            MasterData::charaList()[columns.id] = std::make_shared<const MasterChara>(columns);
        }
        Reseat();
    }
    /// A fresh scene, battle record and party of five for the next case.
    void Reseat() {
        // Destroyed at once, so that the old header and the old counters, which are looked up by
        // name, do not stand beside the ones BuildView makes. On the call from SetUp there is
        // nothing to destroy.
        for (engine::Object* root : test.runtime.Roots()) test.runtime.DestroyImmediate(*root);
        TemporaryData::Reset();
        TimeUtil::Reset();
        records.clear();
        // New records rather than reused ones, so that HP set in one case does not reach the next.
        for (int32_t i = 0; i < 5; ++i) records.push_back(Member(10001 + i));
        BuildView();
    }
    void TearDown() override {
        TemporaryData::Reset();
        MasterData::ClearMasterData();
        AssetBundleCache::Reset();
        TimeUtil::Reset();
    }

    static std::shared_ptr<TemporaryBattleCharacter> Member(int32_t id) {
        auto record = std::make_shared<TemporaryBattleCharacter>();
        record->m_MasterCharaId = id;
        // With a maximum of 100 an HP value reads as a percentage: SetHp(40) means a bar at 0.4.
        record->m_BaseMaxHp = 100;
        record->SetHp(100);
        return record;
    }

    engine::Image& AddImage(const std::string& name, engine::Object& parent) {
        return test.Create(name, &parent).AddComponent<engine::Image>();
    }

    // Nodes are found by name and path, so the names and nesting here are part of what the header
    // expects. Names count from 1, while the slot indices of the tests count from 0.
    void BuildView() {
        view = &test.Create("Header");
        view->SetLocalPosition({-BattleHeaderUI::RestingShiftX, 40, 0});
        for (int32_t i = 1; i <= 5; ++i) {
            engine::Object& slot = test.Create("Face" + std::to_string(i), view);
            slot.SetLocalPosition({static_cast<float>(i * 80), 0, 0});
            AddImage("Face", slot);
            AddImage("BackGauge", slot);
            AddImage("FrontGauge", slot);
            // The gauge sits on the slot's root, beside its two bar images rather than on one of
            // them, and Gauge looks for it there.
            slot.AddComponent<GaugeBehaviour>();
        }
        for (int32_t j = 1; j <= 3; ++j) {
            engine::Object& slot = test.Create("FormationIcon" + std::to_string(j), view);
            for (const char* name : {"Base", "Icon", "edge", "FlashOver"}) AddImage(name, slot);
            test.Create("CoolTime", &slot).AddComponent<engine::GridLayoutGroup>();
            test.Create("ActivatingEffect", &slot);
            // The "not set" mark is a sibling of the formation icon and not its child, so either
            // can be shown while the other is hidden.
            test.Create("FormationIconNotSet" + std::to_string(j), view);
        }
        // The two counters are roots of the scene, outside the header's view, so tests reach them
        // through the runtime instead of Node.
        for (const char* name : {"BoxNum", "BagNum"}) test.Create(name).AddComponent<engine::Text>();
    }

    /// The party list as it stands, the header added and its first frame run.
    BattleHeaderUI& Start() {
        // Must come before the header is added, as its first frame reads the party. The list
        // shares the members with records, so a later SetHp on a record reaches the battle, while
        // swapping entries of the list leaves the order of records as it was.
        TemporaryData::BattleData().CharacterList() = records;
        header = &view->AddComponent<BattleHeaderUI>();
        test.Step();
        return *header;
    }

    engine::Object& Node(const std::string& path) const {
        engine::Object* found = view->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    engine::Image& Image(const std::string& path) const { return *Node(path).GetComponent<engine::Image>(); }
    // Takes an index from 0, like the helpers below: Front(3) is the node Face4/FrontGauge.
    engine::Image& Front(int32_t slot) const { return Image("Face" + std::to_string(slot + 1) + "/FrontGauge"); }
    engine::Image& Back(int32_t slot) const { return Image("Face" + std::to_string(slot + 1) + "/BackGauge"); }
    engine::Image& Face(int32_t slot) const { return Image("Face" + std::to_string(slot + 1) + "/Face"); }
    engine::Object& Root(int32_t slot) const { return Node("Face" + std::to_string(slot + 1)); }
    GaugeBehaviour& Gauge(int32_t slot) const { return *Root(slot).GetComponent<GaugeBehaviour>(); }
    static std::shared_ptr<engine::Material> Material(const char* name) {
        return AssetBundleCache::GetMaterial(HeaderTestMaterials + name + ".mat");
    }
    bool Tweening(const engine::Object& object) { return test.runtime.Tweens().IsTweening(object); }

    testing_support::TestRuntime test;
    std::vector<std::shared_ptr<TemporaryBattleCharacter>> records;
    // Both are owned by the runtime. After Reseat, view points at the new scene, but header is
    // stale until Start sets it again.
    engine::Object* view = nullptr;
    BattleHeaderUI* header = nullptr;
};

// Paths are compared without loading any bundle. None and a value outside the enumeration give an
// empty path, and getHpSprite must then return null by itself, which is why it is called just for
// those cases.
TEST(BattleHeaderUISprites, TheHpSpriteFollowsTheAttributeAndTheBenchVariant) {
    struct Case {
        Attribute attribute;
        bool sub;
        const char* path;
    } const cases[] = {
        {Attribute::Water, false, "Download/UiScene/Pack_Battle/Header/character_guage03.png"},
        {Attribute::Wind, true, "Download/UiScene/Pack_Battle/Header/character_guage_sub01.png"},
        {Attribute::Fire, false, "Download/UiScene/Pack_Battle/Header/character_guage02.png"},
        {Attribute::Earth, true, "Download/UiScene/Pack_Battle/Header/character_guage_sub04.png"},
        {Attribute::None, false, ""},
        {Attribute::None, true, ""},
        {static_cast<Attribute>(9), false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleHeaderUI::HpSpritePath(c.attribute, c.sub), c.path) << static_cast<int>(c.attribute) << c.sub;
        if (!*c.path) {
            EXPECT_EQ(BattleHeaderUI::getHpSprite(c.attribute, c.sub), nullptr);
        }
    }
}

TEST(BattleHeaderUIStatics, WithoutAHeaderTheStaticOperationsDoNothing) {
    // An instance left by another test would make the calls below act on it. The expectation at
    // the end checks that none of them creates one.
    ASSERT_EQ(BattleHeaderUI::Instance(), nullptr);
    BattleHeaderUI::UpdateFaceIcons();
    BattleHeaderUI::ShakeFaceIcon(0);
    BattleHeaderUI::SwitchMember(3, 1);
    BattleHeaderUI::PlayFormationBuffStartEffect(0);
    BattleHeaderUI::PlayCoolTimeEndEffect(0);
    EXPECT_EQ(BattleHeaderUI::Instance(), nullptr);
}

// Tests that compare a slot's sprite with getHpSprite would also pass if both were null. Missing
// sprites are therefore reported here.
TEST_F(BattleHeaderUITest, TheSampleHpSpritesAreThere) {
    for (Attribute attribute : {Attribute::Fire, Attribute::Water, Attribute::Earth, Attribute::Wind})
        for (bool sub : {false, true}) EXPECT_NE(BattleHeaderUI::getHpSprite(attribute, sub), nullptr);
    EXPECT_NE(AssetBundleCache::GetSprite(BattleHeaderUI::NotSetSpritePath), nullptr);
}

TEST_F(BattleHeaderUITest, SlotsBeyondThePartyShowNotSetWithoutFillsAndFormationSlotsBeyondItHide) {
    struct Case {
        std::size_t members;
        // The third formation slot needs a third member: parties of 5 and 3 show it, a party of 2
        // does not.
        bool thirdFormationSlot;
    } const cases[] = {{5, true}, {3, true}, {2, false}};
    for (const Case& c : cases) {
        Reseat();
        // Shortens the party from the end, so 3 keeps the ids 10001 to 10003. It has to follow
        // Reseat, which fills the list up to five again.
        records.resize(c.members);
        BattleHeaderUI& started = Start();
        EXPECT_EQ(BattleHeaderUI::Instance(), &started);
        const auto notSet = AssetBundleCache::GetSprite(BattleHeaderUI::NotSetSpritePath);
        for (int32_t slot = 0; slot < 5; ++slot) {
            const bool member = slot < static_cast<int32_t>(c.members);
            // The two sides must agree: a member's face differs from the "not set" sprite and an
            // empty slot's face is that sprite.
            EXPECT_EQ(Face(slot).GetSprite() == notSet, !member) << c.members << " members, slot " << slot;
            EXPECT_EQ(Front(slot).GetObject().ActiveSelf(), member) << c.members << " members, slot " << slot;
            EXPECT_EQ(Back(slot).GetObject().ActiveSelf(), member) << c.members << " members, slot " << slot;
            if (member) {
                const auto icon = AssetBundleCache::GetFaceIcon(records[slot]->GetResourceId(), started);
                EXPECT_EQ(Face(slot).GetSprite(), icon);
                EXPECT_NE(Face(slot).GetSprite(), nullptr) << "the sample party's face icons";
            }
        }
        // A shown formation slot shows either its icon or its "not set" mark.
        const bool third = Node("FormationIcon3").ActiveSelf() || Node("FormationIconNotSet3").ActiveSelf();
        EXPECT_EQ(third, c.thirdFormationSlot) << c.members;
        EXPECT_TRUE(Node("FormationIcon2").ActiveSelf() || Node("FormationIconNotSet2").ActiveSelf()) << c.members;
    }
}

TEST_F(BattleHeaderUITest, EachSlotGetsItsMembersSpriteAndGaugeCallbacks) {
    records[1]->SetHp(40);
    BattleHeaderUI& started = Start();
    for (int32_t slot = 0; slot < 5; ++slot) {
        const auto attribute = records[slot]->MasterChara()->attribute();
        // Indices 3 and 4 are the bench and take the sub variant; 0 to 2 take the main one.
        EXPECT_EQ(Front(slot).GetSprite(), BattleHeaderUI::getHpSprite(attribute, slot > 2)) << slot;
    }
    EXPECT_EQ(Front(4).GetSprite(), nullptr) << "None has no sprite";
    EXPECT_FLOAT_EQ(Gauge(1).TargetRate(), 0.4f);
    // Swaps the list entries directly, without telling the header. Gauge 0 then reads the member
    // with 40 of 100 HP, so the callbacks must look up the index at each call and not hold on to a
    // member.
    std::swap(TemporaryData::BattleData().CharacterList()[1], TemporaryData::BattleData().CharacterList()[0]);
    EXPECT_FLOAT_EQ(Gauge(0).TargetRate(), 0.4f) << "the callbacks read whoever stands at the index";
    EXPECT_EQ(started.GetFaceImageObject(2), &Face(2).GetObject());
}

TEST_F(BattleHeaderUITest, AResumedBattleShowsEveryBarAtOnceAndAFreshOneGlides) {
    for (bool resumed : {false, true}) {
        Reseat();
        for (auto& record : records) record->SetHp(50);
        // Has to be set before Start, because the header's first frames decide whether the bars
        // jump or glide.
        TemporaryData::BattleData().SetBackupLoad(resumed);
        Start();
        // Two frames have run with this one. A resumed bar already stands at 0.5, while a fresh
        // one is still on its way down to it and so reads higher.
        test.Step();
        for (int32_t slot = 0; slot < 5; ++slot) {
            if (resumed) {
                EXPECT_FLOAT_EQ(Front(slot).FillAmount(), 0.5f) << "slot " << slot;
            } else {
                EXPECT_GT(Front(slot).FillAmount(), 0.5f) << "slot " << slot;
            }
        }
    }
}

TEST_F(BattleHeaderUITest, TheSpriteIsSetAgainOnlyWhenARisingFillCrossesAQuarterOrAHalf) {
    struct Case {
        float prev, next;
        bool sets;
    } const cases[] = {
        {0.2f, 0.3f, true},  {0.25f, 0.26f, true}, {0.4f, 0.6f, true},  {0.5f, 0.51f, true}, {0.1f, 0.9f, true},
        {0.3f, 0.2f, false}, {0.6f, 0.4f, false},  {0.26f, 0.5f, false}, {0.51f, 1, false},  {0.2f, 0.25f, false},
    };
    Start();
    for (const Case& c : cases) {
        // Emptied first, so that a sprite found afterwards can only come from the callback.
        Front(1).SetSprite(nullptr);
        // The callback sets the image itself and returns null. It is called directly with both
        // values, which tests the marks without depending on how far a bar moves in a frame.
        EXPECT_EQ(Gauge(1).ChangeSprite()(c.prev, c.next), nullptr) << "the gauge keeps what the header set";
        EXPECT_EQ(Front(1).GetSprite() != nullptr, c.sets) << c.prev << " to " << c.next;
        if (c.sets) {
            EXPECT_EQ(Front(1).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Water, false));
        }
    }
}

TEST_F(BattleHeaderUITest, AHealSetsTheSpriteOnceAtTheCrossingAndAFallNever) {
    // From 20 to 30 passes 0.25 and from 40 to 60 passes 0.5. From 60 to 20 passes both marks
    // downwards, which must set nothing.
    struct Case {
        int32_t from, to;
        float crossing;  // 0: no crossing
    } const cases[] = {{20, 30, 0.25f}, {40, 60, 0.5f}, {60, 20, 0}};
    for (const Case& c : cases) {
        Reseat();
        records[3]->SetHp(c.from);
        // A resumed battle puts the bar at its starting value without a glide, so the rise
        // measured below begins exactly at from / 100.
        TemporaryData::BattleData().SetBackupLoad(true);
        Start();
        test.Step(2);
        ASSERT_FLOAT_EQ(Front(3).FillAmount(), static_cast<float>(c.from) / 100);
        Front(3).SetSprite(nullptr);
        Front(3).GetObject().AddComponent<CharaRepeatFlash>();
        records[3]->SetHp(c.to);
        int sets = 0;
        for (int frame = 0; frame < 120; ++frame) {
            // Kept from before the frame, so that the frame that sets the sprite can be shown to
            // be the one that passes the mark: at most the mark before it, above it after.
            const float before = Front(3).FillAmount();
            test.Step();
            if (!Front(3).GetSprite()) continue;
            ++sets;
            EXPECT_LE(before, c.crossing) << c.from << " to " << c.to;
            EXPECT_GT(Front(3).FillAmount(), c.crossing) << c.from << " to " << c.to;
            EXPECT_EQ(Front(3).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Wind, true));
            // Emptied again, so that a second setting in a later frame would be counted as well.
            Front(3).SetSprite(nullptr);
        }
        EXPECT_EQ(sets, c.crossing > 0 ? 1 : 0) << c.from << " to " << c.to;
        EXPECT_EQ(Front(3).GetObject().GetComponent<CharaRepeatFlash>() == nullptr, c.crossing > 0)
            << "the crossing removes the fill's flash";
    }
}

TEST_F(BattleHeaderUITest, AHitDuringAShakeRestartsItFromTheStoredPlaceAndTheFaceStaysRedUntilItEnds) {
    Start();
    const engine::Vector3 home = Root(0).LocalPosition();
    const auto color = [&] { return SceneObjectExtentions::GetAddiveColor(Face(0).GetObject()); };
    EXPECT_EQ(color(), (engine::Color{0, 0, 0, 1})) << "the first update writes black";
    BattleHeaderUI::ShakeFaceIcon(0);
    test.Step(2);
    EXPECT_TRUE(Tweening(Root(0)));
    EXPECT_EQ(color(), (engine::Color{1, 0, 0, 1}));
    // Moved away by hand so that the restart has something to undo. If it took the current place
    // as its start, the shake would run around home.x + 50 and end there.
    Root(0).SetLocalPosition({home.x + 50, home.y, home.z});
    BattleHeaderUI::ShakeFaceIcon(0);
    EXPECT_EQ(Root(0).LocalPosition(), home) << "the new shake starts from the stored place";
    int frames = 0;
    float widest = 0;
    // Counting begins after the second call, so a full 0.2 s shows that the shake began anew
    // instead of finishing the first one's time. At 60 frames a second that is about 12 frames;
    // the limit of 60 ends the loop if the tween does not.
    while (Tweening(Root(0)) && frames < 60) {
        test.Step();
        ++frames;
        widest = std::max(widest, std::fabs(Root(0).LocalPosition().x - home.x));
        EXPECT_EQ(Root(0).LocalPosition().y, home.y);
        // Asked again after the step, because the tween may have ended in it and the red is
        // required just while it runs.
        if (Tweening(Root(0))) {
            EXPECT_EQ(color(), (engine::Color{1, 0, 0, 1})) << "frame " << frames;
        }
    }
    EXPECT_NEAR(frames, 0.2f * test.runtime.TargetFrameRate(), 1.5f) << "0.2 s";
    EXPECT_LE(widest, BattleHeaderUI::ShakeAmount);
    EXPECT_GT(widest, 0);
    EXPECT_EQ(Root(0).LocalPosition(), home);
    // The colour is written by the header's update, so it gets one more frame after the shake has
    // ended before black is expected.
    test.Step();
    EXPECT_EQ(color(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(Face(1).GetObject()), (engine::Color{0, 0, 0, 1}));
}

TEST_F(BattleHeaderUITest, IndicesOutsideTheSlotsAreIgnored) {
    BattleHeaderUI& started = Start();
    for (int32_t index : {-1, 5, 99}) {
        EXPECT_EQ(started.GetFaceImageObject(index), nullptr) << index;
        BattleHeaderUI::ShakeFaceIcon(index);
        // Each position of the swap is tried with a bad index while the other is valid, so
        // checking just one of the two would not be enough.
        BattleHeaderUI::SwitchMember(index, 1);
        BattleHeaderUI::SwitchMember(3, index);
    }
    test.Step();
    // No tween means that neither a shake nor a face flip began, and slot 1 keeping its Water
    // sprite means that no half of a swap was carried out.
    EXPECT_EQ(test.runtime.Tweens().Count(), 0u);
    EXPECT_EQ(Front(1).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Water, false));
}

TEST_F(BattleHeaderUITest, ASwapExchangesSpritesFillsAndAttributesAndFlipsTheFaces) {
    records[1]->SetHp(30);
    records[3]->SetHp(80);
    // Shows the bars at 0.3 and 0.8 after two frames, without a glide, so the exchanged values can
    // be compared exactly.
    TemporaryData::BattleData().SetBackupLoad(true);
    Start();
    test.Step(2);
    // Set a little off the front bars, 0.35 against 0.3 and 0.85 against 0.8, so that a back bar
    // filled from a front one would be noticed.
    Back(1).SetFillAmount(0.35f);
    Back(3).SetFillAmount(0.85f);
    const auto waterFace = Face(1).GetSprite();
    const auto windFace = Face(3).GetSprite();
    ASSERT_NE(waterFace, windFace);
    // The party changes places before the header is told. The gauges read whoever stands at an
    // index, so without this they would pull the exchanged bars back to the old members' HP.
    TemporaryData::BattleData().SwitchMember(1, 3);
    BattleHeaderUI::SwitchMember(3, 1);
    // No frame has run since the call, so fills and bar sprites change at once. The faces take the
    // frames below.
    EXPECT_FLOAT_EQ(Front(1).FillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(Front(3).FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Back(1).FillAmount(), 0.85f);
    EXPECT_FLOAT_EQ(Back(3).FillAmount(), 0.35f);
    EXPECT_EQ(Front(3).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Water, true)) << "slot 4, bench variant";
    EXPECT_EQ(Front(1).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Wind, false)) << "slot 2, main variant";
    // These hold the first frame in which the faces are fully narrowed and the first in which the
    // sprite has changed; -1 means not yet.
    int narrowed = -1;
    int changed = -1;
    int frame = 0;
    for (; frame < 30; ++frame) {
        test.Step();
        const float scale = Face(1).GetObject().LocalScale().x;
        EXPECT_FLOAT_EQ(scale, Face(3).GetObject().LocalScale().x);
        if (narrowed < 0 && scale == 0) narrowed = frame;
        if (changed < 0 && Face(1).GetSprite() == windFace) changed = frame;
        // The flip is over when the new sprite is back at full width. The frame number is kept, as
        // the widening time is worked out from it.
        if (changed >= 0 && scale == 1) break;
        if (changed < 0) {
            EXPECT_EQ(Face(1).GetSprite(), waterFace) << "frame " << frame;
        }
    }
    const float fps = static_cast<float>(test.runtime.TargetFrameRate());
    EXPECT_NEAR(narrowed, BattleHeaderUI::FaceFlipTime * fps, 1.5f);
    // The sprite must not change while the old face still has any width, which would show as a
    // jump.
    EXPECT_GE(changed, narrowed);
    EXPECT_NEAR(frame - changed, BattleHeaderUI::FaceFlipTime * fps, 1.5f);
    EXPECT_EQ(Face(3).GetSprite(), waterFace);
    EXPECT_FLOAT_EQ(Face(1).GetObject().LocalScale().x, 1);
    // The attributes moved with the members: a later crossing of slot 2 sets the Wind sprite.
    Front(1).SetSprite(nullptr);
    Gauge(1).ChangeSprite()(0.2f, 0.3f);
    EXPECT_EQ(Front(1).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Wind, false));
}

TEST_F(BattleHeaderUITest, ADeadMemberGetsTheGrayscaleFace) {
    Start();
    records[2]->SetHp(0);
    BattleHeaderUI::UpdateFaceIcons();
    // Without this a missing material would pass unnoticed, since the dead member's face and the
    // lookup would both give null.
    ASSERT_NE(Material("DefaultUIGrayscaleMaterial"), nullptr);
    for (int32_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Face(slot).GetMaterial(), Material(slot == 2 ? "DefaultUIGrayscaleMaterial" : "DefaultUIMaterial"))
            << slot;
}

TEST_F(BattleHeaderUITest, TheHeaderRestsWithinTwoUnitsOfItsPlace) {
    BattleHeaderUI& started = Start();
    // Just x differs between the cases; y and z stay where the header has them.
    const engine::Vector3 start = view->LocalPosition();
    struct Case {
        float x;
        // The limit itself is outside: 1.99 to either side rests, 2 does not. No frame runs in
        // between, so the answer comes from the position as it stands.
        bool rests;
    } const cases[] = {{0, true}, {1.99f, true}, {-1.99f, true}, {2, false}, {-2, false}, {-799.99f, false}};
    for (const Case& c : cases) {
        view->SetLocalPosition({c.x, start.y, start.z});
        EXPECT_EQ(started.IsDefaultPos(), c.rests) << c.x;
    }
}

TEST_F(BattleHeaderUITest, TheDropCountersAreWrittenOnce) {
    TemporaryData::QuestData().StageReward = {
        std::make_shared<MasterQuestReward>(11, 1, 0, net::wire::PresentType::Item, 1, 1, 0, 1),
        std::make_shared<MasterQuestReward>(12, 1, 0, net::wire::PresentType::Item, 5, 1, 0, 2)};
    auto& drops = TemporaryData::BattleData().DropItemList;
    for (int32_t id : {12, 12, 11, 11, 12}) drops.push_back(std::make_shared<TemporaryDropItem>(id));
    // Four of the five drops are collected, two of each reward, so both counters read 2. If the
    // fifth were counted too, one of them would read 3.
    for (std::size_t i = 0; i < 4; ++i) drops[i]->SetIsGet(true);
    Start();
    auto& box = *test.runtime.Find("BoxNum")->GetComponent<engine::Text>();
    auto& bag = *test.runtime.Find("BagNum")->GetComponent<engine::Text>();
    EXPECT_EQ(box.GetText(), "2");
    EXPECT_EQ(bag.GetText(), "2");
    drops[4]->SetIsGet(true);
    // A text the header would not write, so it survives the three frames just if the header leaves
    // the counter alone, although a further drop has been collected.
    box.SetText("x");
    test.Step(3);
    EXPECT_EQ(box.GetText(), "x") << "later counts are the drop collection's";
}

TEST_F(BattleHeaderUITest, TheBorrowsGoBackAndTheInstanceIsClearedOnDestroy) {
    BattleHeaderUI& started = Start();
    const auto borrowed = [&] {
        int count = 0;
        // The borrower is compared by address alone, so the count can still be asked for after the
        // header has been destroyed.
        for (const auto& info : AssetBundleCache::BorrowerList())
            if (info.Borrower == &started) ++count;
        return count;
    };
    EXPECT_GT(borrowed(), 0) << "the face icons' bundles";
    // Destroys just the header component, and the frame after it lets that take effect. The view
    // stays, so the shake below has a slot to move if the call were to reach one.
    test.runtime.Destroy(*header);
    test.Step();
    EXPECT_EQ(BattleHeaderUI::Instance(), nullptr);
    EXPECT_EQ(borrowed(), 0);
    BattleHeaderUI::ShakeFaceIcon(0);
    EXPECT_EQ(test.runtime.Tweens().Count(), 0u);
}

TEST_F(BattleHeaderUITest, DisablingTheHeaderPausesItsTweens) {
    Start();
    BattleHeaderUI::ShakeFaceIcon(1);
    test.Step();
    header->SetEnabled(false);
    const engine::Vector3 held = Root(1).LocalPosition();
    test.Step(3);
    EXPECT_EQ(Root(1).LocalPosition(), held);
    // The tween still exists and is merely held, so enabling the header lets it go on to its end.
    EXPECT_TRUE(Tweening(Root(1)));
    header->SetEnabled(true);
    // Well beyond the 0.2 s of a shake, whatever part of it was left when the header was disabled.
    test.Step(30);
    EXPECT_FALSE(Tweening(Root(1)));
}

}  // namespace
