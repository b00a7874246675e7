#pragma once
// The popup that downloads every outdated master archive and then every outdated content file of this
// platform in batches, records each completed batch, shows the progress and self-turning tip pages,
// and calls its completion action at the end.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine
class ScrollPositionFitter;

struct AssetDownload_NodeGroup {
    static constexpr std::size_t PageCount = 7;
    struct PageControl {
        engine::Ref<engine::Object> Off;  ///< "Ref_off"
        engine::Ref<engine::Object> On;   ///< "Ref_on"
    };

    AssetDownload_NodeGroup() = default;
    explicit AssetDownload_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Slider> Slider;                  ///< "Ref_Node_gauge/Slider"
    engine::Ref<ScrollPositionFitter> ScrollView;        ///< "Ref_CharacterView/ScrollView"
    engine::Ref<engine::Text> PercentageText;            ///< "Ref_Node_gauge/Ref_text_percentage"
    engine::Ref<engine::Button> PageButtonL;             ///< "Ref_Node_button_arrow/Ref_button_arrow_L"
    engine::Ref<engine::Button> PageButtonR;             ///< "Ref_Node_button_arrow/Ref_button_arrow_R"
    std::array<PageControl, PageCount> PageControls;     ///< "Ref_Node_PageControl/Ref_Control_0N"
};

class AssetDownload final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_AssetDownload";
    static constexpr const char* TemplatePath = "AssetDownload.prefab";
    static constexpr int MAX_CONCURRENT_DOWNLOAD_COUNT = 5;
    /// Seconds a tip page stays before the next one turns in.
    static constexpr float PageSeconds = 10;
    /// The network layer's maximum request time-out during the content phase, and outside it (seconds).
    static constexpr float ResourceMaxTimeout = 180;
    static constexpr float DefaultMaxTimeout = 60;
    /// The quest map's remembered symbol, reset when new data has arrived.
    static constexpr const char* CurrentMapSymbolKey = "current_map_symbol_id";

    /// Under the popup root; the caller then sets the completion action and calls Appear. nullptr
    /// (logged) when the template cannot be loaded.
    static AssetDownload* Create();

    /// Called once, without argument, when everything is downloaded.
    void SetCompletedAction(std::function<void()> action) { completedAction_ = std::move(action); }
    void NextPage();
    void PrevPage();
    /// The bar at the fraction and the text at its percentage with one decimal ("50.0%").
    void SetProgressBar(float fraction);
    void ClearProgressBar() { SetProgressBar(0); }

    const AssetDownload_NodeGroup& NodeGroup() const { return nodeGroup_; }
    /// True: tip pages turn by themselves and completion may be reported. False while the opening
    /// sequence of the first run plays.
    bool ScrollActive() const { return scrollActive_; }

    std::string InAnimationFileName() const override { return {}; }
    std::string InAnimationTag() const override { return {}; }
    std::string OutAnimationFileName() const override { return {}; }
    std::string OutAnimationTag() const override { return {}; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The view's routines, then the page dots and the page timer.
    void Update() override;
    void OnAfterAppear() override;
    /// An abandoned download gives back the time-out cap and the screen's sleep setting.
    void OnDestroy() override;

private:
    /// One file of a phase: where it comes from and the check of what arrived.
    struct Target {
        std::string url;
        std::function<bool(const std::string& path)> check;
    };
    /// Records the targets [begin, end) of a completed batch, with one write of the bookkeeping.
    using RecordBatch = std::function<void(std::size_t begin, std::size_t end)>;

    engine::Routine DownloadEnumerator();
    engine::Routine DownloadMastersEnumerator();
    engine::Routine DownloadResourcesEnumerator();
    engine::Routine DownloadInBatches(std::vector<Target> targets, RecordBatch record);
    void UpdatePageControls();
    void KeepAwake(bool awake);
    void RaiseMaxTimeout(bool raised);

    AssetDownload_NodeGroup nodeGroup_;
    float scrollTime_ = 0;
    bool scrollActive_ = true;
    std::function<void()> completedAction_;
    bool keptAwake_ = false;
    bool timeoutRaised_ = false;
};
