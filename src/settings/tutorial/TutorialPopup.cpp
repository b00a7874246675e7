/*
 * Fills a popup with the pages of one tutorial id and keeps its dots, titles and arrows in step
 * with the scroll position. Create binds the nodes and runs SetupTutorial, which adds pages until
 * the pack has no more. The ScrollPositionFitter holds the current page: Update copies it to the
 * dots, while OnAutoScrollFinished fades the titles and sets the arrows. titles_ and titleAlphas_
 * are indexed by page and grow together. In the battle scene the pause starts before the popup
 * appears and ends after it has gone.
 */
#include "settings/tutorial/TutorialPopup.h"

#include "battle/flow/PauseManager.h"
#include "content/AssetBundleCache.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "settings/tutorial/TutorialInputListener.h"
#include "settings/tutorial/TutorialPageViews.h"
#include "settings/tutorial/TutorialPager.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"
#include "shell/scenes/SceneManager.h"
#include "ui/AlphaUtility.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

bool TutorialPopupOnBattleScene() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    return scenes && scenes->ActiveScene() == SceneList::Scene::Battle;
}

/// Zero-padded decimal of at least the width.
std::string TutorialPopupPadded(int value, int width) {
    // Sixteen bytes hold any 32-bit int at the widths used here: 3 at width 5 gives 00003.
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

void TutorialPopupSetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

}  // namespace

TutorialNodeGroup::TutorialNodeGroup(const engine::Object& root)
    : Pager(root.Find("Ref_Stretch/Ref_Pager")),
      Content(root.Find("Ref_Stretch/Ref_Contents_List/Ref_Scroll_View/Ref_Viewport/Ref_Content")),
      Title(root.Find("Ref_Stretch/Ref_Title")),
      ScrollView(root.Find("Ref_Stretch/Ref_Contents_List/Ref_Scroll_View")),
      SwitchArrowL(root.Find(TutorialPopup::ArrowLPath)),
      SwitchArrowR(root.Find(TutorialPopup::ArrowRPath)) {}

TutorialPopup* TutorialPopup::Create(int32_t tutorialId) {
    TutorialPopup* popup = CreateView<TutorialPopup>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = TutorialNodeGroup(popup->GetObject());
    popup->m_TutorialId = tutorialId;
    // Runs last, since it reads both the nodes and the id set above.
    popup->SetupTutorial();
    return popup;
}

std::string TutorialPopup::PackName(int32_t tutorialId) { return "Pack_tu" + TutorialPopupPadded(tutorialId, 5); }

std::string TutorialPopup::PageName(int pageNumber) { return "Page" + TutorialPopupPadded(pageNumber, 2); }

std::optional<InputListenerClass> TutorialPopup::InputListenerType() const {
    return InputListenerClass::Of<TutorialInputListener>();
}

ScrollPositionFitter* TutorialPopup::Fitter() const {
    const engine::Object* view = m_NodeGroup.ScrollView.Get();
    return view ? view->GetComponent<ScrollPositionFitter>() : nullptr;
}

std::vector<TutorialPager*> TutorialPopup::Pagers() const {
    std::vector<TutorialPager*> pagers;
    for (const engine::Ref<TutorialPager>& pager : pagers_)
        if (TutorialPager* live = pager.Get()) pagers.push_back(live);
    return pagers;
}

void TutorialPopup::SetupTutorial() {
    const std::string pack = PackName(m_TutorialId);
    const std::string bundle = TutorialPackBundlePath(pack);
    // The page count is not known beforehand: numbers are tried from 1 until a body is missing.
    // With Page01, Page02 and Page04 in the pack the loop ends at 3, so Page04 is not reached.
    for (int number = 1;; ++number) {
        const std::string page = PageName(number);
        // Lent anew in each round, because the loan is given back before the page views are
        // created.
        if (!AssetBundleCache::LendAssetBundle(bundle, *this)) break;
        const std::string body = AssetBundleCache::GetAssetNameByAssetPath(bundle + "/" + page + TutorialContent::AssetName);
        const auto keys = AssetBundleCache::GetBundleInNameArray(bundle).value_or(std::vector<std::string>{});
        if (std::find(keys.begin(), keys.end(), body) == keys.end()) break;
        // The page views borrow the pack themselves.
        AssetBundleCache::CollectAssetBundle(*this);
        TutorialContent* content = TutorialContent::Create(pack, page);
        if (!content) break;
        content->GetObject().SetParent(m_NodeGroup.Content.Get(), false);
        content->GetObject().SetActive(true);
        engine::Ref<engine::Object> title;
        // A missing title does not end the loop; an empty reference is stored so that later titles
        // keep their page's index.
        if (TutorialTitle* made = TutorialTitle::Create(pack, page)) {
            title = made->GetObject();
            made->GetObject().SetParent(m_NodeGroup.Title.Get(), false);
        }
        // Page 1 is on show when the popup opens, so its title alone starts visible.
        const float alpha = number == 1 ? 1.0f : 0.0f;
        ShowTitle(title.Get(), alpha, false);
        titles_.push_back(title);
        titleAlphas_.push_back(alpha);
    }
    // A pack without pages leaves its lent record behind.
    AssetBundleCache::CollectAssetBundle(*this);

    const int pages = PageCount();
    // Opened once per first visit: an empty paged popup must not pass unsaid.
    if (pages == 0)
        engine::Log(engine::LogLevel::Error, "function description " + std::to_string(m_TutorialId) + ": " + bundle +
                                                 " has no page " + PageName(1));
    if (pages >= 2) {
        for (int page = 0; page < pages; ++page)
            if (TutorialPager* pager = TutorialPager::Create(m_NodeGroup.Pager.Get())) {
                pager->GetObject().SetActive(true);
                pagers_.emplace_back(pager);
            }
        TutorialPopupSetActive(m_NodeGroup.SwitchArrowL, false);
        TutorialPopupSetActive(m_NodeGroup.SwitchArrowR, true);
    } else {
        TutorialPopupSetActive(m_NodeGroup.SwitchArrowL, false);
        TutorialPopupSetActive(m_NodeGroup.SwitchArrowR, false);
        if (const engine::Object* view = m_NodeGroup.ScrollView.Get())
            if (auto* scroll = view->GetComponent<ScrollRectExtra>()) scroll->SetHorizontal(false);
    }
    if (const engine::Object* content = m_NodeGroup.Content.Get())
        if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) grid->SetConstraintCount(pages);
    ScrollPositionFitter* fitter = Fitter();
    if (pages >= 2 && fitter) {
        // The this pointer is the key under which OnDestroy removes the action. The captured
        // reference is tested as well, so a call after the popup is gone does nothing.
        fitter->AddAutoScrollFinishedAction(this, [self = engine::Ref<TutorialPopup>(this)](ScrollPositionFitter& scrolled) {
            if (self) self->OnAutoScrollFinished(scrolled);
        });
        fitter->ScrollToStopPositionImmediately(0);
    }
}

int TutorialPopup::CurrentPage() const {
    const ScrollPositionFitter* fitter = Fitter();
    return fitter ? fitter->CurrentStopPositionIndexX() : 0;
}

// Does nothing on page 0, where there is no lower index to go to.
void TutorialPopup::NextPage() {
    ScrollPositionFitter* fitter = Fitter();
    if (fitter && CurrentPage() > 0) fitter->ScrollToFront();
}

// Does nothing on the last page: of 3 pages, indexes 0 and 1 may move on and 2 may not.
void TutorialPopup::BackPage() {
    ScrollPositionFitter* fitter = Fitter();
    if (fitter && CurrentPage() < PageCount() - 1) fitter->ScrollToBack();
}

// The dots are set from the fitter's index at each update, without waiting for
// OnAutoScrollFinished. All are darkened first, which leaves at most one lit.
void TutorialPopup::Update() {
    PopupBase::Update();
    if (pagers_.empty()) return;
    const std::vector<TutorialPager*> pagers = Pagers();
    for (TutorialPager* pager : pagers) pager->SetPagerActive(false);
    const int current = CurrentPage();
    if (current >= 0 && current < static_cast<int>(pagers.size())) pagers[current]->SetPagerActive(true);
}

void TutorialPopup::OnAutoScrollFinished(ScrollPositionFitter& fitter) {
    const int current = fitter.CurrentStopPositionIndexX();
    const int previous = fitter.PreviousStopPositionIndexX();
    FadeTitle(current, 1);
    // When both indexes are the same, this second call would stop the fade-in just begun and hide
    // the current title.
    if (previous != current) FadeTitle(previous, 0);
    TutorialPopupSetActive(m_NodeGroup.SwitchArrowL, current != 0);
    // Of 3 pages, index 0 has the right arrow, 1 has both and 2 has the left.
    TutorialPopupSetActive(m_NodeGroup.SwitchArrowR, current == 0 || current != PageCount() - 1);
}

// fadingIn keeps a title switched on while its alpha is still 0, as at the start of a fade-in;
// otherwise that step would switch it off and stall the fade.
void TutorialPopup::ShowTitle(engine::Object* title, float alpha, bool fadingIn) {
    if (!title) return;
    // The titles share one place: one faded out is switched off as well, so that it never draws over
    // the current one, whatever sets its labels' colour later.
    title->SetActive(fadingIn || alpha > 0);
    AlphaUtility::AlphaObj(title, alpha);
}

void TutorialPopup::FadeTitle(int page, float alpha) {
    if (page < 0 || page >= PageCount()) return;
    engine::Object* title = titles_[page].Get();
    if (!title) return;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    tweens.Stop(*title);
    // A switched-off title takes no tween steps.
    if (alpha > 0) title->SetActive(true);
    engine::TweenSettings settings;
    settings.duration = TitleFadeSeconds;
    settings.ease = engine::Ease::linear;
    // The battle's pause stops scaled time; the popup over it goes on.
    settings.ignoreTimeScale = true;
    // Starts from the last stored alpha, not from a fixed 0 or 1: a fade-out cut short at 0.4
    // turns into a fade-in from 0.4 without a jump.
    tweens.Value(*title, titleAlphas_[page], alpha, settings,
                 [self = engine::Ref<TutorialPopup>(this), page, alpha](float value) {
                     if (!self) return;
                     self->titleAlphas_[page] = value;
                     ShowTitle(self->titles_[page].Get(), value, alpha > 0);
                 });
}

void TutorialPopup::OnBeforeAppear() {
    if (!TutorialPopupOnBattleScene()) return;
    PauseManager::PauseForTutorialPopupStart();
    // Remembered so that OnAfterDisappear does not resume a pause this popup did not start.
    pausedBattle_ = true;
}

void TutorialPopup::OnAfterDisappear() {
    // Resumes only while the battle scene is still the active one. The flag is cleared before the
    // resume, so a second call does not resume again.
    if (!pausedBattle_ || !TutorialPopupOnBattleScene()) return;
    pausedBattle_ = false;
    PauseManager::ResumeForTutorialPopupEnd();
}

void TutorialPopup::OnDestroy() {
    if (ScrollPositionFitter* fitter = Fitter()) fitter->RemoveAutoScrollFinishedAction(this);
    PopupBase::OnDestroy();
}
