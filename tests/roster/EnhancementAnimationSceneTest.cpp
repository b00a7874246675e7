// The enhancement sequence on the sample material scene after a success, frame by frame: the sample
// script "EnhancementMenu" brings up the sample effect behind the scene's cover, the effect shows the
// rises on the scene and its banner, and goes before input comes back; a character's unlock view
// follows the effect.

#include "roster/growth/EnhancementAnimation.h"

#include "MaterialSelectFixture.h"
#include "engine/Runtime.h"
#include "quest/results/SkillGrowthView.h"
#include "roster/growth/EnhancementEffect.h"
#include "roster/growth/EnhancementMaterialSelect.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "shell/InputListener.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using material_testing::Flow;
using roster_testing::Active;
using roster_testing::TextOf;

constexpr int32_t SequenceSceneBase = 1;
/// The effect plays 2 s, again to 0.95 for the level notice: well within this.
constexpr int SequenceSceneFrames = 400;

/// Records the views it opens; each stays open until the test presses its OK.
struct SequenceSceneSkillViews final : SkillGrowthView {
    // The sequence loop also watches this list: the first entry ends it.
    std::vector<Request> opened;
    std::function<void()> onOk;
    // Keeps the callback without calling it, so the scene stays waiting and the test decides when
    // the player answers.
    void Open(engine::Object& /*parent*/, const Request& request, std::function<void()> ok) override {
        opened.push_back(request);
        onOk = std::move(ok);
    }
};

// The banner and the notices are names of nodes below the effect. Notices are compared in the
// order they are first seen, so their order in a row matters.
struct SequenceSceneCase {
    const char* name;
    Flow flow;
    EnhancementResult result;
    const char* banner;
    std::vector<const char*> notices;  ///< shown at the effect's end or on the way
    std::size_t skillViews;
};

// The character goes from level 10 to 21 and so passes level 20, where its second skill opens: one
// view. The stone keeps its values and shows no notice. The equipment goes from level 5 to 9 and
// gains a skill level, hence two notices.
const SequenceSceneCase SequenceSceneCases[] = {
    {"a character past its second skill's unlock", Flow::EnhancementCharacter, EnhancementResult::GreatSuccess,
     "GreatSuccess", {"Level"}, 1},
    {"an element stone that failed", Flow::EnhancementElementStone, EnhancementResult::Failed, "Skilllevel_Failure", {}, 0},
    {"an equipment raised in level and skill", Flow::EnhancementEquipment, EnhancementResult::Success, "Success",
     {"Level", "Skilllevel"}, 0},
};

class EnhancementAnimationSceneTest : public material_testing::MaterialSelectTest {
protected:
    // Returning from the base SetUp after a skip or a fatal failure does not stop this one, so it
    // checks for itself before touching the runtime. The players' root is made only if there is
    // none yet.
    void SetUp() override {
        MaterialSelectTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SetSkillGrowthView(&views);
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        if (!test.runtime.Find(TvActionScript::PlayersRootName)) test.Create(std::string(TvActionScript::PlayersRootName));
    }
    // The registered view is a member of this fixture, so the pointer is withdrawn before the
    // fixture goes away.
    void TearDown() override {
        SetSkillGrowthView(nullptr);
        MaterialSelectTest::TearDown();
    }

    /// The scene over the flow's base, then what the confirmation's success leaves: the copy before,
    /// the base's new row, the selection empty and the result recorded.
    void Enhance(const SequenceSceneCase& row) {
        HoldGlint(5000);
        OwnPieces(101, 2, roster_testing::Sword);
        // The change is held back until the scene is open, so that the scene first shows the old
        // values. The lambdas capture the record by value, which keeps it valid after its case
        // block ends.
        std::function<void()> applyAnswer;
        switch (row.flow) {
            case Flow::EnhancementCharacter: {
                const auto base = roster_testing::OwnCharacter(SequenceSceneBase, roster_testing::Swordsman, 10);
                applyAnswer = [base] {
                    // The copy has to come before the changes; taken later, it would equal the new
                    // row and there would be no rise to show.
                    SaveData::BeforeEnhancemntCharacter() = std::make_shared<SaveCharacter>(*base);
                    base->lv = 21;
                    base->attack += 40;
                };
                break;
            }
            case Flow::EnhancementElementStone: {
                const auto base = roster_testing::OwnStone(SequenceSceneBase, roster_testing::FlameStone, 2, 1);
                applyAnswer = [base] { SaveData::BeforeElementStone() = base->Clone(); };
                break;
            }
            default: {
                const auto base = roster_testing::OwnPiece(SequenceSceneBase, roster_testing::Sword, 5);
                applyAnswer = [base] {
                    SaveData::BeforeEquipment() = base->Clone();
                    base->level = 9;
                    base->skill_level += 1;
                    base->UpdateStatus();
                };
                break;
            }
        }
        ASSERT_NO_FATAL_FAILURE(Open(row.flow, SequenceSceneBase));
        // The new row, the empty selection and the result must all be in place before the page is
        // refreshed and the animation started.
        applyAnswer();
        Picks().clear();
        TemporaryEnhancementData::LastEnhancementResult() = row.result;
        scene->RefreshPage();
    }
    // Input counts as back only when the scene's listener, the page's listener if there is a page
    // with one, and the header's back button all accept it. One of them still blocked gives false.
    bool SceneTakesInput() const {
        const InputListener* own = scene->GetInputListener();
        const InputListener* page = scene->Page() ? scene->Page()->GetInputListener() : nullptr;
        return own && own->AndroidBackButtonInteractable() && (!page || page->AndroidBackButtonInteractable()) &&
               Interactable(Nodes().Header.BackButton);
    }
    // Looks at the whole parent chain, so a node that is switched on below a hidden parent does
    // not count as shown.
    static bool EffectShown(const EnhancementEffect& effect, const char* name) {
        const engine::Object* node = effect.GetObject().FindDescendant(name);
        return node && node->ActiveInHierarchy();
    }

    SequenceSceneSkillViews views;
};

TEST_F(EnhancementAnimationSceneTest, TheScriptBringsUpTheEffectBehindTheCoverAndInputComesBackOnceItHasGone) {
    for (const SequenceSceneCase& row : SequenceSceneCases) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(Enhance(row));
        ASSERT_TRUE(SceneTakesInput());
        ASSERT_FALSE(Active(Nodes().BlackBoard));
        scene->StartEnhancementAnimation();

        // The Ref empties when the script destroys the effect. The check for that after the loop
        // would also pass if no effect had ever come, which the banner check rules out.
        engine::Ref<EnhancementEffect> effect;
        bool bannerSeen = false;
        bool risesShown = false;
        std::vector<std::string> notices;
        int frame = 0;
        // Ends when the coroutines have finished, when a skill view opens, or at the frame limit.
        // The character's row leaves by the second way, with the scene still waiting. The checks
        // come before the step, so cover and input lock must already hold on frame 0.
        for (; frame < SequenceSceneFrames && scene->IsRunningAnyEnumerators() && views.opened.empty(); ++frame) {
            EXPECT_FALSE(SceneTakesInput()) << "frame " << frame;
            EXPECT_TRUE(Active(Nodes().BlackBoard)) << "frame " << frame;
            test.Step();
            if (!effect) effect = test.runtime.FindObjectOfType<EnhancementEffect>();
            if (!effect) continue;
            ASSERT_TRUE(effect->GetObject().IsChildOf(scene->GetObject())) << "the effect plays on the scene";
            // Banner and rises are latched, since they need to be seen on just one frame of the
            // sequence.
            bannerSeen = bannerSeen || EffectShown(*effect, row.banner);
            risesShown = risesShown || scene->EnhancementExec();
            // "Formation" is expected by no row; looking for it makes an unwanted formation notice
            // fail the comparison.
            for (const char* notice : {"Level", "Formation", "Skilllevel"})
                if (EffectShown(*effect, notice) && std::find(notices.begin(), notices.end(), notice) == notices.end())
                    notices.emplace_back(notice);
        }
        ASSERT_LT(frame, SequenceSceneFrames) << "the script ended";
        EXPECT_TRUE(bannerSeen) << row.banner << Logged();
        EXPECT_TRUE(risesShown) << "the effect called the scene's result display";
        EXPECT_EQ(notices, std::vector<std::string>(row.notices.begin(), row.notices.end()));
        EXPECT_FALSE(effect) << "the script removed the effect";
        EXPECT_FALSE(Active(Nodes().BlackBoard));

        if (row.skillViews > 0) {
            ASSERT_EQ(views.opened.size(), row.skillViews);
            EXPECT_EQ(views.opened[0].mode, CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH);
            EXPECT_EQ(views.opened[0].resourceId, "c10001");
            // Several frames pass without an answer, to show that the scene really waits and is
            // not merely one frame late.
            test.Step(3);
            EXPECT_FALSE(SceneTakesInput()) << "the scene waits for the view's OK";
            views.onOk();
            test.Step();
        }
        EXPECT_FALSE(scene->IsRunningAnyEnumerators());
        EXPECT_TRUE(SceneTakesInput());
        // The rise stays on the page after the sequence: 21 less 10 is 11.
        if (row.flow == Flow::EnhancementCharacter) {
            EXPECT_EQ(TextOf(Nodes().CharacterInfo.Level.State.RiseValue), "11");
        }

        // Each row opens a new scene over base id 1, so the old scene and its records go first.
        // The opened views must be cleared as well, or the next row's loop would end before its
        // first frame.
        test.runtime.Destroy(scene->GetObject());
        test.Step(2);
        views.opened.clear();
        SaveData::CharacterList().clear();
        SaveData::ElementStoneList().clear();
        SaveData::EquipmentList().clear();
        SaveData::ItemList().clear();
    }
}

}  // namespace
