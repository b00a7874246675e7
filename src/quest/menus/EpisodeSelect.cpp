/*
 * Fills a popup with the episodes of one chapter and acts on a tap according to the form it was
 * opened in. The three CreateFor calls differ in how they pick episodes and meet in Create, which
 * stores the form, tab and chapter flag that later decide what a tap does and what closing brings
 * back. A replay runs as nested routines: one steps through the scripts and waits for another that
 * shows a single scene, with black boards under the popup covering the change between scenes.
 */
#include "quest/menus/EpisodeSelect.h"

#include "content/MasterQuestEpisode.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/EpisodeCatalogEpisodes.h"
#include "quest/menus/EpisodeChoice.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeSelect_InputListener.h"
#include "quest/menus/TemporaryChapterData.h"
#include "quest/routes/EpisodePackInfo.h"
#include "quest/routes/ScenarioGroup.h"
#include "scenario/view/Avg.h"
#include "state/progress/SaveQuestEpisode.h"
#include "ui/SceneCanvases.h"
#include "ui/extensions/QuestType.h"

namespace {

/// The ordered scripts of the episode's cleared scenario groups.
std::vector<std::string> ClearedScripts(int32_t episodeId) {
    std::vector<std::string> scripts;
    const EpisodePackInfo pack(episodeId);
    for (const auto& group : pack.GetClearedScenarioGroups())
        for (const std::optional<std::string>* script : {&group->BeforeAnabasis(), &group->AfterAnabasis(), &group->AfterBattle()})
            if (*script) scripts.push_back(**script);
    return scripts;
}

void DestroyBlackBoards(engine::Object& under) {
    for (engine::Object* child : under.Children())
        if (child->Name() == EpisodeSelect::BlackBoardName && child->ActiveSelf()) {
            // Switched off before the destroy call, so the board stops showing at once and a later
            // call passes over it.
            child->SetActive(false);
            under.GetRuntime().Destroy(*child);
        }
}

/// An opaque black node of the system canvas's size under the select.
void CreateBlackBoard(engine::Object& under) {
    engine::Object& board = under.CreateChild(EpisodeSelect::BlackBoardName);
    board.SetLayer(under.Layer());
    auto& rect = board.AddComponent<engine::RectTransform>();
    // Without a system canvas the board is still made, at the size its rect transform starts with.
    if (const engine::Object* canvas = SceneCanvases::SystemCanvas())
        if (const auto* canvasRect = canvas->GetComponent<engine::RectTransform>()) rect.SetSizeDelta(canvasRect->Size());
    board.AddComponent<engine::Image>().SetColor({0, 0, 0, 1});
}

}  // namespace

EpisodeSelect_NodeGroup::EpisodeSelect_NodeGroup(const engine::Object& root)
    : CloseButton(root.Find("Ref_Popup_Close")), ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}

EpisodeSelect* EpisodeSelect::CreateForMain(int32_t sectionNo, int32_t chapterNo, EpisodeCatalogForm form, bool chapter) {
    // The test reads master unguarded and relies on Qualifying to pass only episodes that have
    // one; the chara and event variants do the same.
    const auto episodes = EpisodeCatalogEpisodes::Qualifying(QuestType::Main, form, [&](const SaveQuestEpisode& episode) {
        return episode.master->section_no() == sectionNo && episode.master->chapter_no() == chapterNo;
    });
    return Create(episodes, form, EpisodeCatalogTab::Main, chapter);
}

EpisodeSelect* EpisodeSelect::CreateForChara(int32_t charaId, int32_t chapterNo, EpisodeCatalogForm form, bool chapter) {
    const auto episodes = EpisodeCatalogEpisodes::Qualifying(QuestType::Chara, form, [&](const SaveQuestEpisode& episode) {
        return episode.GetCharaId() == charaId && episode.master->chapter_no() == chapterNo;
    });
    return Create(episodes, form, EpisodeCatalogTab::Chara, chapter);
}

EpisodeSelect* EpisodeSelect::CreateForEvent(int32_t eventPeriodId, int32_t chapterNo, EpisodeCatalogForm form,
                                             EpisodeCatalogTab tab, bool chapter) {
    const auto episodes = EpisodeCatalogEpisodes::Qualifying(QuestType::Event, form, [&](const SaveQuestEpisode& episode) {
        return episode.GetQuestEventPeriodId() == eventPeriodId && episode.master->chapter_no() == chapterNo;
    });
    return Create(episodes, form, tab, chapter);
}

EpisodeSelect* EpisodeSelect::Create(const std::vector<std::shared_ptr<SaveQuestEpisode>>& episodes,
                                     EpisodeCatalogForm form, EpisodeCatalogTab tab, bool chapter) {
    EpisodeSelect* popup = CreateView<EpisodeSelect>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = EpisodeSelect_NodeGroup(popup->GetObject());
    popup->m_Form = form;
    popup->m_Tab = tab;
    popup->m_Chapter = chapter;
    engine::Object* content = popup->m_NodeGroup.ScrollContent.Get();
    // Without a scroll content the popup is still returned, just with no buttons, so callers can
    // show and close it as usual.
    if (!content) return popup;
    for (const auto& episode : episodes) {
        // Create can also be called with a list that did not go through Qualifying, so null
        // entries and episodes that do not fit the form are dropped here.
        if (!episode || !episode->master || !EpisodeCatalogEpisodes::Qualifies(*episode, form)) continue;
        if (EpisodeListButton* button = EpisodeListButton::Create(*episode->master, form, nullptr))
            button->GetObject().SetParent(content, false);
    }
    return popup;
}

void EpisodeSelect::OnCloseButtonClick() {
    Disappear();
    PopupBase* previous = nullptr;
    // Opened straight from the catalog, the popup's own form and tab are enough to rebuild it. A
    // chapter select is rebuilt from TemporaryChapterData instead, so those shared values must
    // still describe the one to bring back when the popup closes.
    if (!m_Chapter) {
        previous = EpisodeCatalog::Create(m_Form, m_Tab);
    } else if (m_Tab == EpisodeCatalogTab::Event || m_Tab == EpisodeCatalogTab::Extra) {
        previous = ChapterSelect::CreateForEvent(TemporaryChapterData::EventPeriodId, TemporaryChapterData::ChapterNums,
                                                 TemporaryChapterData::Form);
    } else if (m_Tab == EpisodeCatalogTab::Chara) {
        previous = ChapterSelect::CreateForChara(TemporaryChapterData::CharaId, TemporaryChapterData::ChapterNums,
                                                 TemporaryChapterData::Form);
    } else {
        previous = ChapterSelect::CreateForMain(TemporaryChapterData::SectionNum, TemporaryChapterData::ChapterNums,
                                                TemporaryChapterData::Form);
    }
    if (previous) previous->Appear();
}

void EpisodeSelect::OnListItemClick(EpisodeListButton& listItem) {
    const std::shared_ptr<const MasterQuestEpisode> episode = listItem.MasterQuestEpisode();
    if (!episode) return;
    // Returns before the Playable test, so an archive episode can be replayed even when it cannot
    // be played.
    if (m_Form == EpisodeCatalogForm::ScenarioList) {
        StartScenarioReplay(episode->id());
        return;
    }
    if (EpisodeChoice::Playable(*episode)) OpenEpisodeMap(listItem);
}

void EpisodeSelect::OpenEpisodeMap(EpisodeListButton& listItem) {
    const std::shared_ptr<const MasterQuestEpisode> episode = listItem.MasterQuestEpisode();
    if (!episode) return;
    // Taken before anything is closed: the button belongs to this popup, and if it is gone after
    // the Disappear calls no route map is opened.
    const engine::Ref<EpisodeListButton> tapped = &listItem;
    Disappear();
    if (engine::Object* canvas = SceneCanvases::SystemCanvas()) {
        if (auto* chapters = canvas->GetComponentInChildren<ChapterSelect>()) chapters->Disappear();
        if (auto* catalog = canvas->GetComponentInChildren<EpisodeCatalog>()) catalog->Disappear();
    }
    if (tapped) EpisodeChoice::OpenRouteMap(*episode, tapped->GetObject());
}

void EpisodeSelect::StartScenarioReplay(int32_t eipsodeId) { StartEnumerator(PlayClearedScenarioSequentially(eipsodeId)); }

engine::Routine EpisodeSelect::PlayClearedScenarioSequentially(int32_t eipsodeId) {
    const SoundManager* sound = SoundManager::Instance();
    // The name is copied before the first scene, which may change the music. The manager is looked
    // up again at the end because the replay spans many frames and this pointer may not stay valid
    // that long.
    const std::string bgmName = sound ? sound->GetCurrentBgmName() : std::string();
    const std::vector<std::string> scripts = ClearedScripts(eipsodeId);
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        std::optional<std::string> next;
        // Of three scripts the first two scenes are given a next one and so leave a black cover,
        // while the last gets none and uncovers the popup.
        if (i + 1 < scripts.size()) next = scripts[i + 1];
        // Started as a routine of its own and polled once a frame, so scenes never overlap. If a
        // scene's view cannot be made, its routine ends at once and the loop goes on to the next
        // script.
        const Enumerator scene = StartEnumerator(PlayScenario(scripts[i], std::move(next)));
        while (IsRunningEnumerator(scene)) co_await engine::NextFrame{};
    }
    // Without music at the start there is none to ask for again.
    if (SoundManager* restoring = SoundManager::Instance(); restoring && !bgmName.empty()) restoring->PlayBgm(bgmName, 0, 0);
}

// The strings are taken by value because the routine runs on after the call that made it, and
// references to the caller's temporaries would dangle.
engine::Routine EpisodeSelect::PlayScenario(std::string scenarioScript, std::optional<std::string> nextScenarioScript) {
    const engine::Ref<Avg> view = Avg::Create(std::move(scenarioScript), true);
    if (!view) co_return;
    const engine::Ref<EpisodeSelect> self = this;
    const bool covered = nextScenarioScript.has_value();
    // Added before the action that makes the new board, and the order matters: both boards have
    // the same name, so clearing second would remove the new one too. The previous scene's board
    // stays up until this scene has appeared, which hides the popup while the views change.
    view->AddAfterAppearAction([self](ViewBase&) {
        if (self) DestroyBlackBoards(self->GetObject());
    });
    // The new board is made once this scene has appeared, so it is already in place when the
    // scene's view goes away.
    view->AddAfterAppearAction([self, covered](ViewBase&) {
        if (self && covered) CreateBlackBoard(self->GetObject());
    });
    view->Appear();
    while (view) co_await engine::NextFrame{};
}

std::optional<InputListenerClass> EpisodeSelect::InputListenerType() const {
    return InputListenerClass::Of<EpisodeSelect_InputListener>();
}
