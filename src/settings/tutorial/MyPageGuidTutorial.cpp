/*
 * Polls until the button of the pending tutorial step can be found, takes it over once, and then
 * waits for its press. m_Ref_Button doubles as the flag that ends the search: while it is set,
 * Update returns at once. The press handler destroys the guide's object through a Ref.
 */
#include "settings/tutorial/MyPageGuidTutorial.h"

#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "shell/TutorialSteps.h"
#include "shell/ViewBase.h"
#include "shell/scenes/SceneManager.h"

void MyPageGuidTutorial::Update() {
    if (m_Ref_Button) return;
    TutorialSteps& tutorial = GetTutorialSteps();
    engine::Runtime& runtime = GetRuntime();
    if (tutorial.IsPlayTutorial(TutorialType::TutorialGacha)) {
        if (engine::Object* button = runtime.Find(GachaButtonName)) TakeButton(*button, {100, 0, 0}, 0);
    } else if (tutorial.IsPlayTutorial(TutorialType::TutorialParty)) {
        if (engine::Object* button = runtime.Find(PartyButtonName)) TakeButton(*button, {0, -50, 0}, -90);
    }
}

void MyPageGuidTutorial::TakeButton(engine::Object& button, engine::Vector3 offset, float degrees) {
    // Set before the steps that can fail, so a missing cursor is logged once instead of being
    // retried every frame.
    m_Ref_Button = button;
    // Must come before the cursor is placed: the button's local position is then relative to the
    // guide, which is also the cursor's parent.
    button.SetParent(&GetObject(), true);
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    const engine::Object* homeScene = scenes ? scenes->SceneView(SceneList::Scene::MyPage) : nullptr;
    const ViewBase* home = homeScene ? homeScene->GetComponent<ViewBase>() : nullptr;
    const bool lent = home && AssetBundleCache::LendAssetBundle(CursorBundle, *home);
    engine::Object* cursor = lent ? AssetBundleCache::GetInstantiatedTemplate(CursorTemplate, &GetObject()) : nullptr;
    if (cursor) {
        // The offset is subtracted: with {100, 0, 0} a button at x 300 puts the cursor at x 200,
        // while {0, -50, 0} puts it 50 above the button.
        cursor->SetLocalPosition(button.LocalPosition() - offset);
        cursor->SetLocalEulerZ(degrees);
    } else {
        engine::Log(engine::LogLevel::Warning, "tutorial: the home guide's cursor cannot be made");
    }
    if (auto* press = button.GetComponent<engine::Button>())
        press->OnClick().Add([guide = engine::Ref<engine::Object>(GetObject())] {
            if (guide) guide->GetRuntime().Destroy(*guide);
        });
}
