// Attribute tints and the member-change icon of the character menu, built from its sample template:
// face, HP sprite and fill, the tap's pair, a member without HP, an empty bench index and the bundle
// borrow given back on destroy.

#include "battle/BattleComponents.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/CharaChangeIcon.h"
#include "battle/hud/StatusAttributeColor.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/ScriptComponents.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Key of the character row that SetUp() inserts and that Member() writes into the members it
// builds, so both sides must use this one id.
constexpr int32_t ChangeIconChara = 10001;

/// The sample bundles, a Fire character row of the sample party and the open member.
struct CharaChangeIconTest : testing::Test {
    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // A skip in SetUp() also skips the test body, but TearDown() still runs, so the resets
        // there must cope with a fixture that was not filled.
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiPopup/Pack_BattleCharacterMenu"));
        // The component types have to be known to the registry before Open() instantiates the
        // template, because Open() fetches CharaChangeIcon from the finished object.
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        RegisterBattleComponents(test.runtime.Registry());
        MasterChara::Columns columns;
        columns.id = ChangeIconChara;
        columns.name = "Chara";
        columns.attribute = Attribute::Fire;
        MasterData::charaList().insert_or_assign(ChangeIconChara, std::make_shared<MasterChara>(columns));
        current = Member(100);
    }
    // The tables and the bundle cache are static state shared by the tests of the process. The
    // runtime is a fixture member, so its objects are destroyed after this reset.
    void TearDown() override {
        MasterData::Reset();
        AssetBundleCache::Reset();
    }

    static std::shared_ptr<TemporaryBattleCharacter> Member(int32_t hp) {
        auto member = std::make_shared<TemporaryBattleCharacter>();
        member->m_MasterCharaId = ChangeIconChara;
        // With a maximum of 100 the hp passed in reads as a percentage: 40 gives the fill of 0.4
        // tested below.
        member->m_BaseMaxHp = 100;
        member->SetHp(hp);
        return member;
    }
    /// The icon from its template for the bench member (none: an empty bench index), after its first frame.
    CharaChangeIcon& Open(const std::shared_ptr<TemporaryBattleCharacter>& chara) {
        engine::Object* object = AssetBundleCache::GetInstantiatedTemplate(CharaChangeIcon::TemplatePath);
        EXPECT_NE(object, nullptr);
        auto* icon = object->GetComponent<CharaChangeIcon>();
        // The callback records the pair in place of a real member change, so a test can tell from
        // swaps how often it ran and in which order the two members came.
        icon->Setup(current, chara,
                    [this](const auto& leaving, const auto& coming) { swaps.emplace_back(leaving, coming); });
        test.Step();
        return *icon;
    }
    // Two nested nodes carry the name FaceName: the outer one holds the button and the gauge, the
    // inner one the face image. Face() therefore searches again from here.
    static engine::Object& Button(const CharaChangeIcon& icon) { return *icon.GetObject().Find(CharaChangeIcon::FaceName); }
    static engine::Image& Face(const CharaChangeIcon& icon) {
        return *Button(icon).Find(CharaChangeIcon::FaceName)->GetComponent<engine::Image>();
    }
    static engine::Image& Fill(const CharaChangeIcon& icon) {
        return *Button(icon).Find(CharaChangeIcon::GaugeName)->GetComponent<engine::Image>();
    }
    static bool Borrows(const CharaChangeIcon& icon) {
        // Borrowers are matched by address, so two icons of the same template would still be told
        // apart.
        const auto& list = AssetBundleCache::BorrowerList();
        return std::any_of(list.begin(), list.end(), [&](const auto& info) { return info.Borrower == &icon; });
    }

    testing_support::TestRuntime test;
    std::shared_ptr<TemporaryBattleCharacter> current;
    std::vector<std::pair<std::shared_ptr<TemporaryBattleCharacter>, std::shared_ptr<TemporaryBattleCharacter>>> swaps;
};

TEST_F(CharaChangeIconTest, AttributeColorsWriteTheirPair) {
    auto& image = test.Create("Icon").AddComponent<engine::Image>();
    image.SetMaterial(AssetBundleCache::GetMaterial("Download/Other/Pack_Material/DefaultUIMaterial.mat"));
    ASSERT_NE(image.GetMaterial(), nullptr);
    const struct {
        Attribute attr;
        engine::Color mul;
    } cases[] = {{Attribute::Water, {0, 205.0f / 255, 1, 1}}, {Attribute::None, {1, 1, 0.1f, 1}}};
    for (const auto& [attr, mul] : cases) {
        // White is written first so that the Clear() expected below proves that SetColor() also
        // resets the additive colour, and is not just a leftover default.
        SceneObjectExtentions::SetAdditiveColor(image.GetObject(), {1, 1, 1, 1});
        StatusAttributeColor::SetColor(attr, image);
        const engine::Color got = SceneObjectExtentions::GetMultiplicativeColor(image.GetObject());
        EXPECT_NEAR(got.r, mul.r, 1e-6) << static_cast<int>(attr);
        EXPECT_NEAR(got.g, mul.g, 1e-6) << static_cast<int>(attr);
        EXPECT_NEAR(got.b, mul.b, 1e-6) << static_cast<int>(attr);
        EXPECT_NEAR(got.a, mul.a, 1e-6) << static_cast<int>(attr);
        EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(image.GetObject()), engine::Color::Clear());
    }
    // This is the colour of the last case, None with 1, 1, 0.1, 1. A value outside the enum's
    // range has to leave it as it is.
    const engine::Color before = SceneObjectExtentions::GetMultiplicativeColor(image.GetObject());
    StatusAttributeColor::SetColor(static_cast<Attribute>(5), image);
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(image.GetObject()), before) << "outside None to Wind";
}

TEST_F(CharaChangeIconTest, BenchMemberShowsFaceAndHpAndHandsOverOnTap) {
    const auto bench = Member(40);
    CharaChangeIcon& icon = Open(bench);
    EXPECT_NE(Face(icon).GetSprite(), nullptr);
    EXPECT_EQ(BattleHeaderUI::HpSpritePath(Attribute::Fire, false),
              "Download/UiScene/Pack_Battle/Header/character_guage02.png");
    EXPECT_EQ(Fill(icon).GetSprite(), BattleHeaderUI::getHpSprite(Attribute::Fire, false));
    // Two null sprites would pass the equality above, so the sprite is also required to exist.
    EXPECT_NE(Fill(icon).GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(Fill(icon).FillAmount(), 0.4f);
    Button(icon).GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].first, current);
    EXPECT_EQ(swaps[0].second, bench);
}

TEST_F(CharaChangeIconTest, MemberWithoutHpIsGreyAndInert) {
    CharaChangeIcon& icon = Open(Member(0));
    EXPECT_FALSE(Button(icon).GetComponent<engine::Button>()->Enabled());
    EXPECT_EQ(Face(icon).GetMaterial(), AssetBundleCache::GetMaterial(CharaChangeIcon::GrayscaleMaterialPath));
    EXPECT_NE(Face(icon).GetMaterial(), nullptr);
    EXPECT_FLOAT_EQ(Fill(icon).FillAmount(), 0);
    // Raise() goes to the event directly although the button is disabled, so this shows that no
    // hand-over takes place even when the click arrives.
    Button(icon).GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_TRUE(swaps.empty());
}

TEST_F(CharaChangeIconTest, EmptyBenchIndexShowsNothing) {
    // Setup() accepts a null member: the icon object itself stays, its button node is hidden and
    // nothing is entered in the borrower list.
    CharaChangeIcon& icon = Open(nullptr);
    EXPECT_FALSE(Button(icon).ActiveSelf());
    EXPECT_FALSE(Borrows(icon));
}

TEST_F(CharaChangeIconTest, BorrowGoesBackOnDestroy) {
    CharaChangeIcon& icon = Open(Member(40));
    // The address is converted while the icon is alive; after the destroy it serves purely for
    // comparison and must not be dereferenced.
    const IAssetBundleBorrowable* borrower = &icon;
    EXPECT_TRUE(Borrows(icon));
    test.runtime.Destroy(icon.GetObject());
    test.Step();
    const auto& list = AssetBundleCache::BorrowerList();
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [&](const auto& info) { return info.Borrower == borrower; }));
}

}  // namespace
