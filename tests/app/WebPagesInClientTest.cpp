// The game's web pages through the whole client, drawn by the browser service: the terms above the
// title's agreement, and the notices, whose links lead from the list to a notice and back.
#include "ClientLoginFixture.h"

#include "browser-service/FramePng.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/FileBytes.h"
#include "engine/Object.h"
#include "engine/PngDecoder.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuLeftArea.h"
#include "sdk/core/WebViewRawImageWin32.h"
#include "settings/options/AgreementConfirmation.h"
#include "settings/options/Agreements.h"
#include "shell/Information.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

using SceneList::Scene;

class WebPagesInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The client's own agreement popup asks for the terms.
    void ClientStarted() override {}
    void ClientStopping() override {}

    // Steps the client until a T under the popups' parent node has an input listener and is not
    // running its disappearance, and returns it. A closing popup is passed over even though it is
    // still in the tree. Null means that the wait gave up.
    template <typename T>
    T* StepUntilShown() {
        T* shown = nullptr;
        StepUntil([&] {
            for (T* popup : PopupBase::ParentNode()->GetComponentsInChildren<T>())
                if (popup->GetInputListener() && !popup->IsRunningDisappearEnumeartor()) shown = popup;
            return shown != nullptr;
        });
        return shown;
    }
    // Waits until the component itself has left the popup node. A popup that is still playing its
    // disappearance counts as present here, although StepUntilShown would already ignore it.
    template <typename T>
    bool StepUntilGone() {
        return StepUntil([] { return PopupBase::ParentNode()->GetComponentsInChildren<T>().empty(); });
    }
    // Counts exact matches among all the requests recorded so far, so `times` is a running total
    // and not a number of new requests.
    bool StepUntilAsked(const std::string& path, std::size_t times) {
        return StepUntil([&] {
            const auto paths = Paths(Requests());
            return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path)) >= times;
        });
    }
    /// Taps the page at a point measured from its picture's top-left corner.
    void TapPage(int x, int y) {
        const auto* rect = WebPagePicture()->GetObject().GetComponent<engine::RectTransform>();
        // Corner 0 is the lower left and y grows upwards on the screen, while page points count
        // down from the top. On a picture 500 high, y = 144 lands 356 above the lower edge. The
        // offsets are added unscaled, so one page pixel has to be one screen unit.
        const engine::Vector3 lowerLeft = rect->WorldCorners()[0];
        app->Tap({lowerLeft.x + static_cast<float>(x), lowerLeft.y + rect->Size().y - static_cast<float>(y)});
    }
    // Compares a drawn page with its reference picture, channel by channel, and keeps the drawn
    // one in the test's temporary folder when they differ. It needs CLIENT_SOURCE_DIR in the
    // environment. A fatal failure leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    static void ExpectLooksLike(const engine::Texture& drawn, const char* name) {
        const auto reference = std::filesystem::path(std::getenv("CLIENT_SOURCE_DIR")) / "tests/app/pictures" / name;
        const auto written = std::filesystem::path(testing::TempDir()) / name;
        const auto bytes = engine::ReadFileBytes(reference);
        // An unreadable reference becomes a failed result instead of ending the function, so the
        // drawn picture still gets written below and can be looked at.
        auto expected = bytes ? engine::DecodePng(*bytes) : engine::Fail("no reference");
        std::size_t over = 0;
        constexpr int Tolerance = 2;
        // The sizes have to agree before the loop, because it uses the drawn picture's index on
        // the reference as well.
        const bool sized = expected && (*expected)->width == drawn.width && (*expected)->height == drawn.height;
        // Alpha counts like the colours. A channel of 100 against 102 passes, 100 against 103 is
        // counted as off.
        if (sized)
            for (std::size_t i = 0; i < drawn.rgba.size(); ++i)
                if (std::abs(int{drawn.rgba[i]} - int{(*expected)->rgba[i]}) > Tolerance) ++over;
        // Written before the assertions, since a failed ASSERT_TRUE would return without leaving a
        // picture.
        if (!sized || over > 0)
            std::ofstream(written, std::ios::binary)
                << browserservice::EncodeFramePng(drawn.rgba.data(), drawn.width, drawn.height, drawn.width * 4);
        ASSERT_TRUE(sized) << reference << " is missing or of another size; drawn: " << written;
        EXPECT_EQ(over, 0u) << "channels off by more than " << Tolerance << "; drawn: " << written;
    }
};

TEST_F(WebPagesInClientTest, TheTermsShowAboveTheAgreementAndTheNoticesFollowTheirLinks) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    AgreementConfirmation* confirmation = StepUntilShown<AgreementConfirmation>();
    ASSERT_NE(confirmation, nullptr) << "a first start asks for the terms";
    app->Step(15);
    TapOn(confirmation->NodeGroup().TOSButton->GetObject());
    ASSERT_NE(StepUntilShown<Agreements>(), nullptr);
    ASSERT_TRUE(StepUntilAsked("other/term", 1));
    const auto terms = StepUntilPageDrawn();
    ASSERT_NE(terms, nullptr) << "the terms are drawn";
    ASSERT_NO_FATAL_FAILURE(ExpectLooksLike(*terms, "TermsPage.png"));
    TapOn(StepUntilShown<Agreements>()->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Agreements>());
    // Comparing pointers shows that the question stayed open under the terms and was not built
    // anew.
    EXPECT_EQ(StepUntilShown<AgreementConfirmation>(), confirmation) << "back on the terms question";
    TapOn(confirmation->NodeGroup().AgreeButton->GetObject());
    ASSERT_TRUE(StepUntilGone<AgreementConfirmation>());
    // Registration only follows once the terms are accepted and their popup is gone, and home is
    // reached with the registered player.
    ASSERT_NO_FATAL_FAILURE(Register("ウェブ"));
    ASSERT_NO_FATAL_FAILURE(ReachHome());

    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu->LeftArea(), nullptr);
    app->Step(15);
    TapOn(menu->LeftArea()->NodeGroup().InformationButton->GetObject());
    ASSERT_NE(StepUntilShown<Information>(), nullptr);
    ASSERT_TRUE(StepUntilAsked("information/list", 1));
    const auto list = StepUntilPageDrawn();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectLooksLike(*list, "NoticeList.png"));
    // The list's one notice, then the notice's way back to the list: links, as a player taps them.
    ASSERT_NO_FATAL_FAILURE(TapPage(200, 144));
    ASSERT_TRUE(StepUntilAsked("information/1", 1)) << "the link leads to the notice";
    const auto notice = StepUntilPageDrawn(list);
    ASSERT_NE(notice, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectLooksLike(*notice, "Notice.png"));
    ASSERT_NO_FATAL_FAILURE(TapPage(90, 304));
    // The first request for the list is still in the record, so waiting for one would succeed at
    // once. The second can only come from the tapped link.
    ASSERT_TRUE(StepUntilAsked("information/list", 2)) << "the notice's link leads back";
    EXPECT_FALSE(PopupBase::ParentNode()->GetComponentsInChildren<Information>().empty()) << "in the same popup";
}

}  // namespace
