/*
 * Shows a character's picture with one of its awakening lines while a script section plays. Create
 * checks the id and stores it; Start does the rest, so charaId and PlayLabel must be set before
 * the view starts. The OK button calls Disappear, which ends the view through its out animation.
 */
#include "roster/growth/CharaExtend.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "net/request/ResultScreens.h"
#include "roster/growth/GrowthWords.h"
#include "roster/growth/ResultAwakeningCharacter.h"
#include "script/TvActionScript.h"
#include "ui/ThumNodes.h"

CharaExtend* CharaExtend::Create(int32_t charaId) {
    // Checked before the template is loaded, so an unknown id costs no view that would have to be
    // destroyed again.
    if (MasterData::charaList().count(charaId) == 0) {
        engine::Log(engine::LogLevel::Warning, "CharaExtend: no master character " + std::to_string(charaId) +
                                                   ", no view");
        return nullptr;
    }
    auto* view = AssetBundleCache::CreateView<CharaExtend>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    view->charaId = charaId;
    return view;
}

void CharaExtend::Start() {
    engine::Object& self = GetObject();
    TvActionScript::CreatePlayObject(ScriptName, PlayLabel, {}, &self);
    engine::Object* holder = self.FindDescendant("AfterStatus");
    // The result panel added below hangs under this holder and so stays hidden with it until the
    // holder is activated.
    if (holder) holder->SetActive(false);
    const std::string resourceId = growth_words::CharaResourceId(charaId);
    // The upper bound is excluded: the draw is 0 or 1, which makes the index 0 or 3.
    cueIndex = 3 * GetRuntime().GetRandom().Range(0, 2);

    if (GetResultScreens().ActiveScene() == ResultScreens::SceneQuestMap)
        if (ResultAwakeningCharacter* panel = ResultAwakeningCharacter::CreateForExtend()) {
            engine::Object& object = panel->GetObject();
            // Parenting keeps the panel's local transform, so position and scale are reset to
            // place it exactly on the holder.
            object.SetParent(holder, false);
            object.SetLocalPosition({0, 0, 0});
            object.SetLocalScale({1, 1, 1});
        }

    if (engine::Object* text = self.Find("Chara_text/Text"))
        thumbnail::SetText(engine::Ref<engine::Object>(text),
                           growth_words::Entry(resourceId, &ScriptMenuCharacterVoice::MessAwakeningVoice, cueIndex));
    for (const char* name : {"standing", "zoom"}) {
        // Without a resource id both image nodes are passed over and keep the template's picture.
        engine::Object* node = resourceId.empty() ? nullptr : self.FindDescendant(name);
        if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr)
            AssetBundleCache::SetStanding(*image, resourceId, *this);
    }
    // The view's root may itself be the button, which a search among its descendants would not
    // cover.
    engine::Object* ok = self.Name() == "OK" ? &self : self.FindDescendant("OK");
    if (auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr)
        button->OnClick().Add([view = engine::Ref<CharaExtend>(this)] {
            if (view) view->Disappear();
        });
    else
        engine::Log(engine::LogLevel::Warning, "CharaExtend: no \"OK\" button, it cannot be closed");
}
