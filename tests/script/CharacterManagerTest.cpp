#include "script/CharacterManager.h"

#include "MotionFixture.h"
#include "content/IAssetBundleBorrowable.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "net/request/ResultScreens.h"
#include "script/BattleFieldPort.h"
#include "script/CharacterBodyImage.h"
#include "ui/SceneObjectExtentions.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

/// Notes what the character manager asks of the battle field.
struct FieldNotes final : BattleFieldPort {
    void AddPauseBehaviour(engine::Object& object) override { paused.push_back(object.Name()); }
    void FollowWithShadow(engine::Object& shadow, engine::Object& character, bool keepPosY) override {
        followed.push_back(character.Name());
        followers.push_back(&shadow);
        // Every shadow asked for in these tests has to leave this flag off, so the check sits in
        // the call itself.
        EXPECT_FALSE(keepPosY);
    }
    std::vector<std::string> paused, followed;
    std::vector<engine::Object*> followers;
};

// Only its address matters: the cache lists it as the one who borrows a bundle.
struct Borrower : IAssetBundleBorrowable {};

struct CharacterManagerTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        CopyBuiltinTemplates();
        for (const char* bundle : {"Download/Other/Pack_Material", "Download/UiScene/Pack_Common", "Download/Character/Pack_c00001",
                                   "Download/Enemy/Pack_m00001", "Download/Effect/Pack_e10999", "Download/Effect/Pack_e00012"})
            ASSERT_TRUE(CopySample(bundle));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Common"));
        // Both ports are set before the manager is added, so it finds them from its first call on.
        SetResultScreens(&scenes);
        SetBattleFieldPort(&field);
        manager = &test.Create("CharacterManager").AddComponent<CharacterManager>();
        stage = &test.Create("Stage");
    }
    void TearDown() override {
        // The ports point at members of this fixture, so they are cleared before those members are
        // destroyed.
        SetBattleFieldPort(nullptr);
        SetResultScreens(nullptr);
        MotionFixture::TearDown();
    }
    static CharacterBodyImage& Body(engine::Object& character) { return *character.GetComponent<CharacterBodyImage>(); }
    static std::string MaterialOf(engine::Object& character) {
        const auto& material = Body(character).Image()->GetMaterial();
        // An empty name makes a comparison fail with a readable message, where reading a missing
        // material would crash.
        return material ? material->Name() : std::string();
    }

    script_test::SceneAnswer scenes;
    FieldNotes field;
    CharacterManager* manager = nullptr;
    engine::Object* stage = nullptr;
};

TEST_F(CharacterManagerTest, ACharacterWithoutParentIsLoggedAndBuiltUnderTheManager) {
    // The number is padded to five digits for the object's name, c00012, while the log line shows
    // it bare, c12.
    engine::Object* character = manager->LoadCharacterEx("c", 12, "DefaultCharaMaterial", "wait", nullptr);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(Logged("NodeError: c12\n"), 1) << logged;
    EXPECT_EQ(character->Name(), "c00012");
    EXPECT_EQ(character->Parent(), &manager->GetObject());
    EXPECT_EQ(Body(*character).CharaName(), "c00012");
}

TEST_F(CharacterManagerTest, ABuiltCharacterShowsItsMotionAndGetsAPauseBehaviour) {
    engine::Object* character = manager->LoadCharacterEx("c", 1, "DefaultCharaMaterial", "walk", stage);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->Parent(), stage);
    CharacterBodyImage& body = Body(*character);
    EXPECT_EQ(body.getMotionName(), "walk");
    EXPECT_TRUE(body.GetMotionRepeat(false));
    // No step has run yet, so loading alone already puts up the motion's first picture.
    EXPECT_EQ(body.Image()->GetSprite()->Name(), "walk-00");
    EXPECT_FALSE(body.IsMotionEndDestroy());
    EXPECT_THAT(field.paused, testing::ElementsAre("c00001"));
}

TEST_F(CharacterManagerTest, FiguresTakeTheUiMaterialOutsideTheBattleScene) {
    engine::Object* home = manager->LoadCharacterEx("c", 1, "DefaultCharaMaterial", "wait", stage);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // allows a suffix after the material's name.
    EXPECT_EQ(MaterialOf(*home).rfind("DefaultUIMaterial_AndAlpha", 0), 0u) << MaterialOf(*home);
    // The scene is read while a character is built, so it has to change before the next load; the
    // same requested material then stays as asked.
    scenes.scene = ResultScreens::SceneBattle;
    engine::Object* battle = manager->LoadCharacterEx("m", 1, "DefaultCharaMaterial", "wait", stage);
    EXPECT_EQ(MaterialOf(*battle).rfind("DefaultCharaMaterial", 0), 0u) << MaterialOf(*battle);
    // An effect keeps the material it asked for, in its _AndAlpha form.
    engine::Object* effect = manager->LoadCharacterEx("e", 10999, "EffectDefault", "e10999", stage);
    EXPECT_EQ(MaterialOf(*effect).rfind("EffectDefault_AndAlpha", 0), 0u) << MaterialOf(*effect);
}

TEST_F(CharacterManagerTest, OnlyFiguresGetAShadowAndOnlyWhileTheSceneHasTheShadowCanvas) {
    // Has to come before the canvas is created: a figure built without one gets no shadow.
    EXPECT_EQ(Body(*manager->LoadCharacterEx("c", 1, "DefaultCharaMaterial", "wait", stage)).ShadowObject(), nullptr);
    engine::Object& shadows = test.Create("CanvasCharaShadow");
    // The canvas exists now, so the missing shadow is due to the kind "e" alone.
    engine::Object* effect = manager->LoadCharacterEx("e", 10999, "DefaultUIMaterial", "e10999", stage);
    EXPECT_EQ(Body(*effect).ShadowObject(), nullptr);
    EXPECT_TRUE(Body(*effect).IsMotionEndDestroy()) << "an effect goes when its motion ends";
    engine::Object* enemy = manager->LoadCharacterEx("m", 1, "DefaultCharaMaterial", "wait", stage);
    engine::Object* shadow = Body(*enemy).ShadowObject();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Parent(), &shadows);
    EXPECT_EQ(shadow->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(shadow->LocalPosition(), engine::Vector3{});
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(*shadow), engine::Color::Clear());
    // Three characters were built, but only the enemy reached the field with a shadow.
    EXPECT_THAT(field.followed, testing::ElementsAre("m00001"));
    EXPECT_EQ(field.followers.back(), shadow);
}

TEST_F(CharacterManagerTest, AnEffectGoesOnceItsMotionHasShownEveryPicture) {
    engine::Object* burst = manager->LoadCharacterEx("e", 12, "EffectDefault", "e00012", stage);
    ASSERT_NE(burst, nullptr);
    const engine::Ref<engine::Object> alive(burst);
    // Six steps lead from picture 0 to picture 6, the last one. The seventh step finds no further
    // picture and destroys the object.
    test.Step(6);
    EXPECT_EQ(Body(*burst).NowIndex(), 6);
    EXPECT_TRUE(alive);
    test.Step();
    EXPECT_FALSE(alive);
}

TEST_F(CharacterManagerTest, InTheBattleTheShadowGoesUnderTheBattlesOwnShadowCanvas) {
    // This outer canvas is there to be passed over. The inner one lies two levels below Battle, so
    // looking at direct children would miss it.
    test.Create("CanvasCharaShadow");
    engine::Object& battle = test.Create("Battle");
    engine::Object& inner = battle.CreateChild("Field").CreateChild("CanvasCharaShadow");
    engine::Object* character = manager->LoadCharacterEx("c", 1, "DefaultCharaMaterial", "wait", stage);
    ASSERT_NE(Body(*character).ShadowObject(), nullptr);
    EXPECT_EQ(Body(*character).ShadowObject()->Parent(), &inner);
}

TEST_F(CharacterManagerTest, ATemplateIsBuiltFromTheBundleItLendsItsBorrower) {
    WriteBundle("Download/Effect/Pack_e00020", {Text("Hit/hit.prefab", R"({"name": "hit", "components": []})")});
    Borrower borrower;
    // The path splits into the bundle Effect/Pack_e00020 and the folder Hit inside it; with the
    // name added, the asset is Hit/hit.prefab.
    engine::Object* object = manager->LoadTemplate("Effect/Pack_e00020/Hit", "hit", borrower);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "hit");
    const auto& borrows = AssetBundleCache::BorrowerList();
    // The borrow is recorded under the full bundle name, with the Download/ prefix the caller left
    // out.
    EXPECT_NE(std::find(borrows.begin(), borrows.end(), AssetBundleBorrowerInfo{&borrower, "Download/Effect/Pack_e00020"}),
              borrows.end());
    // A bundle that does not exist gives null.
    EXPECT_EQ(manager->LoadTemplate("Effect/Pack_e00021", "hit", borrower), nullptr);
}

TEST_F(CharacterManagerTest, ALaterManagerTakesOverTheRegistration) {
    EXPECT_EQ(CharacterManager::getInstance(), manager);
    // Counted before the second manager is added, so the one line belongs to the first.
    EXPECT_EQ(Logged("setup chara manager"), 1);
    auto& later = test.Create("Later").AddComponent<CharacterManager>();
    EXPECT_EQ(CharacterManager::getInstance(), &later);
    test.runtime.DestroyImmediate(later.GetObject());
    // The registration does not fall back to the first manager, although that one still exists.
    EXPECT_EQ(CharacterManager::getInstance(), nullptr);
}

TEST_F(CharacterManagerTest, PreloadingReadsTheCharactersFramesIntoTheCache) {
    manager->PreLoadCharacter("m00001");
    EXPECT_THAT(cache->GetCharaMotionNames("m00001"), testing::ElementsAre("wait", "step", "dmg", "walk", "atk"));
}

}  // namespace
