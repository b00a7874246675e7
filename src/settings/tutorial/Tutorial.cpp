/*
 * Picks the pending step among first story, battle and second story, with the stored tutorial
 * progress as its only guide. Start waits for the fade and then calls ResetData; the first story's
 * end calls ResetData again, which moves on, while the second story's end leads to the MyPage
 * scene. PlayEpisode reports a step only after its view has disappeared, or at once when there is
 * nothing to show.
 */
#include "settings/tutorial/Tutorial.h"

#include "battle/flow/Battle.h"
#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "scenario/view/Avg.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryScriptData.h"

void Tutorial::Start() {
    const engine::Ref<Tutorial> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
        scenes->FadeFinish([self] {
            if (self) self->ResetData();
        });
    if (engine::Object* menu = GetRuntime().Find("MainMenu")) menu->SetActive(false);
}

void Tutorial::ResetData() {
    TutorialSteps& tutorial = GetTutorialSteps();
    const engine::Ref<Tutorial> self = this;
    if (tutorial.IsPlayTutorial(TutorialType::EpisodeFirstHarf)) {
        // TutorialManager marks the step done before it runs this callback, so the second
        // ResetData gets past this branch instead of replaying the story.
        PlayEpisode(FirstHalfText, TutorialType::EpisodeFirstHarf, false, [self] {
            if (self) self->ResetData();
        });
    } else if (tutorial.IsPlayTutorial(TutorialType::TutorialBattleDone)) {
        Battle::RequestQuestNoFrend(FirstQuestId);
    } else if (tutorial.IsPlayTutorial(TutorialType::EpisodeLatterHarf)) {
        TemporaryData::BattleData().AfterProcess().Clear();
        PlayEpisode(LatterHalfText, TutorialType::EpisodeLatterHarf, true, [] {
            if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::MyPage);
        });
    }
}

void Tutorial::PlayEpisode(const char* textPath, TutorialType step, bool clearMusicReturnAtOnce, std::function<void()> recorded) {
    // Captures by value because it usually runs long after this method has returned. The early
    // exits below call it too, so an unreadable text or a view that cannot be created does not
    // hold up the tutorial.
    const auto report = [step, recorded = std::move(recorded)] { GetTutorialSteps().PlayTutorial(step, recorded); };
    std::optional<std::string> text = AssetBundleCache::GetScenarioText(EpisodeBundle, textPath);
    if (!text) {
        engine::Log(engine::LogLevel::Error,
                    std::string("tutorial: the story ") + EpisodeBundle + "/" + textPath + " cannot be read; taken as seen");
        report();
        return;
    }
    Avg* created = Avg::Create(std::move(text), true);
    if (!created) {
        report();
        return;
    }
    const engine::Ref<Avg> view = created;
    if (clearMusicReturnAtOnce) created->IsEndPlayPrevBGM = false;
    created->GetObject().SetParent(PopupBase::ParentNode(), false);
    created->Appear();
    // If the view has already gone when this is called, nothing is reported and the step stays
    // pending.
    TemporaryData::ScriptData().SetCallbackFunc([view, report] {
        if (!view) return;
        view->IsEndPlayPrevBGM = false;
        view->AddAfterDisappearAction([report](ViewBase&) { report(); });
        view->Disappear();
    });
}
