/*
 * Turns a word of a tutorial script into an action on objects of the running scene. One shared
 * table maps words to callables that take the TutorialActionScript; LightTutorialObject looks the
 * word up and runs what it finds. The callables keep names, numbers and settings but no engine
 * objects: they look those up when run, so the table can outlive a scene change. Lookup helpers
 * give null for something absent, which is either handed on to the script or ends the callable
 * early.
 */
#include "settings/tutorial/TutorialObjectWords.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/hud/BattleDamageNum.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/SkillWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "shell/ScrollPositionFitter.h"
#include "engine/Image.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListButton.h"
#include "content/MasterQuestEpisode.h"
#include "settings/tutorial/TutorialActionScript.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Light = std::function<void(TutorialActionScript&)>;
using WordTable = std::unordered_map<std::string, Light>;

engine::Object* Named(const TutorialActionScript& script, const std::string& name) {
    return script.GetRuntime().Find(name);
}

// Carries null through, so a lookup can be wrapped without a check of its own. The test comes
// first because GetObject gives a reference, which a null component cannot supply.
template <typename T>
engine::Object* ObjectOf(T* component) {
    return component ? &component->GetObject() : nullptr;
}

engine::Object* NearestInLane(int32_t lane) {
    EnemiesBehaviour* enemies = EnemiesBehaviour::Instance();
    return enemies ? enemies->GetNearestEnemyInSameLine(lane, false) : nullptr;
}

// Accepts a null enemy, so the gauge words can pass it NearestInLane's result directly. An enemy
// without EnemyActionNormal, or one whose action has no UI, gives null as well.
engine::Object* GaugeOf(const engine::Object* enemy) {
    const auto* action = enemy ? enemy->GetComponent<EnemyActionNormal>() : nullptr;
    return action ? ObjectOf(action->EnemyUi()) : nullptr;
}

engine::Object* HeaderChild(const std::string& name) {
    const BattleHeaderUI* header = BattleHeaderUI::Instance();
    return header ? header->GetObject().FindDescendant(name) : nullptr;
}

/// The alive main member at the index, or none past the list's end (a member may fall in the battle).
engine::Object* AliveMember(const TutorialActionScript& script, std::size_t index) {
    const auto* party = script.GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    if (!party) return nullptr;
    const BattlePartyBehaviour::MemberList members = party->GetAliveMainAndActiveList();
    // The list can be shorter than the three words pc1 to pc3: with two members alive, pc3 asks
    // for index 2, 2 < 2 fails and the result is null.
    return index < members.size() ? members[index] : nullptr;
}

/// Lit by name, with the named button (the same object when button is empty).
Light LitNamed(std::string name, std::string button = {}) {
    return [name = std::move(name), button = std::move(button)](TutorialActionScript& script) {
        script.SetVisibleObject(Named(script, name), true);
        // With no button name nothing is resumed: boss_ui is lit and no more, while prism lights
        // PrismGauge and resumes PrismGaugeTouchArea.
        if (!button.empty()) TutorialActionScript::ResumeButton(Named(script, button));
    };
}

Light LitNamedWithButton(const std::string& name) { return LitNamed(name, name); }

// Passes false to SetVisibleObject where LitNamed passes true, and takes the button from the shown
// object itself, so one search serves both calls.
Light ShownNamed(std::string name, bool withButton) {
    return [name = std::move(name), withButton](TutorialActionScript& script) {
        engine::Object* object = Named(script, name);
        script.SetVisibleObject(object, false);
        if (withButton) TutorialActionScript::ResumeButton(object);
    };
}

// A tab has separate images for its active and inactive forms. The active one is shown and its
// inactive twin switched off, so that the two are not on together.
Light EpisodeTab(EpisodeListTab tab) {
    return [tab](TutorialActionScript& script) {
        const auto* list = script.GetRuntime().FindObjectOfType<EpisodeList>();
        if (!list) return;
        // A local copy, so the iterators below stay valid; its references still lead to the live
        // images.
        const EpisodeList_NodeGroup nodes = list->NodeGroup();
        const auto active = nodes.ActiveTabs.find(tab);
        engine::Object* image = active == nodes.ActiveTabs.end() ? nullptr : active->second.Get();
        if (!image) return;
        script.SetVisibleObject(image, false);
        image->SetActive(true);
        const auto inactive = nodes.InactiveTabs.find(tab);
        if (inactive != nodes.InactiveTabs.end())
            if (engine::Object* other = inactive->second.Get()) other->SetActive(false);
    };
}

// Walks the episode buttons until it meets the one for episode id 2, then stops. With ids 1, 2 and
// 3 in that order, 1 is passed over, 2 is handled and 3 is not looked at. If none matches, nothing
// changes.
void NextEpisodeButton(TutorialActionScript& script) {
    constexpr int32_t NextEpisodeId = 2;
    for (EpisodeListButton* button : engine::FindComponents<EpisodeListButton>(script.GetRuntime())) {
        const auto episode = button->MasterQuestEpisode();
        if (!episode || episode->id() != NextEpisodeId) continue;
        script.SetVisibleObject(&button->GetObject(), false);
        TutorialActionScript::ResumeButton(button->NodeGroup().ButtonArea.Get());
        return;
    }
}

void AttributePopup(TutorialActionScript& script) {
    engine::Object* popup = Named(script, "Popup");
    if (!popup) return;
    script.SetVisibleObject(popup, false);
    TutorialActionScript::ResumeButton(ObjectOf(popup->GetComponentInChildren<engine::Button>()));
}

/// Shown: the parts of the kept quest entry form that pick gives.
Light FormParts(std::function<std::vector<engine::Object*>(const QuestEntryForm_NodeGroup&)> pick) {
    // pick runs each time the word is used, since the form and its nodes are known only then.
    // Parts that are absent stay in its list as null.
    return [pick = std::move(pick)](TutorialActionScript& script) {
        const QuestEntryForm* form = script.FindForm();
        if (!form) return;
        for (engine::Object* part : pick(form->NodeGroup())) script.SetVisibleObject(part, false);
    };
}

// Shows the button of the form the script keeps, then resumes the button of the form found in the
// runtime now. The two lookups are independent, so one form may be missing and the other still
// handled.
void QuestStartButton(TutorialActionScript& script) {
    if (const QuestEntryForm* form = script.FindForm()) script.SetVisibleObject(ObjectOf(form->NodeGroup().StartButton.Get()), false);
    const auto* current = script.GetRuntime().FindObjectOfType<QuestEntryForm>();
    if (current) TutorialActionScript::ResumeButton(ObjectOf(current->NodeGroup().StartButton.Get()));
}

// Keys must be unique: emplace keeps the first entry and silently drops a later one with the same
// word. The loop counters are captured by value, because the callables run long after the loops
// end.
WordTable BuildWords() {
    WordTable words;
    // Words count from 1 and members from 0: pc1 takes index 0, pc3 index 2.
    for (std::size_t i = 0; i < 3; ++i)
        words.emplace("pc" + std::to_string(i + 1),
                           [i](TutorialActionScript& script) { script.SetActiveObject(AliveMember(script, i)); });
    for (int32_t lane = 1; lane <= 3; ++lane)
        words.emplace("enemy_line" + std::to_string(lane),
                           [lane](TutorialActionScript& script) { script.SetVisibleObject(NearestInLane(lane), true); });
    words.emplace("enemy_all", [](TutorialActionScript& script) {
        EnemiesBehaviour* enemies = EnemiesBehaviour::Instance();
        if (!enemies) return;
        for (engine::Object* enemy : enemies->getAllEnemyList()) script.SetVisibleObject(enemy, true);
    });
    // panel1 to panel9 become panel indexes 0 to 8.
    for (int32_t panel = 0; panel < 9; ++panel)
        words.emplace("panel" + std::to_string(panel + 1),
                           [panel](TutorialActionScript& script) { script.SetActivePanel(panel); });
    for (int32_t slot = 1; slot <= 3; ++slot)
        words.emplace("face_icon" + std::to_string(slot), [slot](TutorialActionScript& script) {
            script.SetVisibleObject(HeaderChild("Face" + std::to_string(slot)), true);
            // The face is sought under the battle header, but its button object, Member1 to
            // Member3, in the whole runtime.
            TutorialActionScript::ResumeButton(Named(script, "Member" + std::to_string(slot)));
        });
    for (int32_t slot = 1; slot <= 3; ++slot)
        words.emplace("formation_icon" + std::to_string(slot), [slot](TutorialActionScript& script) {
            script.SetVisibleObject(HeaderChild("FormationIcon" + std::to_string(slot)), true);
        });
    // The lookup compares whole words, so enemy_line1_gauge does not collide with enemy_line1.
    for (int32_t lane = 1; lane <= 3; ++lane)
        words.emplace("enemy_line" + std::to_string(lane) + "_gauge", [lane](TutorialActionScript& script) {
            script.SetVisibleObject(GaugeOf(NearestInLane(lane)), true);
        });
    words.emplace("skill_window", [](TutorialActionScript& script) {
        script.SetVisibleObject(ObjectOf(script.GetRuntime().FindObjectOfType<SkillWindow>()), true);
    });
    words.emplace("skill_button", LitNamedWithButton("Ref_Skill_Button"));
    words.emplace("damage_popup", [](TutorialActionScript& script) {
        for (BattleDamageNum* number : engine::FindComponents<BattleDamageNum>(script.GetRuntime()))
            script.SetVisibleObject(&number->GetObject(), true);
    });
    words.emplace("boss_ui", LitNamed("BossUI"));
    words.emplace("prism", LitNamed("PrismGauge", "PrismGaugeTouchArea"));
    // The double c is part of both the script word and the object name, and the word is matched
    // letter by letter.
    words.emplace("party_button_reccommend", LitNamedWithButton("Ref_Right_Button_Reccommend"));
    words.emplace("party_button_save", LitNamedWithButton("Ref_Right_Button_Save"));
    words.emplace("party_button_menu", LitNamedWithButton("Ref_Menu_Button"));
    words.emplace("party_button_quest", LitNamedWithButton("Ref_QuestButton"));
    words.emplace("party_type_attribute", LitNamed("Ref_TypeAttribute"));
    words.emplace("party_thum_chara", [](TutorialActionScript& script) {
        script.CreateMask("Download/UiScene/Pack_Party/PartyTutorialMaskChara.prefab", {-78, -10, 0});
    });
    // Returns a callable that creates the mask and then moves the content object to contentY, with
    // x unchanged and z 0. party_thum_element moves it to 160, party_thum_equipment to 320. The
    // path is kept as a bare pointer, so it must be a string literal or live as long as the table.
    const auto maskAndScroll = [](const char* path, engine::Vector3 position, float contentY) {
        return [path, position, contentY](TutorialActionScript& script) {
            script.CreateMask(path, position);
            if (engine::Object* content = Named(script, TutorialActionScript::ContentName))
                content->SetLocalPosition({content->LocalPosition().x, contentY, 0});
        };
    };
    words.emplace("party_thum_element",
                       maskAndScroll("Download/UiScene/Pack_Party/PartyTutorialMaskElementStone.prefab", {-78, -328, 0}, 160));
    words.emplace("party_thum_equipment",
                       maskAndScroll("Download/UiScene/Pack_Party/PartyTutorialMaskEquipment.prefab", {-78, -460, 0}, 320));
    words.emplace("next_icon", ShownNamed("next_icon", false));
    words.emplace("map_symbol", ShownNamed("sym001", true));
    words.emplace("mini_chara", ShownNamed("MiniChara", false));
    words.emplace("main_episode_button", EpisodeTab(EpisodeListTab::MainQuest));
    words.emplace("chara_episode_button", EpisodeTab(EpisodeListTab::CharacterEpisode));
    words.emplace("event_episode_button", EpisodeTab(EpisodeListTab::Event));
    words.emplace("next_episode_button", NextEpisodeButton);
    words.emplace("attr_icon", AttributePopup);
    words.emplace("quest_icon", ShownNamed("p2_s1_sc01", false));
    words.emplace("advantage_attr", ShownNamed("Ref_Correlation", false));
    words.emplace("map_thum_chara", FormParts([](const QuestEntryForm_NodeGroup& nodes) {
        return std::vector<engine::Object*>{ObjectOf(nodes.PartyScrollView.Get()), ObjectOf(nodes.PrevPartyButton.Get()),
                                            ObjectOf(nodes.NextPartyButton.Get()), ObjectOf(nodes.PartyAttributeLabel.Get()),
                                            ObjectOf(nodes.PartyAttributeIcon.Get())};
    }));
    words.emplace("map_thum_friend", FormParts([](const QuestEntryForm_NodeGroup& nodes) {
        return std::vector<engine::Object*>{ObjectOf(nodes.FriendSelectButton.Get()), nodes.FriendCharacterThumPosition.Get()};
    }));
    words.emplace("map_button_recommend", FormParts([](const QuestEntryForm_NodeGroup& nodes) {
        return std::vector<engine::Object*>{ObjectOf(nodes.RecommendPartyButton.Get())};
    }));
    words.emplace("map_info", FormParts([](const QuestEntryForm_NodeGroup& nodes) {
        return std::vector<engine::Object*>{ObjectOf(nodes.SwitchThumButton.Get())};
    }));
    words.emplace("quest_difficult", FormParts([](const QuestEntryForm_NodeGroup& nodes) {
        return std::vector<engine::Object*>{nodes.DifficultyButtonGroup.Get(), nodes.SelectedDifficultyFrame.Get(),
                                            nodes.DifficultyLabelGroup.Get()};
    }));
    words.emplace("quest_start", QuestStartButton);
    return words;
}

// Built by the first call and kept until the program ends; C++ runs this static's initialisation
// once even if threads race to it.
const WordTable& Words() {
    static const WordTable words = BuildWords();
    return words;
}

}  // namespace

void LightTutorialObject(TutorialActionScript& script, std::string_view word) {
    // The map's keys are std::string, so the view is copied for the search. Upper and lower case
    // count as different.
    const auto found = Words().find(std::string(word));
    if (found != Words().end()) found->second(script);
}
