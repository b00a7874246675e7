/*
 * Carries a reward card through its animation. Start launches a routine that waits for the end
 * state, runs EndFunc and destroys the card. Meanwhile the template's animation events arrive by
 * function name in OnAnimationEvent, which hides parts, plays the voice, adds labels or moves the
 * card on. Child nodes are looked up by name at each use, and a missing one is skipped, so
 * templates with different parts can share this code.
 */
#include "gacha/GachaBase.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "content/VoiceType.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryData.h"

void GachaBase::Start() {
    ViewBase::Start();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(DropSe);
    StartEnumerator(WaitForEnd());
}

// Polls once a frame, and fetches the animator anew each time. A card without an animator, or one
// that never reaches the state, keeps waiting and is not destroyed here.
engine::Routine GachaBase::WaitForEnd() {
    while (true) {
        const engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
        if (animator && animator->IsName(EndState)) break;
        co_await engine::NextFrame{};
    }
    // The callback is taken out and the member cleared before the call, so it cannot run twice.
    // The explicit nullptr is needed because a moved-from std::function is left in an unspecified
    // state. The card is destroyed only afterwards and still exists while the callback runs.
    if (auto end = std::move(EndFunc)) {
        EndFunc = nullptr;
        end();
    }
    GetRuntime().Destroy(GetObject());
}

void GachaBase::DisableElement() {
    if (engine::Object* element = GetObject().Find("element")) element->SetActive(false);
}

void GachaBase::DisableCharacter() {
    for (const char* name : {"chara_text", "chara_illust"})
        if (engine::Object* node = GetObject().Find(name)) node->SetActive(false);
}

engine::Object* GachaBase::NameLabel(const std::string& text, engine::Object& parent, engine::Vector3 at) {
    engine::Object* label = AssetBundleCache::GetInstantiatedTemplate(NameTemplate);
    if (!label) return nullptr;
    label->SetParent(&parent, true);
    label->SetLocalPosition(at);
    label->SetLocalScale(engine::Vector3{15, 15, 1});
    // The text component may sit on the label itself or on a child, inactive ones included.
    engine::Text* shown = label->GetComponent<engine::Text>();
    if (!shown) shown = label->GetComponentInChildren<engine::Text>(true);
    if (shown) shown->SetText(text);
    return label;
}

void GachaBase::SetupCharaVoiceAndText(const std::string& resId) {
    SoundManager* sound = SoundManager::Instance();
    // The index of the voice that was played also picks the line, so sound and text belong
    // together. Index 2 shows the third of three lines; with only two lines the voice plays
    // without text. A negative index means there is nothing to match.
    const int index = sound ? sound->PlayVoiceSimple(resId, VoiceType::GachaCharaAppear, -1) : -1;
    engine::Object* host = GetObject().Find("chara_text");
    if (!host || index < 0) return;
    const auto* voices = TemporaryData::menuCharacerVoiceList();
    if (!voices) return;
    const auto row = voices->find(resId);
    if (row == voices->end() || !row->second) return;
    const auto& lines = row->second->MessGachaCharaAppear();
    if (static_cast<std::size_t>(index) >= lines.size()) return;
    NameLabel(lines[static_cast<std::size_t>(index)], *host, engine::Vector3{0, -15, -10});
}

void GachaBase::SetNameBelt(const std::string& name) {
    if (engine::Object* belt = GetObject().Find("gacha_nameBG")) {
        NameLabel(name, *belt, engine::Vector3{0, -15, -10});
        return;
    }
    // Templates without "gacha_nameBG" may have "name_bg" instead, where the label sits 10 units
    // lower and gets font size 35.
    engine::Object* base = GetObject().Find("name_bg");
    if (!base) return;
    if (engine::Object* label = NameLabel(name, *base, engine::Vector3{0, -25, -10})) {
        engine::Text* shown = label->GetComponent<engine::Text>();
        if (!shown) shown = label->GetComponentInChildren<engine::Text>(true);
        if (shown) shown->SetFontSize(35);
    }
}

void GachaBase::SetNext() {
    if (engine::Animator* animator = GetObject().GetComponent<engine::Animator>()) animator->SetTrigger("IsClicked");
}

void GachaBase::AddNextButton() {
    engine::Button& button = GetObject().GetOrAddComponent<engine::Button>();
    engine::Object& area = GetObject().CreateChild("NextButton");
    area.SetLocalPosition(engine::Vector3{});
    area.SetLocalScale(engine::Vector3{20, 20, 1});
    engine::Image& image = area.AddComponent<engine::Image>();
    // Only the alpha changes: the image stays active as the button's target graphic but is not
    // visible.
    engine::Color color = image.GetColor();
    color.a = 0;
    image.SetColor(color);
    button.SetTargetGraphic(&area);
    const engine::Ref<GachaBase> self(this);
    button.OnClick().Add([self] {
        if (self) self->SetNext();
    });
}

bool GachaBase::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "DisableElement") DisableElement();
    else if (name == "DisableCharacter") DisableCharacter();
    else if (name == "SetupCharaVoiceAndText") SetupCharaVoiceAndText(event.stringParameter);
    else if (name == "SetNameBelt") SetNameBelt(event.stringParameter);
    else if (name == "SetNext") SetNext();
    else if (name == "AddNextButton") AddNextButton();
    else return false;
    return true;
}

void GachaAll::SetSkipEnable() {
    // The skip button's setter changes nothing; the lookup stays for the templates' events.
    static_cast<void>(GetRuntime().Find("GahcaSystemSkip"));
}

bool GachaAll::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "SetSkipEnable") return false;
    SetSkipEnable();
    return true;
}
