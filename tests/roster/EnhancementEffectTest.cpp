// The enhancement's result effect on its sample object, frame by frame: the banner and sound of each
// result, the notices of what rose one after the other, the end at 0.98 of the animation, and an
// object without an animator.

#include "roster/growth/EnhancementEffect.h"

#include "content/AssetBundleCache.h"
#include "engine/Animator.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/RosterViews.h"
#include "shell/TestSoundService.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/SampleScreens.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passed to InstantiateSample in this order, bundle first and then the template inside it; Build
// is the one place that uses the pair.
constexpr const char* EffectBundle = "UiScene/Pack_EnhancementMaterialSelect";
constexpr const char* EffectTemplate = "EnhancementEffect/EnhancementEffect.prefab";
// Upper bound for the loops that wait for Finished. An effect that stalls leaves the loop after
// 600 frames and fails the ASSERT_TRUE behind it, instead of hanging the run.
constexpr int EffectFrameLimit = 600;

// Runs one effect at a time against a stepped runtime. A test writes the outcome with SetOutcome,
// makes the object with Build, then calls test.Step and reads nodes, animation time and cues
// through Shown, Time and Playing. The outcome and the bundle cache are static state, so both
// SetUp and TearDown reset them.
class EnhancementEffectTest : public testing::Test {
protected:
    // A skip returns before the sounds are made and before anything is registered. gtest still
    // runs TearDown after a skipped SetUp, so TearDown has to cope with sounds being null.
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        bundles_ = bundles;
        TemporaryEnhancementData::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(bundles_.parent_path()));
        // Both registrations come before the first Build, because the template names its
        // behaviours by class name and the registry has to know them when the object is made.
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterRosterViews(test.runtime.Registry());
        sounds = std::make_unique<shell_testing::TestSoundService>(
            test,
            std::vector<shell_testing::TestSoundService::Cue>{{EnhancementEffect::SuccessSe, 0.2},
                                                              {EnhancementEffect::GreatSuccessSe, 0.2}},
            std::vector<std::string>{"common.acb.bytes", "menu.acb.bytes"});
        test.Step();
    }
    void TearDown() override {
        // Cleared first: the log test installs a sink that writes into a vector local to its body,
        // and that vector no longer exists when TearDown runs.
        engine::SetLogSink({});
        sounds.reset();
        UnregisterRosterSeams();
        AssetBundleCache::Reset();
        TemporaryEnhancementData::Reset();
    }

    // The accessors return references to the shared session data, so these assignments are what
    // the effect finds when it starts. Call this before stepping a newly built effect; the tests
    // here call it before Build.
    static void SetOutcome(EnhancementResult result, bool level, bool formation, bool skill) {
        TemporaryEnhancementData::LastEnhancementResult() = result;
        TemporaryEnhancementData::EnhancementResultLevel() = level;
        TemporaryEnhancementData::EnhancementResultFormation() = formation;
        TemporaryEnhancementData::EnhancementResultSkill() = skill;
    }
    /// The sample object, built as the script builds it; it starts in the next frame.
    EnhancementEffect& Build() {
        // The checks in this method are EXPECT and not ASSERT because gtest's fatal assertions
        // return without a value, which a method returning a reference cannot do.
        engine::Object* object = testing_support::InstantiateSample(test.runtime, bundles_, EffectBundle, EffectTemplate);
        EXPECT_NE(object, nullptr);
        effect = object ? object->GetComponent<EnhancementEffect>() : nullptr;
        EXPECT_NE(effect.Get(), nullptr) << "the template names the behaviour by its registered class name";
        return *effect;
    }
    // Looks by name through the descendants of the effect's object and reads the node's own active
    // flag, not that of its parents. A name that is not found also gives false, so an
    // EXPECT_FALSE(Shown(...)) does not prove that the node exists.
    bool Shown(const char* name) const {
        const engine::Object* node = effect->GetObject().FindDescendant(name);
        return node && node->ActiveSelf();
    }
    // Fraction of the state on animator layer 0: 0 is its start, 1.0 the end of one pass. A replay
    // shows up as a drop in this value. The object must have an Animator, so the test with the
    // bare object does not call it.
    double Time() const {
        return effect->GetObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }
    static bool Playing(const char* cue) { return shell_testing::TestSoundService::Playing(cue); }

    // Declared first and therefore destroyed last, after the sound service that is constructed
    // from it.
    testing_support::TestRuntime test;
    std::filesystem::path bundles_;
    std::unique_ptr<shell_testing::TestSoundService> sounds;
    // A reference that can be tested after the object is gone, which is how a test can tell a
    // finished effect from a destroyed one. It holds the latest effect only, since each Build
    // overwrites it.
    engine::Ref<EnhancementEffect> effect;
};

// One result and what it brings up. In each row shown and hidden together name the same eight
// nodes, so a node that appears with the wrong result fails the row.
struct EffectBannerCase {
    const char* name;
    EnhancementResult result;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    const char* sound;  ///< nullptr: none
};

// The failed row differs in more than its banner: it keeps FrontEffect, leaves BackEffect hidden
// and plays neither cue.
const EffectBannerCase EffectBannerCases[] = {
    {"Success", EnhancementResult::Success, {"Success", "BackEffect", "FrontEffect"},
     {"GreatSuccess", "Skilllevel_Failure", "Level", "Formation", "Skilllevel"}, EnhancementEffect::SuccessSe},
    {"GreatSuccess", EnhancementResult::GreatSuccess, {"GreatSuccess", "BackEffect", "FrontEffect"},
     {"Success", "Skilllevel_Failure", "Level", "Formation", "Skilllevel"}, EnhancementEffect::GreatSuccessSe},
    {"Failed", EnhancementResult::Failed, {"Skilllevel_Failure", "FrontEffect"},
     {"Success", "GreatSuccess", "BackEffect", "Level", "Formation", "Skilllevel"}, nullptr},
};

TEST_F(EnhancementEffectTest, ShowsTheBannerOfTheResultWithItsSoundAndHidesEveryNotice) {
    for (const EffectBannerCase& row : EffectBannerCases) {
        SCOPED_TRACE(row.name);
        SetOutcome(row.result, false, false, false);
        Build();
        // One frame is enough, as the effect starts in the frame after it was built and sets
        // banner, notices and sound there.
        test.Step();
        for (const char* name : row.shown) EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : row.hidden) EXPECT_FALSE(Shown(name)) << name;
        // Checks both cues for each row. With SuccessSe in the row the first must play and the
        // second must not; with nullptr the expression is false for both, so both must be silent.
        for (const char* cue : {EnhancementEffect::SuccessSe, EnhancementEffect::GreatSuccessSe})
            EXPECT_EQ(Playing(cue), row.sound && std::string(row.sound) == cue) << cue;
        test.runtime.Destroy(effect->GetObject());
        // The rows share one runtime. These frames let the destroyed object go and give the cue
        // time to end, because the next row expects the previous row's cue to be silent.
        test.Step(10);
    }
}

TEST_F(EnhancementEffectTest, WithNothingRaisedHidesTheBannerAtNinetyFivePercentAndEndsAtNinetyEight) {
    SetOutcome(EnhancementResult::Success, false, false, false);
    Build();
    double last = 0;
    double bannerGoneAt = -1;
    for (int frame = 0; frame < EffectFrameLimit && !effect->Finished(); ++frame) {
        // Taken before the step, so it is the time the effect works from in that step. The
        // thresholds below are compared with this value and not with the time after the step,
        // which has already moved on.
        last = Time();
        test.Step();
        // With no notice to show there is nothing to replay, so the time may only grow. A notice
        // shown by mistake would restart the animation and fail here.
        ASSERT_GE(Time(), last) << "nothing restarts the animation";
        // Caught once, in the first frame without the banner. FrontEffect has to go in that same
        // frame, not a frame later.
        if (bannerGoneAt < 0 && !Shown("Success")) {
            bannerGoneAt = last;
            EXPECT_FALSE(Shown("FrontEffect"));
        }
    }
    ASSERT_TRUE(effect->Finished());
    // Also fails if the banner was never hidden, since bannerGoneAt is then still -1.
    EXPECT_GE(bannerGoneAt, EnhancementEffect::BannerEndTime);
    EXPECT_GE(last, EnhancementEffect::EffectEndTime) << "the time seen by the step that ended";
    // Together with the check above this puts the end between 0.98 and 1.0, so an effect that ran
    // on into a second pass would not be accepted.
    EXPECT_LT(last, 1.0) << "the same pass of the animation";
    EXPECT_FALSE(Shown("Level"));
    // Finished only reports the end. The object stays until someone destroys it, as the table
    // tests do after each row.
    EXPECT_TRUE(effect) << "the behaviour leaves its object to its owner";
}

// One combination of what rose, with the notices it should bring. The order is compared as a
// whole, so a notice too many fails as well as one left out.
struct EffectNoticeCase {
    const char* name;
    EnhancementResult result;
    bool level;
    bool formation;
    bool skill;
    std::vector<std::string> order;  ///< notices in the order they come up
    // Notices still shown once the effect has finished. Level is in no row's list, because it is
    // hidden again even when no other notice follows it.
    std::vector<const char*> staying;
};

// In the first row Level comes up, plays through and goes, then Skilllevel comes up and stays. The
// second row has Level alone, so nothing is left at the end. The failed row has no notice at all
// and must still finish.
const EffectNoticeCase EffectNoticeCases[] = {
    {"equipment level and skill", EnhancementResult::Success, true, false, true, {"Level", "Skilllevel"}, {"Skilllevel"}},
    {"character level", EnhancementResult::GreatSuccess, true, false, false, {"Level"}, {}},
    {"stone formation", EnhancementResult::Success, false, true, false, {"Formation"}, {"Formation"}},
    {"stone failed", EnhancementResult::Failed, false, false, false, {}, {}},
};

TEST_F(EnhancementEffectTest, ShowsWhatRoseOneNoticeAfterTheOtherLevelFirst) {
    for (const EffectNoticeCase& row : EffectNoticeCases) {
        SCOPED_TRACE(row.name);
        SetOutcome(row.result, row.level, row.formation, row.skill);
        Build();
        std::vector<std::string> order;
        int levelHiddenFrame = -1;
        int skillShownFrame = -1;
        int frame = 0;
        for (; frame < EffectFrameLimit && !effect->Finished(); ++frame) {
            // State before the step, needed to recognise the one frame in which Level turns from
            // shown to hidden and the time at which that was decided.
            const bool levelBefore = Shown("Level");
            const double before = Time();
            test.Step();
            for (const char* notice : {"Level", "Formation", "Skilllevel"})
                if (Shown(notice) && std::find(order.begin(), order.end(), notice) == order.end()) {
                    order.emplace_back(notice);
                    EXPECT_FALSE(Shown("Success") || Shown("GreatSuccess")) << "the banner has gone first";
                    // Only bites in a row with a level notice and for a notice other than Level:
                    // Level must be hidden by the time the next one is up.
                    EXPECT_TRUE(!row.level || std::string(notice) == "Level" || !Shown("Level"));
                    // The great success row expects SuccessSe here too; the notices do not repeat
                    // the banner's own cue.
                    EXPECT_TRUE(Playing(EnhancementEffect::SuccessSe)) << notice << " plays its sound";
                    // The banner stays until 0.95, so a time below 0.1 right after the notice
                    // appears can only come from a restarted animation.
                    EXPECT_LT(Time(), 0.1) << notice << " restarts the animation";
                    if (std::string(notice) == "Skilllevel") skillShownFrame = frame;
                }
            const bool levelCameUp = std::find(order.begin(), order.end(), "Level") != order.end();
            // Only counts once Level has been seen up, so the time during which it is still
            // waiting its turn behind the banner is not taken for its end.
            if (levelCameUp && levelBefore && !Shown("Level")) {
                levelHiddenFrame = frame;
                EXPECT_GE(before, EnhancementEffect::BannerEndTime) << "the level notice's replay played to 0.95";
            }
        }
        ASSERT_TRUE(effect->Finished()) << "ended within " << EffectFrameLimit << " frames";
        EXPECT_EQ(order, row.order);
        if (row.level && row.skill) {
            // Both were recorded as frame indexes, so equality means the same step hid Level and
            // showed Skilllevel, with no empty frame between them.
            EXPECT_EQ(skillShownFrame, levelHiddenFrame) << "Skilllevel follows Level at once";
        }
        if (row.level) {
            EXPECT_GE(levelHiddenFrame, 0) << "the level notice goes again";
        }
        for (const char* notice : row.staying) EXPECT_TRUE(Shown(notice)) << notice << " stays shown";
        test.runtime.Destroy(effect->GetObject());
        test.Step(10);
    }
}

// Without an animator there is no time to wait for. The effect still has to go through its order,
// banner, Level, Skilllevel, end, and may not stop at the first wait.
TEST_F(EnhancementEffectTest, AnObjectWithoutAnimatorCountsItsWaitsAsReachedAndSaysSo) {
    std::vector<std::string> lines;
    engine::SetLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    SetOutcome(EnhancementResult::Success, true, false, true);
    engine::Object& object = test.Create("BareEffect");
    // Only four of the nodes are made. BackEffect, FrontEffect, Formation and Skilllevel_Failure
    // do not exist here, so the run also covers an effect whose nodes are partly absent.
    for (const char* name : {"Success", "GreatSuccess", "Level", "Skilllevel"}) test.Create(name, &object);
    effect = &object.AddComponent<EnhancementEffect>();
    // Six frames replace the full animation of the other tests: a wait that counts as reached
    // costs next to no time.
    test.Step(6);
    EXPECT_TRUE(effect->Finished());
    EXPECT_FALSE(Shown("Level"));
    EXPECT_TRUE(Shown("Skilllevel"));
    // Counts lines that hold both the object's name and the phrase, so other log output does not
    // disturb the result. One line is expected although the effect passes several waits.
    const auto said = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("BareEffect") != std::string::npos && line.find("count as reached") != std::string::npos;
    });
    EXPECT_EQ(said, 1) << "logged once";
}

}  // namespace
