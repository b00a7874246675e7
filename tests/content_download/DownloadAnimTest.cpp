// The opening sequence of the first run: the template for the screen's shape, and the download
// popup's completion held back until the animation and the title logo have played.
#include "content/download/DownloadAnim.h"

#include "DownloadFixture.h"
#include "engine/Text.h"
#include "content/download/AssetDownload.h"
#include "content/download/OpeningTutorial.h"
#include "engine/RectTransform.h"

#include <string>

namespace {

// One screen size in canvas units and the template path expected for it.
struct ShapeCase {
    float width, height;
    const char* templatePath;
};

class DownloadAnimTemplate : public testing::TestWithParam<ShapeCase> {};

// The limit itself belongs to the narrow side: 1600 by 1000 is exactly 1.6 and stays narrow, while
// 1136 by 640 is 1.775 and goes wide. A size of 0 by 0 has no ratio at all and must still yield
// the narrow template.
TEST_P(DownloadAnimTemplate, TakesTheWideTemplateOnlyAboveSixteenByTen) {
    EXPECT_STREQ(DownloadAnim::TemplateFor(GetParam().width, GetParam().height), GetParam().templatePath);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DownloadAnimTemplate,
                         testing::Values(ShapeCase{1136, 640, DownloadAnim::WideTemplate},
                                         ShapeCase{1024, 768, DownloadAnim::NarrowTemplate},
                                         ShapeCase{1600, 1000, DownloadAnim::NarrowTemplate},
                                         ShapeCase{0, 0, DownloadAnim::NarrowTemplate}));

// Reports that the opening is due and counts how often it is started, without playing anything
// itself.
class PlayingOpening final : public OpeningTutorial {
public:
    bool IsPlayTutorial() const override { return true; }
    void PlayTutorial() override { ++started; }
    int started = 0;
};

class DownloadAnimTest : public content_download_test::DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so without this check
        // the lookup below could run with no scene built.
        if (HasFatalFailure()) return;
        // A ratio of 1.775 selects the wide template, which is why the test looks for the 16_9
        // clone.
        runtime.runtime.Find("MainCanvas")->GetComponent<engine::RectTransform>()->SetSizeDelta({1136, 640});
        SetOpeningTutorial(&tutorial);
    }
    void TearDown() override {
        // The registered pointer refers to a member of this fixture, so it is withdrawn before the
        // fixture goes.
        SetOpeningTutorial(nullptr);
        DownloadFixture::TearDown();
    }
    PlayingOpening tutorial;
};

TEST_F(DownloadAnimTest, FirstRunCompletesOnlyAfterTheTitleLogoHasFadedOut) {
    AssetDownload* shown = AssetDownload::Create();
    ASSERT_NE(shown, nullptr);
    int completions = 0;
    shown->SetCompletedAction([&] { ++completions; });
    shown->Appear();
    // Appear starts the tutorial itself, before any frame has run.
    EXPECT_EQ(tutorial.started, 1);
    EXPECT_FALSE(shown->ScrollActive());
    runtime.Step();
    EXPECT_NE(runtime.runtime.Find("SystemCanvas/PopupRoot/OpeningAnimation_16_9(Clone)"), nullptr);
    EXPECT_NE(runtime.runtime.Find("Back(Clone)"), nullptr);

    // Four seconds of animation, two of logo and one of fading.
    runtime.Step(5 * 30);
    // At 30 frames a second this is one frame past five seconds: the animation ended at four, and
    // the logo runs until six.
    EXPECT_EQ(runtime.runtime.Find("SystemCanvas/PopupRoot/OpeningAnimation_16_9(Clone)"), nullptr);
    EXPECT_NE(runtime.runtime.Find("SystemCanvas/PopupRoot/TitleAnim(Clone)"), nullptr);
    EXPECT_EQ(completions, 0);
    // Now one frame past seven seconds, so the fade is over too.
    runtime.Step(2 * 30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runtime.runtime.Find("SystemCanvas/PopupRoot/TitleAnim(Clone)"), nullptr);
    EXPECT_EQ(runtime.runtime.Find("Back(Clone)"), nullptr);
    EXPECT_TRUE(shown->ScrollActive());
    // No server runs and nothing is listed, so the sequence alone held the completion back.
    EXPECT_EQ(shown->NodeGroup().PercentageText->GetText(), "100.0%");
}

}  // namespace
