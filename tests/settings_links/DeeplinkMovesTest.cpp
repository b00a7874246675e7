// The moves of an in-app link for real: the notices popup on its notice, the platform's opener for the
// addresses that may leave the game, and a scene switch without a scene manager.

#include "settings/links/DeeplinkMoves.h"

#include "ViewTestSupport.h"
#include "engine/Log.h"
#include "platform/FakeNative.h"
#include "sdk/core/NativeBridge.h"
#include "settings/links/Deeplink.h"
#include "shell/Information.h"
#include "shell/PopupBase.h"
#include "state/GameConfig.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs links through the real moves, with a fake platform bridge and a captured log, so a test can
// see what reached the opener and what was only reported.
class DeeplinkMovesTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp returns only from that method, so it has to be asked about here
        // before anything is installed.
        if (IsSkipped()) return;
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        Tessera::NativeBridge::Install(&native);
        // The sink writes into this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    }
    // GoogleTest calls this after a skipped SetUp as well, so each step must also work when
    // nothing was installed.
    void TearDown() override {
        engine::SetLogSink({});
        Tessera::NativeBridge::Install(nullptr);
        GameConfig::Reset();
        ViewTest::TearDown();
    }
    // Collects the notices among the popup root's direct children; other popups there are passed
    // over.
    std::vector<Information*> Notices() {
        std::vector<Information*> shown;
        for (engine::Object* child : PopupBase::ParentNode()->Children())
            if (auto* notice = child->GetComponent<Information>()) shown.push_back(notice);
        return shown;
    }

    platform::FakeNative native{test.runtime.Messages()};
    std::string logged;
};

TEST_F(DeeplinkMovesTest, TheNoticesWordShowsTheNoticePopup) {
    Deeplink::Jump("information", "/1", "");
    // The popup is looked for only after these frames have run.
    test.Step(SectionFrames + 3);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices().front()->GetInputListener(), nullptr) << "shown";
    EXPECT_EQ(native.Calls("OpenUrl"), 0);
}

// The word decides which parameter holds the address: "external" takes the first, "app_external"
// the second.
struct OpenerCase {
    const char* what;
    const char* link;
    const char* param_1;
    const char* param_2;
    const char* opened;  // nullptr: nothing reaches the opener
};

class DeeplinkOpener : public DeeplinkMovesTest, public testing::WithParamInterface<OpenerCase> {};

TEST_P(DeeplinkOpener, HandsOnlyHttpAndHttpsAddressesToThePlatform) {
    const OpenerCase& row = GetParam();
    Deeplink::Jump(row.link, row.param_1, row.param_2);
    if (row.opened) {
        EXPECT_EQ(native.LastArguments("OpenUrl"), std::vector<std::string>{row.opened});
    } else {
        // A refused address must both stay away from the opener and leave a line in the log, so
        // that a dead link can be explained.
        EXPECT_EQ(native.Calls("OpenUrl"), 0);
        EXPECT_NE(logged.find("only http and https"), std::string::npos) << logged;
    }
}

// Each of the two words has one address that is handed on and one that is refused.
INSTANTIATE_TEST_SUITE_P(
    Opener, DeeplinkOpener,
    testing::Values(OpenerCase{"external", "external", "https://quillhaven.example/news", "",
                               "https://quillhaven.example/news"},
                    OpenerCase{"app_external", "app_external", "", "http://store.example/app", "http://store.example/app"},
                    OpenerCase{"ftp", "external", "ftp://quillhaven.example/file", "", nullptr},
                    OpenerCase{"file", "app_external", "", "file:///etc/passwd", nullptr}),
    testing_support::NameFromWhat{});

TEST_F(DeeplinkMovesTest, AFailingOpenerIsLogged) {
    // The address itself is acceptable, so the opener is called once; the failure is the
    // platform's answer to that call.
    native.answers.urlOpened = false;
    Deeplink::Jump("external", "https://quillhaven.example", "");
    EXPECT_EQ(native.Calls("OpenUrl"), 1);
    EXPECT_NE(logged.find("could not be opened: https://quillhaven.example"), std::string::npos) << logged;
}

// No scene manager is set up here, so the jump to MyPage must end in a log line and must not open
// a notice instead.
TEST_F(DeeplinkMovesTest, ASceneSwitchWithoutASceneManagerIsLoggedAndChangesNothingElse) {
    Deeplink::Jump("mypage", "", "");
    test.Step();
    EXPECT_NE(logged.find("no scene manager to switch to MyPage"), std::string::npos) << logged;
    EXPECT_TRUE(Notices().empty());
}

}  // namespace
