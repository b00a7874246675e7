/*
 * Shows the outcome of an awakening and fills itself. Create only loads the template and makes it
 * appear; Start reads the selected top item and the record kept from before the awakening, and
 * chooses the script, the result panel and the picture's resource id by them. Both must therefore
 * be in place in the session and save data by the time Start runs.
 */
#include "roster/growth/AfterAwakeningEffect.h"

#include "content/AssetBundleCache.h"
#include "content/MasterElementStone.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/growth/GrowthWords.h"
#include "roster/growth/ResultAwakeningCharacter.h"
#include "roster/growth/ResultAwakeningElementStone.h"
#include "script/TvActionScript.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/ThumNodes.h"

#include <string>

namespace {

// Position and scale are reset after the reparenting, so the panel sits at the holder's origin at
// normal size whatever transform its template had. A panel that could not be created is skipped.
void PlaceUnder(ViewBase* panel, engine::Object* holder) {
    if (!panel) return;
    engine::Object& object = panel->GetObject();
    object.SetParent(holder, false);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
}

}  // namespace

AfterAwakeningEffect* AfterAwakeningEffect::Create(engine::Object& parent) {
    auto* effect = CreateView<AfterAwakeningEffect>(BundlePath, TemplatePath, &parent);
    if (!effect) return nullptr;
    effect->Appear();
    return effect;
}

void AfterAwakeningEffect::Start() {
    engine::Object& self = GetObject();
    engine::Object* holder = self.FindDescendant("AfterStatus");
    // Has to come before the script is created; hiding the holder later could undo the script's
    // own showing of it.
    if (holder) holder->SetActive(false);

    // Stays empty when there is no record from before, no master for the stone, or no awakening
    // selected; the picture loop below then leaves the template's images alone.
    std::string resourceId;
    switch (TemporaryEnhancementData::SelectedTopItem()) {
        case EnhancementTopItem::AwakeningElementStone: {
            TvActionScript::CreatePlayObject("ElementAwakening", "OK", {}, &self);
            PlaceUnder(ResultAwakeningElementStone::Create(), holder);
            const std::shared_ptr<SaveElementStone>& before = SaveData::BeforeElementStone();
            if (const auto master = before ? before->MasterElementStone() : nullptr) resourceId = master->GetResourceId();
            if (engine::Object* text = self.FindDescendant("Chara_text")) text->SetActive(false);
            break;
        }
        case EnhancementTopItem::AwakeningCharacter: {
            TvActionScript::CreatePlayObject("CharaAwakening", "OK", {}, &self);
            const std::shared_ptr<SaveCharacter>& before = SaveData::BeforeEnhancemntCharacter();
            resourceId = before ? growth_words::CharaResourceId(before->chara_id) : std::string();
            PlaceUnder(ResultAwakeningCharacter::CreateForAwakening(), holder);
            // A count below 1 asks for an entry before the list: it shows an empty text.
            const int64_t awakenings = before ? before->awakening_cnt : 0;
            // The count is the one before this awakening, and the entries used lie three apart: a
            // count of 1 reads entry 0, 2 reads entry 3 and 3 reads entry 6, while 0 asks for -3
            // and gives the empty text.
            if (engine::Object* text = self.Find("Chara_text/Text"))
                thumbnail::SetText(engine::Ref<engine::Object>(text),
                                   growth_words::Entry(resourceId, &ScriptMenuCharacterVoice::MessAwakeningVoice,
                                                       3 * (awakenings - 1)));
            break;
        }
        default:
            engine::Log(engine::LogLevel::Warning, "awakening effect: the top item is no awakening, nothing to show");
            break;
    }

    // Both nodes get the same standing picture. One that is missing or has no Image is passed over
    // without affecting the other.
    for (const char* name : {"standing", "zoom"}) {
        if (resourceId.empty()) break;
        engine::Object* node = self.FindDescendant(name);
        if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr)
            AssetBundleCache::SetStanding(*image, resourceId, *this);
    }
    // The template's root may itself be the OK button, so its own name is tested before its
    // descendants are searched.
    engine::Object* ok = self.Name() == "OK" ? &self : self.FindDescendant("OK");
    if (auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr)
        button->OnClick().Add([effect = engine::Ref<AfterAwakeningEffect>(this)] {
            if (effect) effect->GetRuntime().Destroy(effect->GetObject());
        });
    else
        engine::Log(engine::LogLevel::Warning, "awakening effect: no \"OK\" button, it cannot be closed");
}
