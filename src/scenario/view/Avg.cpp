#include "scenario/view/Avg.h"

#include "content/SoundManager.h"
#include "engine/Canvas.h"
#include "scenario/view/AvgPresence.h"
#include "scenario/SystemCanvasOrder.h"
#include "shell/PopupBase.h"

Avg* Avg::Create(std::optional<std::string> scenarioScriptText, bool bgmChange) {
    // Built where its callers put it, so that its stretched rectangles are laid out in the popup
    // root's from the start: moving a tree to another parent leaves its children's places as they were.
    Avg* view = CreateView<Avg>(BundlePath, TemplatePath, PopupBase::ParentNode());
    if (!view) return nullptr;
    view->bgmChange_ = bgmChange;
    view->m_ScenarioScriptText_ = std::move(scenarioScriptText);
    return view;
}

void Avg::SetUp() {
    ViewBase::SetUp();
    AvgPresence::Add(*this);
}

void Avg::Start() {
    SoundManager* sound = SoundManager::Instance();
    if (bgmChange_) {
        m_PrevBgmName_ = sound ? sound->GetCurrentBgmName() : std::string();
        AddAfterDisappearAction([](ViewBase& view) {
            const Avg& avg = static_cast<const Avg&>(view);
            SoundManager* restoring = SoundManager::Instance();
            if (restoring && avg.IsEndPlayPrevBGM && !avg.m_PrevBgmName_.empty())
                restoring->PlayBgm(avg.m_PrevBgmName_, BgmFadeTime, 0);
        });
    }
    if (sound) sound->StopBgm(BgmFadeTime);
    if (const auto order = SystemCanvasOrder(GetObject()))
        for (engine::Canvas* canvas : GetObject().GetComponentsInChildren<engine::Canvas>(true))
            canvas->SetSortingOrder(canvas->SortingOrder() + *order);
}
