/*
 * Puts characters on stage with script pieces, lets frames pass and reads back their draw order,
 * tint, scale, position and alpha. Run hands pieces to the character commands, Speak names who
 * talks, and Step advances the scene so that timed tweens can finish. Subnames such as A and B tie
 * the pieces of one test to the same picture. Each test starts from a fresh fixture, so order
 * matters only within a test, where a later piece acts on the state the earlier ones left.
 */
#include "scenario/actions/CharacterAction.h"

#include "CharaSceneFixture.h"
#include "engine/Canvas.h"
#include "engine/Object.h"
#include "scenario/actions/CharacterSequenceTween.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scenario_testing::CharaSceneTest;

class CharaMotionTest : public CharaSceneTest {
protected:
    /// A at the left and B at the centre.
    void ShowTwo() {
        Run({"<chara=c10001 subname=A type=cutin>", "<chara=c10001 subname=B type=cutin>"});
    }
    // Exact comparison works because 1 and 0.5 have exact float values. A shaded picture keeps
    // alpha 1, so shading darkens without making it transparent.
    static bool Light(engine::Color tint) { return tint == engine::Color{1, 1, 1, 1}; }
    static bool Shaded(engine::Color tint) { return tint == engine::Color{0.5f, 0.5f, 0.5f, 1}; }
};

// The draw key is ten times the priority plus a rank, and an unlocked speaker gets 110. Priority 1
// gives A 10 + rank and priority 2 gives B 20 + rank, so B leads until A speaks with 110.
TEST_F(CharaMotionTest, AnUnlockedSpeakerComesInFrontOfAHigherPriority) {
    ShowTwo();
    Run({"<chara=none type=priority subname=A value=1>", "<chara=none type=priority subname=B value=2>"});
    EXPECT_GT(DrawIndex("B"), DrawIndex("A")) << "priority 2 in front before anyone speaks";
    Speak("<name=リナ subname=A>");
    EXPECT_GT(DrawIndex("A"), DrawIndex("B")) << "110 against 20 + rank";
    EXPECT_TRUE(Light(Tint("A")));
    EXPECT_TRUE(Shaded(Tint("B")));

    // Setting the priority again brings B back to the front, so the next Speak has an order to
    // turn round. The upper-case TRUE counts as true.
    Run({"<chara=none type=priority subname=B value=2 lock=TRUE>"});
    EXPECT_GT(DrawIndex("B"), DrawIndex("A"));
    Speak("<name=リナ subname=A>");
    EXPECT_GT(DrawIndex("A"), DrawIndex("B")) << "a locked 2 keeps the key 20";
    EXPECT_TRUE(Shown("B").priorityLock);
}

// Priority 12 gives 120 + rank, which beats the speaker's 110. A is lit all the same, so the tint
// follows who speaks and not who is in front.
TEST_F(CharaMotionTest, APriorityTenStepsAboveStaysInFrontOfASpeaker) {
    ShowTwo();
    Run({"<chara=none type=priority subname=B value=12>"});
    Speak("<name=リナ subname=A>");
    EXPECT_GT(DrawIndex("B"), DrawIndex("A")) << "120 + rank against 110";
    EXPECT_TRUE(Light(Tint("A")));
}

TEST_F(CharaMotionTest, TheDrawOrderIsTheSiblingIndexAndNoCanvasOrder) {
    ShowTwo();
    Speak("<name=リナ subname=A>");
    // Children draw in sibling order, so the last child is the one in front.
    EXPECT_EQ(Area().Children().back(), &Picture("A"));
    for (const engine::Object* picture : Area().Children())
        EXPECT_EQ(picture->GetComponent<engine::Canvas>(), nullptr) << "pictures draw in their parent's order";
}

// Names are split at the ideographic comma and at the ASCII one. C is on stage as the control that
// must stay shaded when A and B speak together.
TEST_F(CharaMotionTest, BothCommasSplitSpeakerNames) {
    Run({"<chara=c10001 subname=A type=cutin>", "<chara=c10001 subname=B type=cutin>",
         "<chara=c10001 subname=C type=cutin>"});
    Speak("<name=ふたり subname=A、B>");
    EXPECT_TRUE(Light(Tint("A")));
    EXPECT_TRUE(Light(Tint("B")));
    EXPECT_TRUE(Shaded(Tint("C")));
    // A script's comma ends the piece, so "," reaches a command only through the call itself.
    Run({"<chara=none type=change_deactive subname=A,B>"});
    EXPECT_TRUE(Shaded(Tint("A")));
    EXPECT_TRUE(Shaded(Tint("B")));
    // A is not in this list, so it keeps the shade that change_deactive gave it.
    Run({"<chara=none type=change_active subname=C、B>"});
    EXPECT_TRUE(Light(Tint("B")));
    EXPECT_TRUE(Light(Tint("C")));
    EXPECT_TRUE(Shaded(Tint("A")));
}

TEST_F(CharaMotionTest, TheIgnoreListLastsUntilALaterCommandReplacesIt) {
    ShowTwo();
    Speak("<name=リナ subname=A>");
    // B is already shaded here because A spoke last. The list on C's command freezes that shade,
    // so B stays dark when it speaks while A is still shaded as a non-speaker.
    Run({"<chara=c10001 subname=C pos=right type=cutin ignore=B>"});
    Speak("<name=カイ subname=B>");
    EXPECT_TRUE(Shaded(Tint("B"))) << "ignored: keeps its shade though it speaks";
    EXPECT_TRUE(Shaded(Tint("A")));
    Speak("<name=リナ subname=A>");
    EXPECT_TRUE(Shaded(Tint("B")));
    // Speaking leaves the ignore list in place, but any later character command sets it anew. This
    // jump names nobody, which empties it.
    Run({"<chara=c10001 subname=A type=jump>"});
    Speak("<name=カイ subname=B>");
    EXPECT_TRUE(Light(Tint("B"))) << "the later command has no ignore";
}

// With rev=1 the x scale is negative, and size=2 multiplies up to (-2, 2, 1) with the sign kept.
// scaleTo writes the plain value, so x becomes +2 and the mirror is lost. At 30 frames a second
// 0.2 s takes 6 frames, so 15 are ample.
TEST_F(CharaMotionTest, ScaleKeepsTheMirrorAndScaleToReplacesIt) {
    Run({"<chara=c10001 subname=A rev=1 type=cutin>", "<chara=c10001 subname=A type=scale size=2 time=0.2>"});
    Step(15);
    EXPECT_EQ(Picture("A").LocalScale(), (engine::Vector3{-2, 2, 1}));
    Run({"<chara=c10001 subname=A type=scaleTo value=2 time=0.2>"});
    Step(15);
    EXPECT_EQ(Picture("A").LocalScale(), (engine::Vector3{2, 2, 1}));
    Run({"<chara=c10001 subname=A type=scale>"});
    Step(5);
    EXPECT_EQ(Picture("A").LocalScale(), (engine::Vector3{2, 2, 1})) << "scale without size does nothing";
}

// A jump leaves the queue when its way up ends, not when it lands, so the second one can start
// while the first is still coming down.
TEST_F(CharaMotionTest, TwoJumpsChainOnTheUpwardMoves) {
    Run({"<chara=c10001 subname=A type=cutin>", "<chara=c10001 subname=A type=jump>",
         "<chara=c10001 subname=A type=jump>"});
    // Held by reference, so the loop below sees the queue shrink as frames pass.
    const auto& queue = Picture("A").GetComponent<ScenarioScript::CharacterSequenceTween>()->tweenMoveList();
    ASSERT_EQ(queue.size(), 2u);
    int frames = 0;
    // The cap of 10 frames ends the loop if the queue never shrinks, and the size check after it
    // then fails. The way up takes 0.05 s, or 1.5 frames, so two frames are expected and four
    // allowed.
    while (queue.size() == 2 && frames < 10) {
        Step(1);
        ++frames;
    }
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_TRUE(queue.front().IsStart()) << "the second jump starts as the first one's way up ends";
    EXPECT_LE(frames, 4) << "0.05 s up";
    Step(20);
    EXPECT_TRUE(queue.empty());
}

// Both commands go into the picture's tween queue and leave the wait lock at 0, so the script
// could go on while they play.
TEST_F(CharaMotionTest, MoveAndShakeAreQueuedAndHoldNoCommand) {
    Run({"<chara=c10001 subname=A type=cutin>", "<chara=c10001 subname=A type=move w=100 time=0.2>",
         "<chara=c10001 subname=A type=shake time=0.2>"});
    EXPECT_EQ(Hub().IsCommandWaitLock, 0);
    EXPECT_EQ(Picture("A").GetComponent<ScenarioScript::CharacterSequenceTween>()->tweenMoveList().size(), 2u);
    Step(30);
    // The move gives only w, so x becomes 100 and y stays at the -40 it had.
    EXPECT_EQ(Position("A"), (engine::Vector3{100, -40, 0})) << "h kept, the shake put it back";
    Run({"<chara=c10001 subname=A type=shake w=2.5>"});
    EXPECT_TRUE(Picture("A").GetComponent<ScenarioScript::CharacterSequenceTween>()->tweenMoveList().empty())
        << "a shake takes whole units";
}

// The alpha argument is a percentage applied to the group and stored with the character: 40 gives
// 0.4. alphaTo takes a fraction and changes the image colour instead, so the two alphas exist side
// by side.
TEST_F(CharaMotionTest, AlphaCommands) {
    Run({"<chara=c10001 subname=A type=cutin>", "<chara=c10001 subname=A alpha=40>"});
    EXPECT_FLOAT_EQ(GroupAlpha("A"), 0.4f);
    EXPECT_FLOAT_EQ(Shown("A").alpha, 0.4f);
    Run({"<chara=c10001 subname=A alpha=80 time=0.2>"});
    Step(15);
    EXPECT_FLOAT_EQ(GroupAlpha("A"), 0.8f);
    Run({"<chara=c10001 subname=A type=alphaTo value=0.25 time=0.2>"});
    Step(15);
    EXPECT_FLOAT_EQ(Picture("A").GetComponent<engine::Image>()->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(Shown("A").alpha, 0.8f) << "alphaTo leaves the stored alpha";
    // alphaTo has no default time; without one it logs the missing argument.
    Run({"<chara=c10001 subname=A type=alphaTo value=1>"});
    EXPECT_NE(logged.find("\"time\" is missing"), std::string::npos) << logged;
}

// A priority for a subname that is not on stage is kept in the table by subname and applied when
// the picture appears. A later priority without lock changes the number from 5 to 3 but leaves the
// lock set.
TEST_F(CharaMotionTest, APriorityAskedBeforeTheDisplayIsTakenThen) {
    Run({"<chara=none type=priority subname=A value=5 lock=true>"});
    EXPECT_EQ(SubToPriorityOf("A").Priority, 5);
    Run({"<chara=c10001 subname=A type=cutin>"});
    EXPECT_EQ(Shown("A").priority, 5);
    EXPECT_TRUE(Shown("A").priorityLock);
    Run({"<chara=none type=priority subname=A value=3>"});
    EXPECT_EQ(SubToPriorityOf("A").Priority, 3);
    EXPECT_TRUE(SubToPriorityOf("A").Lock) << "the lock stays without lock";
}

// A's tint is (255, 102, 0) / 255 = (1, 0.4, 0). Halving the colour channels gives (0.5, 0.2, 0),
// and alpha is left at 1.
TEST_F(CharaMotionTest, NonSpeakersTakeHalfTheirOwnTint) {
    Run({"<chara=c10001 subname=A type=cutin red=255 green=102 blue=0 canvas_alpha=255>",
         "<chara=c10001 subname=B type=cutin>"});
    Speak("<name=カイ subname=B>");
    const engine::Color tint = Tint("A");
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_FLOAT_EQ(tint.g, 0.2f);
    EXPECT_FLOAT_EQ(tint.b, 0);
    EXPECT_FLOAT_EQ(tint.a, 1);
    // self_deactive makes C come in shaded, before anybody has spoken again.
    Run({"<chara=c10001 subname=C type=cutin self_deactive=true>"});
    EXPECT_TRUE(Shaded(Tint("C")));
}

}  // namespace
