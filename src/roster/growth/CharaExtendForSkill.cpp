/*
 * Shows a character's picture with a skill window chosen by m_Mode and runs the creator's actions
 * on OK. Create finds the nodes and stores the skill data; the creator must set m_Mode before the
 * view starts, because Start reads it once to choose the script section, the window and the words.
 * The input listener passes a press to OnOkButtonClick, which runs the actions in order and then
 * lets the view disappear, unless an action has already destroyed it.
 */
#include "roster/growth/CharaExtendForSkill.h"

#include "battle/hud/SkillExtendWindow.h"
#include "content/AssetBundleCache.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/growth/GrowthWords.h"
#include "script/TvActionScript.h"
#include "ui/ThumNodes.h"

#include <utility>

// The root's own Button is taken when the root is named "OK" or when no descendant has that name;
// otherwise the descendant's is. The result is empty if the chosen node has no Button.
CharaExtendForSkill_NodeGroup::CharaExtendForSkill_NodeGroup(const engine::Object& root)
    : OkButton(root.Name() == "OK" || !root.FindDescendant("OK") ? root.GetComponent<engine::Button>()
                                                                 : root.FindDescendant("OK")->GetComponent<engine::Button>()),
      CharaText(root.Find("Chara_text/Text")),
      AfterStatus(root.Find("AfterStatus")),
      Standing(root.Find("standing")),
      Zoom(root.Find("zoom")) {}

CharaExtendForSkill* CharaExtendForSkill::Create(ActiveSkillType type, std::string resourceId,
                                                 std::shared_ptr<const MasterCharaActiveSkillGrowth> before,
                                                 std::shared_ptr<const MasterCharaActiveSkillGrowth> after) {
    auto* view = AssetBundleCache::CreateView<CharaExtendForSkill>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    // Resolved here and not in Start, so NodeGroup is already filled when the creator receives the
    // view.
    view->m_NodeGroup = CharaExtendForSkill_NodeGroup(view->GetObject());
    view->m_Type = type;
    view->m_ResID = std::move(resourceId);
    view->m_Before = std::move(before);
    view->m_After = std::move(after);
    return view;
}

void CharaExtendForSkill::Start() {
    // A growth row at level 70 gives rank 2, one at 69 gives rank 1, and so does an absent row.
    // The rank only selects the list of words, and only in the rank-up mode.
    m_Rank = m_After && m_After->chara_level() >= SKILL_2_TO_3_LV ? 2 : 1;
    const char* section = nullptr;
    const char* windowPath = nullptr;
    growth_words::List words = nullptr;
    switch (m_Mode) {
        case CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP:
            section = "CHARA_SKILL_RANK_OK";
            windowPath = RankUpWindowPath;
            words = m_Rank == 2 ? &ScriptMenuCharacterVoice::MessActiveSkillGrowth02VoiceNames
                                : &ScriptMenuCharacterVoice::MessActiveSkillGrowth01VoiceNames;
            break;
        case CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH:
            section = "CHARA_SKILL_OK";
            windowPath = GrowthWindowPath;
            words = &ScriptMenuCharacterVoice::MessActiveSkill2VoiceNames;
            break;
        // The section stays null, which skips the script, the window and the words below; the
        // picture is still set and OK still works.
        case CHARA_SKILL_EXTEND_MODE::NONE:
            engine::Log(engine::LogLevel::Warning, "CharaExtendForSkill: started without a mode, no skill window");
            break;
    }
    engine::Object* window = nullptr;
    // Section, window path and words are set together in each mode, so testing the section covers
    // all three.
    if (section) {
        TvActionScript::CreatePlayObject(ScriptName, section, {}, &GetObject());
        window = AssetBundleCache::GetInstantiatedTemplate(windowPath);
        if (!window) engine::Log(engine::LogLevel::Warning, std::string("CharaExtendForSkill: no window ") + windowPath);
        thumbnail::SetText(m_NodeGroup.CharaText, growth_words::Entry(m_ResID, words, 0));
    }
    thumbnail::SetActive(m_NodeGroup.AfterStatus, false);
    if (window) {
        auto* skill = window->GetComponent<SkillExtendWindow>();
        // The component is added only when the template does not bring one, so the window never
        // ends up with two.
        if (!skill) skill = &window->AddComponent<SkillExtendWindow>();
        skill->Setup(m_Type, m_Before, m_After, m_Mode);
        // The window goes under AfterStatus, deactivated just above, and so remains hidden until
        // that node is activated.
        window->SetParent(m_NodeGroup.AfterStatus.Get(), false);
        window->SetLocalPosition({0, 0, 0});
        window->SetLocalScale({1, 1, 1});
    }
    for (const engine::Ref<engine::Object>* node : {&m_NodeGroup.Standing, &m_NodeGroup.Zoom})
        if (auto* image = *node && !m_ResID.empty() ? (*node)->GetComponent<engine::Image>() : nullptr)
            AssetBundleCache::SetStanding(*image, m_ResID, *this);
}

void CharaExtendForSkill::OnOkButtonClick() {
    // A second press while the view goes would run the caller's continuation twice.
    if (okPressed_) return;
    // Set before the actions run, so an action that leads back into this method is stopped as
    // well.
    okPressed_ = true;
    const engine::Ref<CharaExtendForSkill> self(this);
    // The loop walks a copy: an action may add another one, which can reallocate the member
    // vector, or destroy the view and the vector with it. Actions added during the loop are not
    // run.
    const std::vector<OkAction> actions = m_ClickOkEvent;
    for (const OkAction& action : actions) {
        // Tested before each action, since the one before may have destroyed the view that the
        // next would receive.
        if (!self) return;
        action(*this);
    }
    if (self) Disappear();
}

std::optional<InputListenerClass> CharaExtendForSkill::InputListenerType() const {
    return InputListenerClass::Of<CharaExtendForSkill_InputListener>();
}

void CharaExtendForSkill_InputListener::SetUp() {
    const engine::Ref<CharaExtendForSkill> view = GetComponent<CharaExtendForSkill>();
    if (!view) return;
    if (engine::Button* ok = view->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [view] {
            if (!view) return;
            // The sound is optional; without a SoundManager the press still goes through.
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
            view->OnOkButtonClick();
        });
}
