// The quest entry screens as the assembled client registers them: the result-code handlers' steps
// reach them through the scene manager.
#include "ClientRoadFixture.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/request/ResultScreens.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "shell/PopupBase.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

namespace {

// Calls the result screens' steps directly, without a server answer: the close step runs while no
// entry form exists, then the shortage step must bring up its popup, which one frame later hangs
// under the popup parent node and has started to appear.
class QuestEntryScreensInClientTest : public app_test::ClientRoadFixture {};

TEST_F(QuestEntryScreensInClientTest, TheShortageStepOpensThePopupForTheRecordsQuestAndTheCloseStepNeedsNoForm) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    TemporaryData::BattleData().SetRawQuestId(1);
    // Runs first, so the null check after it also proves that no popup was open beforehand.
    GetResultScreens().CloseQuestEntryFormAndEndEpisode();
    EXPECT_EQ(runtime.FindObjectOfType<LackOfQuestStartAp>(), nullptr);
    GetResultScreens().OpenLackOfQuestStartAp();
    app->Step();
    LackOfQuestStartAp* popup = runtime.FindObjectOfType<LackOfQuestStartAp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_TRUE(popup->HasStartedAppear());
    StopClient();
}

}  // namespace
