// The skill-name banner and the cut-ins in the sample battle: the party's skill entry opens the scene's
// banner with the skill's name and closes it after the skill; the party's burst plays the scene's solo
// cut-in, which opens the banner with the burst's name; the full burst's player shows the three main
// members' large portraits over the interface and gives their bundles back when it goes.

#include "BattleSceneFixture.h"

#include "battle/hud/ActionWindow.h"
#include "battle/hud/FullBurstCutin.h"
#include "battle/hud/SoloCutinEffect.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcData.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The sample characters with large portraits.
constexpr int32_t CutinSceneFirstChara = 10001;
// The one skill id these tests write to the master data. It serves as the active skill in one test
// and as the burst in another, and the tear-down removes it.
constexpr int32_t CutinSceneSkill = 9801;

/// The sample battle, fighting, with three members and an enemy far off.
class BattleCutinScene : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        // The members have to be in the battle data before the battle is entered, since the scene
        // builds its party from there.
        AddMembers(CutinSceneFirstChara, 3);
        ASSERT_NE(EnterBattle(), nullptr);
        AddFarEnemy();
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        // Reaching the battle state does not yet mean that all three members are counted as alive
        // on the board, so this is waited for separately before the party is kept.
        ASSERT_TRUE(StepUntil([&] {
            const auto* members = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
            return members && members->GetAliveMainList().size() == 3;
        }));
        party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
    }
    void TearDown() override {
        RemoveMembers(CutinSceneFirstChara, 3);
        MasterData::charaSkillActive().erase(CutinSceneSkill);
        BattleSceneTest::TearDown();
    }

    // An empty path matches any bundle of the borrower. The borrower is compared by address and
    // never dereferenced, so the question can still be asked after it has been destroyed.
    static bool CutinSceneBorrows(const IAssetBundleBorrowable* borrower, const std::string& path = {}) {
        const auto& list = AssetBundleCache::BorrowerList();
        return std::any_of(list.begin(), list.end(), [&](const auto& info) {
            return info.Borrower == borrower && (path.empty() || info.Path == path);
        });
    }

    /// A skill row of the name under CutinSceneSkill.
    static void AddSkillRow(const char* name) {
        // An existing row is replaced, so each test can give the same id its own name.
        MasterData::charaSkillActive().insert_or_assign(
            CutinSceneSkill, std::make_shared<const MasterCharaSkillActive>(CutinSceneSkill, name, 3, "",
                                                                            MasterOriginalSkillContents::Contents{}));
    }
    /// The first member's board object.
    engine::Object* FirstMember() const {
        for (engine::Object* member : party->GetMainMemberList())
            if (member->GetComponent<PcData>()->Data == TemporaryData::BattleData().CharacterList()[0]) return member;
        return nullptr;
    }
    std::string BannerName(const ActionWindow& window) const {
        const engine::Object* banner = window.AnimationObject();
        const engine::Object* name = banner ? banner->Find(ActionWindow::NamePath) : nullptr;
        // The result is empty while no banner is open or it has no name object, which lets the
        // tests poll this from the first step on.
        return name ? name->GetComponent<engine::Text>()->GetText() : std::string();
    }

    BattlePartyBehaviour* party = nullptr;
};

TEST_F(BattleCutinScene, ThePartysSkillEntryOpensTheScenesBannerWithTheSkillsName) {
    AddSkillRow("紅蓮の槍");
    TemporaryBattleCharaActiveSkill skill;
    skill.m_CharaSkillActiveId = CutinSceneSkill;
    skill.m_MaxUsableCount = skill.m_UsableCount = 3;
    // The record is held as a shared copy, so the remaining uses can be read from it after the
    // skill.
    auto record = TemporaryData::BattleData().CharacterList()[0];
    record->m_ActiveSkills = {skill};
    engine::Object* actor = FirstMember();
    ASSERT_NE(actor, nullptr);
    ActionWindow* window = ActionWindow::Find(test.runtime);
    ASSERT_NE(window, nullptr);
    // The static lookup and the scene path have to lead to the same object, which shows that the
    // scene's own banner is used and not a second one.
    EXPECT_EQ(&window->GetObject(), Find("ActionWindow"));

    party->StartActiveSkill(actor, ActiveSkillType::ActiveSkill1);
    ASSERT_TRUE(StepUntil([&] { return BannerName(*window) == "紅蓮の槍"; }, 90));
    EXPECT_EQ(window->AnimationObject()->Parent(), &window->GetObject());
    ASSERT_TRUE(StepUntil([&] { return !party->IsBurstOrSkill(); }, 600));
    // The banner may outlast the skill a little, so its closing gets 60 steps of its own.
    EXPECT_TRUE(StepUntil([&] { return window->AnimationObject() == nullptr; }, 60)) << "closed after the skill";
    // One use out of three is spent, which leaves 2.
    EXPECT_EQ(record->m_ActiveSkills[0].UsableCount(), 2);
}

TEST_F(BattleCutinScene, ThePartysBurstPlaysTheScenesCutInWithTheBurstsBanner) {
    AddSkillRow("蒼炎の輝き");
    MasterChara::Columns columns;
    columns.id = CutinSceneFirstChara;
    columns.attribute = Attribute::Fire;
    // The burst refers to the same table as active skills, so the row added above supplies the
    // banner's name.
    columns.prism_burst_id = CutinSceneSkill;
    MasterData::charaList().insert_or_assign(columns.id, std::make_shared<const MasterChara>(columns));
    engine::Object* actor = FirstMember();
    ASSERT_NE(actor, nullptr);
    SoloCutinEffect* cutin = SoloCutinEffect::Find(test.runtime);
    ASSERT_NE(cutin, nullptr);
    EXPECT_EQ(&cutin->GetObject(), Find("SoloCutinEffect"));
    ActionWindow* window = ActionWindow::Find(test.runtime);
    ASSERT_NE(window, nullptr);

    party->StartPrismBurst({actor});
    // The cut-in starts a while after the request. It is waited for first, because the later check
    // for its end would pass at once if it had never begun.
    ASSERT_TRUE(StepUntil([&] { return cutin->IsPlaying(); }, 90));
    EXPECT_EQ(cutin->AnimationObject()->Parent(), &cutin->GetObject());
    EXPECT_TRUE(StepUntil([&] { return BannerName(*window) == "蒼炎の輝き"; }, 90));
    EXPECT_TRUE(StepUntil([&] { return !cutin->IsPlaying(); }, 300));
    // The burst runs on after its cut-in, so its own end is waited for separately.
    EXPECT_TRUE(StepUntil([&] { return !party->IsBurstOrSkill(); }, 600));
}

TEST_F(BattleCutinScene, TheFullBurstShowsTheMainMembersPortraitsAndGivesTheirBundlesBack) {
    // The script is played directly, without a burst of the party, so the portraits have to find
    // the main members by themselves.
    engine::Object* played = TvActionScript::PlayAndEndDelete("FullBurst", "ACTION", nullptr, nullptr);
    ASSERT_NE(played, nullptr);
    // The player deletes itself at its end, so it is followed through a reference.
    const engine::Ref<engine::Object> player(*played);
    test.Step(2);
    engine::Object* layer = Find("CanvasUI/FullBurstEffect");
    ASSERT_NE(layer, nullptr);
    std::vector<engine::Ref<engine::Object>> shown;
    std::vector<const IAssetBundleBorrowable*> borrowers;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Object* portrait = layer->FindDescendant("Portrait" + std::to_string(i + 1));
        ASSERT_NE(portrait, nullptr);
        // Portrait1 to Portrait3 stand for members 0 to 2, which are characters 10001 to 10003,
        // each with a bundle of its own.
        const std::string bundle = "Download/Character/Pack_c" + std::to_string(CutinSceneFirstChara + i);
        const auto& sprite = portrait->GetComponent<engine::Image>()->GetSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite, AssetBundleCache::GetSprite(bundle + "/Image/thum_1024x1024.png"));
        const auto* cutin = portrait->GetComponent<FullBurstCutin>();
        ASSERT_NE(cutin, nullptr);
        EXPECT_EQ(cutin->MemberIndex(), static_cast<std::size_t>(i));
        EXPECT_TRUE(CutinSceneBorrows(cutin, bundle));
        shown.emplace_back(*portrait);
        // The raw address is kept only to search the list of borrowers later. The component itself
        // is gone by then.
        borrowers.push_back(cutin);
    }
    ASSERT_TRUE(StepUntil([&] { return !player; }, 10 * 30));
    // One step after the player is gone, the portraits must have disappeared and their bundles
    // must be given back.
    test.Step();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(shown[i]) << "the portraits go with the player";
        EXPECT_FALSE(CutinSceneBorrows(borrowers[i])) << i;
    }
}

}  // namespace
