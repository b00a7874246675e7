// The maintenance answer through the scene manager's screens: on the title its OK shows the notice
// list over the title and gives the title its "Return"; elsewhere its OK goes to the title without
// notices.
#include "net/request/NetworkErrorHandlingMethods.h"

#include "SceneTestSupport.h"
#include "engine/Animator.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/RequestPopups.h"
#include "shell/Information.h"
#include "shell/PopupBase.h"
#include "shell/scenes/Title.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using SceneList::Scene;

/// Keeps the message the handler opens and presses its OK on request.
class MaintenanceMessages final : public RequestPopups {
public:
    // The object is registered as the popup factory for exactly its own lifetime. The destructor
    // passes null, so the registration doesn't outlive the fixture that holds it.
    MaintenanceMessages() { SetRequestPopups(this); }
    ~MaintenanceMessages() override { SetRequestPopups(nullptr); }
    std::unique_ptr<IndicatorPopup> CreateIndicator() override { return std::make_unique<Held>(); }
    void OpenMessage(const MessagePopup& popup, Action ok) override {
        node = popup.node;
        errorRoot = popup.errorRoot;
        ok_ = std::move(ok);
    }
    // Stands in for the player's tap. The popup handed to the action runs its afterGone callback
    // inside Close, so whatever the handler puts off until the message has gone is done before
    // PressOk returns. With no message opened, ok_ is empty and nothing happens.
    void PressOk() {
        struct Closing final : OpenedPopup {
            void Close(std::function<void()> afterGone) override {
                if (afterGone) afterGone();
            }
        } closing;
        if (ok_) ok_(closing);
    }
    std::string node;
    bool errorRoot = false;

private:
    struct Held final : IndicatorPopup {
        // Drops the callback, so an indicator made here doesn't report that it has appeared.
        void Appear(std::function<void()>) override {}
    };
    Action ok_;
};

struct MaintenanceCase {
    const char* name;
    Scene scene;
    const char* node;
    bool notices;
    Scene after;
    friend void PrintTo(const MaintenanceCase& c, std::ostream* os) { *os << c.name; }
};

class MaintenanceNotices : public scenes_testing::SceneTest, public testing::WithParamInterface<MaintenanceCase> {
protected:
    // Counts the notice lists under the popup root. An Information without an input listener is
    // left out, so a list that exists but takes no input yet counts as 0.
    static int NoticesShown() {
        int shown = 0;
        for (engine::Object* child : PopupBase::ParentNode()->Children())
            if (auto* information = child->GetComponent<Information>(); information && information->GetInputListener())
                ++shown;
        return shown;
    }
    MaintenanceMessages messages;
};

TEST_P(MaintenanceNotices, OkShowsTheNoticeListOnlyOnTheTitle) {
    const MaintenanceCase& c = GetParam();
    ReachTitle();
    // ReachTitle already ends on the title, so only the other case needs a switch.
    if (c.scene != Scene::Title) SwitchTo(c.scene);
    const auto indicator = NetworkIndicator::Create("user/data");
    NetworkErrorHandlingMethods::OnMaintenance(*indicator);
    EXPECT_EQ(messages.node, c.node);
    EXPECT_TRUE(messages.errorRoot);
    messages.PressOk();
    // Checked before another frame is stepped: the list has to be there as soon as OK is handled.
    EXPECT_EQ(NoticesShown(), c.notices ? 1 : 0);
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() == c.after && !manager->Switching(); }, LoadFrames));
    if (c.scene == Scene::Title) {
        const auto* title = manager->SceneView(Scene::Title)->GetComponent<Title>();
        EXPECT_EQ(title->GetObject().GetComponent<engine::Animator>()->CurrentStateName(), "Return");
        // Counted again once no switch is running, which shows that the list survived the title's
        // return.
        EXPECT_EQ(NoticesShown(), 1) << "over the title";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MaintenanceNotices,
    testing::Values(MaintenanceCase{"OnTheTitle", Scene::Title, "MaintenanceModeTitle", true, Scene::Title},
                    MaintenanceCase{"AtHome", Scene::MyPage, "MaintenanceMode", false, Scene::Title}),
    [](const testing::TestParamInfo<MaintenanceCase>& info) { return info.param.name; });

}  // namespace
