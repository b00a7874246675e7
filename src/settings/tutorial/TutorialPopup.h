#pragma once
// The paged popup of a one-time function description: one page per "PageNN" folder of the
// description's pack, a dot per page, arrows to the neighbouring pages and titles that fade as the
// pages change. On the battle scene the battle pauses while it shows.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <string>
#include <vector>

class ScrollPositionFitter;
class TutorialPager;

struct TutorialNodeGroup {
    TutorialNodeGroup() = default;
    explicit TutorialNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Pager;         ///< "Ref_Stretch/Ref_Pager"
    engine::Ref<engine::Object> Content;       ///< ".../Ref_Scroll_View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> Title;         ///< "Ref_Stretch/Ref_Title"
    engine::Ref<engine::Object> ScrollView;    ///< "Ref_Stretch/Ref_Contents_List/Ref_Scroll_View"
    engine::Ref<engine::Object> SwitchArrowL;  ///< "Ref_Stretch/Ref_Switch_Arrow/Ref_Button_Party_Switch_Arrow_L"
    engine::Ref<engine::Object> SwitchArrowR;  ///< "Ref_Stretch/Ref_Switch_Arrow/Ref_Button_Party_Switch_Arrow_R"
};

class TutorialPopup final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_PagerPopUp";
    static constexpr const char* TemplatePath = "PagerPopUp.prefab";
    static constexpr const char* CloseButtonPath = "Ref_Stretch/Ref_Button_Close";
    static constexpr const char* ArrowLPath = "Ref_Stretch/Ref_Switch_Arrow/Ref_Button_Party_Switch_Arrow_L";
    static constexpr const char* ArrowRPath = "Ref_Stretch/Ref_Switch_Arrow/Ref_Button_Party_Switch_Arrow_R";
    /// Seconds of a title's fade.
    static constexpr float TitleFadeSeconds = 0.2f;

    /// Built with its pages under the popup root, not yet shown; nullptr (logged) when the popup's
    /// template cannot be had.
    static TutorialPopup* Create(int32_t tutorialId);
    /// "Pack_tu" and the id in five digits.
    static std::string PackName(int32_t tutorialId);
    /// "Page" and the page number (from 1) in two digits.
    static std::string PageName(int pageNumber);

    /// One page toward the first; nothing on the first page.
    void NextPage();
    /// One page toward the last; nothing on the last page.
    void BackPage();

    int32_t TutorialId() const { return m_TutorialId; }
    const TutorialNodeGroup& NodeGroup() const { return m_NodeGroup; }
    int PageCount() const { return static_cast<int>(titles_.size()); }
    /// The dots, one per page from two pages on.
    std::vector<TutorialPager*> Pagers() const;
    /// The title of each page, in order; an entry is empty where the page has no title.
    const std::vector<engine::Ref<engine::Object>>& Titles() const { return titles_; }
    ScrollPositionFitter* Fitter() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Lights the dot of the fitter's stop.
    void Update() override;
    void OnDestroy() override;
    void OnBeforeAppear() override;
    void OnAfterDisappear() override;

private:
    void SetupTutorial();
    void OnAutoScrollFinished(ScrollPositionFitter& fitter);
    static void ShowTitle(engine::Object* title, float alpha, bool fadingIn);
    void FadeTitle(int page, float alpha);
    int CurrentPage() const;

    int32_t m_TutorialId = 0;
    TutorialNodeGroup m_NodeGroup;
    std::vector<engine::Ref<engine::Object>> titles_;
    std::vector<float> titleAlphas_;
    std::vector<engine::Ref<TutorialPager>> pagers_;
    bool pausedBattle_ = false;
};
