/*
 * Builds the quest entry form for one quest group and keeps the chosen difficulty, party and
 * support friend in step with the start button. Create binds the template's nodes, selects a
 * difficulty and fills the party list; AppearEnumerator then selects a party and a default friend,
 * and ThumbnailRoutine builds thumbnails over later frames. Changes of difficulty, party or friend
 * lead to UpdateQuestLimit, which decides whether the quest may start. SetParty and SetFriend also
 * record the choice in TemporaryData::QuestData, shared with code outside the form.
 */
#include "quest/entry/QuestEntryForm.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/entry/QuestEntryForm_InputListener.h"
#include "quest/entry/QuestStart.h"
#include "quest/routes/EpisodeQuest.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ViewNodeLookup.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/possession/PartyQueries.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/Thum205x205.h"
#include "ui/extensions/AttributeExtentions.h"

#include <algorithm>
#include <utility>

namespace {

// Both prefixes are completed with a name and ".png": Fire gives icon_attribute_L_Fire.png.
constexpr const char* EntryFormAttributeIconPath = "Download/UiScene/Pack_Common/Attribute/icon_attribute_L_";
constexpr const char* EntryFormPartyNamePath = "Download/UiScene/Pack_Common/PartyName/Partyname";

// Paths are given relative to Ref_Node_pos: "Ref_button_close" is looked up as
// "Ref_Node_pos/Ref_button_close".
template <typename T>
engine::Ref<T> EntryFormNode(const engine::Object& root, std::string_view path) {
    return FindNodeComponent<T>(root, std::string("Ref_Node_pos/").append(path));
}

engine::Ref<engine::Object> EntryFormObject(const engine::Object& root, std::string_view path) {
    return root.Find(std::string("Ref_Node_pos/").append(path));
}

// An empty reference is skipped, so callers can toggle nodes without checking that the template
// has them.
void EntryFormSetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

// For a component the whole object that carries it is toggled, not the component alone. References
// to plain objects take the overload above.
template <typename T>
void EntryFormSetActive(const engine::Ref<T>& component, bool active) {
    if (T* found = component.Get()) found->GetObject().SetActive(active);
}

void EntryFormPlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// nativeSize resizes the image to its new sprite. The party name labels ask for it; the attribute
// icons keep the size their node already has.
void EntryFormShowSprite(const engine::Ref<engine::Image>& image, const std::string& path, bool nativeSize) {
    engine::Image* found = image.Get();
    if (!found) return;
    found->SetSprite(AssetBundleCache::GetSprite(path));
    if (nativeSize) found->SetNativeSize();
}

// The text becomes part of a sprite's file name, so it must match the asset's spelling. The switch
// has no default, which lets a compiler warn when an attribute is added; other values end in
// "None".
const char* EntryFormAttributeName(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return "Fire";
    case Attribute::Water: return "Water";
    case Attribute::Earth: return "Earth";
    case Attribute::Wind: return "Wind";
    case Attribute::None: break;
    }
    return "None";
}

// Serves both party sprites and the log text: Free_1 gives Partyname followed by Free_1.png.
const char* EntryFormPartyAttributeName(PartyAttribute attribute) {
    switch (attribute) {
    case PartyAttribute::Free_1: return "Free_1";
    case PartyAttribute::Free_2: return "Free_2";
    case PartyAttribute::Fire: return "Fire";
    case PartyAttribute::Water: return "Water";
    case PartyAttribute::Earth: return "Earth";
    case PartyAttribute::Wind: return "Wind";
    case PartyAttribute::Invalid: break;
    }
    return "Invalid";
}

// A group without saved progress gives null, which the callers treat as not cleared and not
// startable.
std::shared_ptr<SaveQuestGroup> EntryFormGroupNode(int32_t groupId) {
    const auto& groups = SaveData::QuestGroupList();
    const auto found = groups.find(groupId);
    return found == groups.end() ? nullptr : found->second;
}

// The group holds its episode weakly, so the result is null once the episode is gone. The returned
// pointer keeps it alive while the caller works with it.
std::shared_ptr<SaveQuestEpisode> EntryFormEpisodeNode(int32_t groupId) {
    const std::shared_ptr<SaveQuestGroup> group = EntryFormGroupNode(groupId);
    return group ? group->parent.lock() : nullptr;
}

// Accepts ASCII digits alone: "0123" passes, while "12a", "-5", empty text and no text fail.
bool EntryFormAllDigits(const std::optional<std::string>& text) {
    return text && !text->empty() && std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; });
}

void EntryFormClearChildren(const engine::Ref<engine::Object>& node) {
    engine::Object* object = node.Get();
    if (!object) return;
    // The loop runs over its own list of children, because destroying a child changes the
    // object's. Destruction is immediate, so a card created right afterwards is alone in its slot.
    const std::vector<engine::Object*> children = object->Children();
    for (engine::Object* child : children) object->GetRuntime().DestroyImmediate(*child);
}

}  // namespace

// Looks up the form's nodes once, by path. The strings must match the template's node names to the
// letter, "Ref_guest_uesr_text" included; a name that does not match leaves an empty reference,
// and the code that uses it then does nothing.
QuestEntryForm_NodeGroup::QuestEntryForm_NodeGroup(const engine::Object& root)
    : EnemyAttributeIcon(EntryFormNode<engine::Image>(root, "Ref_Correlation/Ref_enemy_attribute")),
      AdvantageAttributeIcon(EntryFormNode<engine::Image>(root, "Ref_Correlation/Ref_attribute")),
      StartButton(EntryFormNode<engine::Button>(root, "Ref_QuestStartButton")),
      StartButtonAnimation(EntryFormObject(root, "Ref_QuestStartButton/Ref_Button_Light")),
      ScenarioSkipButton(EntryFormNode<engine::Button>(root, "Ref_ScenarioSkipButton")),
      ScenarioSkipCheckMark(EntryFormObject(root, "Ref_ScenarioSkipButton/Ref_mark_on")),
      DifficultyButtonGroup(EntryFormObject(root, "Ref_Difficulty/Ref_ButtonGridLayoutGroup")),
      SelectedDifficultyFrame(EntryFormObject(root, "Ref_Difficulty/Ref_activeFrame")),
      DifficultyLabelGroup(EntryFormObject(root, "Ref_Difficulty/Ref_LabelGridLayoutGroup")),
      RecommendPartyPosition(EntryFormObject(root, "Ref_Party/Ref_member/Ref_recommend_members")),
      FriendUserName(EntryFormNode<engine::Text>(root, "Ref_Party/Ref_member/Ref_text_userName")),
      FriendCharacterThumPosition(EntryFormObject(root, "Ref_Party/Ref_member/Ref_friend_character")),
      FriendElementThumPosition(EntryFormObject(root, "Ref_Party/Ref_member/Ref_friend_element")),
      PartyScrollView(EntryFormNode<ScrollPositionFitter>(root, "Ref_Party/Ref_member/Ref_Scroll View")),
      PartyScrollContent(EntryFormObject(root, "Ref_Party/Ref_member/Ref_Scroll View/Ref_Viewport/Ref_Content")),
      PrevPartyButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_member/Ref_button_L")),
      NextPartyButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_member/Ref_button_R")),
      PartyAttributeLabel(EntryFormNode<engine::Image>(root, "Ref_Party/Ref_partyName")),
      PartyAttributeIcon(EntryFormNode<engine::Image>(root, "Ref_Party/Ref_partyAttribute")),
      SwitchThumButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_button_info")),
      RecommendPartyButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_button_recommend")),
      RecommendPartyReleaseButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_button_recommend_release")),
      PartyEditButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_button_edit")),
      FriendSelectButton(EntryFormNode<engine::Button>(root, "Ref_Party/Ref_button_friend")),
      GuestUesrText(EntryFormObject(root, "Ref_Party/Ref_guest_uesr_text")),
      CloseButton(EntryFormNode<engine::Button>(root, "Ref_button_close")),
      QuestTitle(EntryFormNode<engine::Text>(root, "Ref_QuestTitle/Ref_text_title")),
      CannotChallengeInfo{EntryFormObject(root, "Ref_CannotChallengeInfos"),
                          EntryFormObject(root, "Ref_CannotChallengeInfos/Ref_Quest_Limit_Info"),
                          EntryFormObject(root, "Ref_CannotChallengeInfos/Ref_Quest_ApCount_Info")},
      ScenarioSkipText(EntryFormObject(root, "Ref_Text_ScenarioSkipDescription")) {}

// Searches anew at each call, so the result is null while no form exists and should not be kept.
QuestEntryForm* QuestEntryForm::Instance(const engine::Runtime& runtime) {
    return runtime.FindObjectOfType<QuestEntryForm>();
}

// Group 12 gives "selected_difficulty(quest_group_id:12)". Choices are stored under this text, so
// changing its form would lose those already saved.
std::string QuestEntryForm::SelectedDifficultyKey(int32_t questGroupId) {
    return "selected_difficulty(quest_group_id:" + std::to_string(questGroupId) + ")";
}

Difficulty QuestEntryForm::ReadSelectedDifficulty() const {
    // 0 is returned when nothing is stored. It need not match a button; Create handles that case.
    return static_cast<Difficulty>(PlayerCaches::GetInt(SelectedDifficultyKey(m_QuestGroup->id()), 0));
}

void QuestEntryForm::WriteSelectedDifficulty(Difficulty difficulty) const {
    PlayerCaches::SetInt(SelectedDifficultyKey(m_QuestGroup->id()), static_cast<int32_t>(difficulty));
    PlayerCaches::Save();
}

bool QuestEntryForm::ReadScenarioSkipFlag() const {
    // The flag lives in the group's saved progress. Without that record it reads as false, and
    // writing it does nothing.
    const std::shared_ptr<SaveQuestGroup> group = EntryFormGroupNode(m_QuestGroup->id());
    return group && group->ReadScenarioSkipFlag();
}

void QuestEntryForm::WriteScenarioSkipFlag(bool skip) const {
    if (const std::shared_ptr<SaveQuestGroup> group = EntryFormGroupNode(m_QuestGroup->id()))
        group->WriteScenarioSkipFlag(skip);
}

// Returns null without a group or when the view cannot be created. The nodes and the group are
// stored before anything else because the methods called below read them. questGroup is moved from
// here on, so the rest goes through the form's own copy.
QuestEntryForm* QuestEntryForm::Create(std::shared_ptr<const MasterQuestGroup> questGroup, engine::Object* parent) {
    if (!questGroup) return nullptr;
    auto* form = CreateView<QuestEntryForm>(BundlePath, TemplatePath, parent);
    if (!form) return nullptr;
    form->m_NodeGroup = QuestEntryForm_NodeGroup(form->GetObject());
    form->m_QuestGroup = std::move(questGroup);
    const QuestEntryForm_NodeGroup& nodes = form->m_NodeGroup;
    const MasterQuestGroup& group = *form->m_QuestGroup;

    const Attribute enemy = MasterData::GetQuestGroupAttr(group);
    EntryFormShowSprite(nodes.EnemyAttributeIcon, std::string(EntryFormAttributeIconPath) + EntryFormAttributeName(enemy) + ".png", false);
    EntryFormShowSprite(nodes.AdvantageAttributeIcon,
                        std::string(EntryFormAttributeIconPath) + EntryFormAttributeName(AttributeExtentions::ToAdvantage(enemy)) + ".png",
                        false);

    const std::shared_ptr<SaveQuestGroup> progress = EntryFormGroupNode(group.id());
    // Skipping the scenario is offered once the group has been cleared; until then the button and
    // its description are hidden and the flag is not touched.
    const bool cleared = progress && progress->IsCleared();
    EntryFormSetActive(nodes.ScenarioSkipButton, cleared);
    EntryFormSetActive(nodes.ScenarioSkipText, cleared);
    // Reads the saved flag to show the check mark; SetSkipScenarioFlag then writes the same state
    // back.
    if (cleared) form->SetSkipScenarioFlag(form->ReadScenarioSkipFlag());

    if (engine::Text* title = nodes.QuestTitle.Get()) title->SetText(group.title());
    // Also clears the friend recorded for an earlier quest, which AppearEnumerator would otherwise
    // take as already chosen.
    form->ResetFriend();

    if (progress) {
        // Works on a copy, so filtering and sorting leave the order in the saved progress alone.
        std::vector<std::shared_ptr<SaveQuest>> quests(progress->children.begin(), progress->children.end());
        // Must come before the sort, whose comparison dereferences master.
        std::erase_if(quests, [](const auto& quest) { return !quest || !quest->master; });
        // Highest difficulty first: 1, 3, 2 becomes 3, 2, 1. The last button is thus the lowest,
        // which the fallback below relies on.
        std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) {
            return a->master->difficulty() > b->master->difficulty();
        });
        for (const std::shared_ptr<SaveQuest>& quest : quests) {
            QuestEntryFormDifficultyButton* button = QuestEntryFormDifficultyButton::Create(quest->master);
            if (!button) continue;
            button->GetObject().SetParent(nodes.DifficultyButtonGroup.Get(), false);
            form->m_DifficultyButtons.emplace_back(button);
        }
    }
    const Difficulty stored = form->ReadSelectedDifficulty();
    bool matched = false;
    // No party is selected yet, so the UpdateAlert inside SelectDifficulty returns at once.
    for (const engine::Ref<QuestEntryFormDifficultyButton>& button : form->m_DifficultyButtons)
        if (button && button->Quest()->difficulty() == stored) {
            form->SelectDifficulty(*button.Get());
            matched = true;
        }
    // When the stored difficulty has no button, the lowest one is selected and becomes the stored
    // choice.
    if (!matched && !form->m_DifficultyButtons.empty() && form->m_DifficultyButtons.back())
        form->SelectDifficulty(*form->m_DifficultyButtons.back().Get());

    if (engine::Object* content = nodes.PartyScrollContent.Get()) {
        // Makes one item for each attribute in ListOrder, even when the player has no party of it.
        // A difficulty has to be selected before this, since the items are created for the
        // selected quest's id.
        for (const PartyAttribute attribute : ListOrder) {
            std::vector<std::shared_ptr<SaveParty>> parties;
            for (const std::shared_ptr<SaveParty>& entry : SaveData::PartyList())
                if (entry && entry->PartyAttribute() == attribute) parties.push_back(entry);
            QuestEntryFormPartyListItem::Create(std::move(parties), attribute, form->SelectedQuestId(), content);
        }
    }
    if (ScrollPositionFitter* fitter = nodes.PartyScrollView.Get()) fitter->SetIsLoop(true);
    form->CreateFriendSlots();
    const std::shared_ptr<SaveQuestEpisode> episode = EntryFormEpisodeNode(group.id());
    // An episode that is unknown or does not allow friends disables the button.
    if (engine::Button* friendButton = nodes.FriendSelectButton.Get())
        if (!episode || !episode->IsAllowedFriend()) friendButton->SetInteractable(false);
    return form;
}

// Clears both the shared record and what is displayed, and puts the slot back to showing the
// character instead of the element.
void QuestEntryForm::ResetFriend() {
    TemporaryQuestData& record = TemporaryData::QuestData();
    record.SetFriendDetail(nullptr);
    record.SetFriendPartyAttribute(PartyAttribute::Invalid);
    if (engine::Text* name = m_NodeGroup.FriendUserName.Get()) name->SetText("");
    EntryFormSetActive(m_NodeGroup.FriendCharacterThumPosition, true);
    EntryFormSetActive(m_NodeGroup.FriendElementThumPosition, false);
}

// Fills the friend's two slots with cards made from null pointers, as placeholders until SetFriend
// replaces them. The character card carries the support label either way.
void QuestEntryForm::CreateFriendSlots() {
    EntryFormClearChildren(m_NodeGroup.FriendCharacterThumPosition);
    if (Thum205x205* card = Thum205x205::Create(std::shared_ptr<SaveParty>(), PartyRole::Support,
                                                m_NodeGroup.FriendCharacterThumPosition.Get()))
        card->AttachPartyRoleLabel(PartyRole::Support);
    EntryFormClearChildren(m_NodeGroup.FriendElementThumPosition);
    Thum205x205::Create(std::shared_ptr<SaveElementStone>(), m_NodeGroup.FriendElementThumPosition.Get());
}

std::shared_ptr<const MasterQuest> QuestEntryForm::SelectedQuest() const {
    const QuestEntryFormDifficultyButton* button = m_SelectedDifficultyButton.Get();
    return button ? button->Quest() : nullptr;
}

// 0 stands for no selected quest and is passed on to the list items as it is.
int32_t QuestEntryForm::SelectedQuestId() const {
    const std::shared_ptr<const MasterQuest> quest = SelectedQuest();
    return quest ? quest->id() : 0;
}

// Items come in child order. SetParty uses a position in this list as the scroll view's stop
// position, so the two must agree. The recommended party's item sits under another node and is not
// included.
std::vector<QuestEntryFormPartyListItem*> QuestEntryForm::ScrollItems() const {
    std::vector<QuestEntryFormPartyListItem*> items;
    if (const engine::Object* content = m_NodeGroup.PartyScrollContent.Get())
        for (engine::Object* child : content->Children())
            if (auto* item = child->GetComponent<QuestEntryFormPartyListItem>()) items.push_back(item);
    return items;
}

// Counts all children of the content, not just the ones with an item component. With 6 children,
// -1 and 6 both give null, as does a child without the component.
QuestEntryFormPartyListItem* QuestEntryForm::GetListItem(int index) const {
    const engine::Object* content = m_NodeGroup.PartyScrollContent.Get();
    if (!content || index < 0) return nullptr;
    const std::vector<engine::Object*> children = content->Children();
    return index < static_cast<int>(children.size()) ? children[index]->GetComponent<QuestEntryFormPartyListItem>() : nullptr;
}

// Null until ThumbnailRoutine has created the item.
QuestEntryFormPartyListItem* QuestEntryForm::RecommendPartyItem() const {
    const engine::Object* position = m_NodeGroup.RecommendPartyPosition.Get();
    if (!position) return nullptr;
    for (engine::Object* child : position->Children())
        if (auto* item = child->GetComponent<QuestEntryFormPartyListItem>()) return item;
    return nullptr;
}

bool QuestEntryForm::IsRecommendPartySelected() const {
    const QuestEntryFormPartyListItem* selected = m_SelectedPartyListItem.Get();
    // The first test keeps two nulls, no selection and no recommended item, from counting as
    // equal.
    return selected && selected == RecommendPartyItem();
}

// The button is stored first because the later steps read the selected quest from it. Thumbnails,
// the guest notice and the start condition depend on the quest, so all are refreshed.
void QuestEntryForm::SelectDifficulty(QuestEntryFormDifficultyButton& button) {
    m_SelectedDifficultyButton = &button;
    WriteSelectedDifficulty(button.Quest()->difficulty());
    RebuildMemberThums();
    UpdateAlert();
}

// Selects without the click's checks, cursor movement or sound.
void QuestEntryForm::SetDifficulty(QuestEntryFormDifficultyButton& button) { SelectDifficulty(button); }

void QuestEntryForm::OnDifficultyButtonClick(QuestEntryFormDifficultyButton& button) {
    // A click on the current difficulty, or one made while the cursor is still moving, is dropped,
    // so two cursor tweens never run from clicks at once.
    if (&button == m_SelectedDifficultyButton.Get() || !CheckTween()) return;
    SelectDifficulty(button);
    // Comes after the selection because the cursor moves to the selected button.
    MoveDifficultyCursor(false);
    EntryFormPlaySe("se_cmn_swipe");
}

void QuestEntryForm::MoveDifficultyCursor(bool immediately) {
    engine::Object* frame = m_NodeGroup.SelectedDifficultyFrame.Get();
    const QuestEntryFormDifficultyButton* button = m_SelectedDifficultyButton.Get();
    if (!frame || !button) return;
    // The tween calls back on later frames, when the frame or the form may be gone, so each
    // callback captures a reference and tests it before use.
    const engine::Ref<engine::Object> held = frame;
    engine::TweenSettings settings;
    settings.duration = immediately ? 0 : DifficultyCursorMoveTime;
    settings.ease = engine::Ease::easeOutCirc;
    const engine::Ref<QuestEntryForm> self = this;
    // The button stands in the grid, the frame beside the grid in the same parent's space; the grid
    // places its buttons first, which it may not have done yet when the form has just been built.
    engine::Object* grid = m_NodeGroup.DifficultyButtonGroup.Get();
    if (grid) engine::LayoutRebuilder::Rebuild(*grid);
    engine::Vector3 target = button->GetObject().LocalPosition();
    // With the grid at (10, -50) and the button at (100, 0) inside it, the frame goes to (110,
    // -50).
    if (grid) target = target + grid->LocalPosition();
    m_DifficultyCursorMoveTween = GetRuntime().Tweens().Value(
        *frame, frame->LocalPosition(), target, settings,
        [held](engine::Vector3 at) {
            if (held) held->SetLocalPosition(at);
        },
        [self] {
            if (self) self->TweenComplete();
        });
}

// True means that the cursor is at rest: either no tween was started, it has completed, or the
// runtime no longer runs it.
bool QuestEntryForm::CheckTween() const {
    return !m_DifficultyCursorMoveTween || !GetRuntime().Tweens().IsRunning(*m_DifficultyCursorMoveTween);
}

void QuestEntryForm::TweenComplete() { m_DifficultyCursorMoveTween.reset(); }

// Makes an item the selected party, whether it comes from the scroll list or is the recommended
// one. The two are shown in turn: the scroll view with its arrows and recommend button, or the
// recommended item with its release button.
void QuestEntryForm::SetParty(QuestEntryFormPartyListItem& item) {
    const QuestEntryForm_NodeGroup& nodes = m_NodeGroup;
    ScrollPositionFitter* fitter = nodes.PartyScrollView.Get();
    // The item the scroll view rests on now. If it is the one being selected, no scrolling is
    // needed below.
    const QuestEntryFormPartyListItem* atStop = fitter ? GetListItem(fitter->CurrentStopPositionIndexX()) : nullptr;
    const bool recommended = &item == RecommendPartyItem();
    EntryFormSetActive(nodes.PartyScrollView, !recommended);
    EntryFormSetActive(nodes.NextPartyButton, !recommended);
    EntryFormSetActive(nodes.PrevPartyButton, !recommended);
    EntryFormSetActive(nodes.RecommendPartyButton, !recommended);
    EntryFormSetActive(nodes.RecommendPartyPosition, recommended);
    EntryFormSetActive(nodes.RecommendPartyReleaseButton, recommended);
    if (recommended) {
        EntryFormShowSprite(nodes.PartyAttributeLabel, std::string(EntryFormPartyNamePath) + "Recommend.png", true);
        EntryFormShowSprite(nodes.PartyAttributeIcon, std::string(EntryFormAttributeIconPath) + "none.png", false);
    } else {
        if (fitter && atStop != &item) {
            // The stop is found by attribute: in a list of Free_1, Free_2, Fire, an item of Fire
            // scrolls to stop 2. Without a match the view stays where it is.
            const std::vector<QuestEntryFormPartyListItem*> items = ScrollItems();
            const auto first = std::find_if(items.begin(), items.end(), [&item](const QuestEntryFormPartyListItem* other) {
                return other->PartyAttribute() == item.PartyAttribute();
            });
            if (first != items.end()) fitter->ScrollToStopPositionImmediately(static_cast<int>(first - items.begin()));
        }
        const std::string name = EntryFormPartyAttributeName(item.PartyAttribute());
        EntryFormShowSprite(nodes.PartyAttributeLabel, EntryFormPartyNamePath + name + ".png", true);
        EntryFormShowSprite(nodes.PartyAttributeIcon, EntryFormAttributeIconPath + name + ".png", false);
    }
    // Has to precede UpdateAlert, which reads the selected item.
    m_SelectedPartyListItem = &item;
    UpdateAlert();
    // The recorded parties include the guests of the selected quest, not just the player's own.
    TemporaryData::QuestData().SetParties(item.GetPartiesIncludedGuest(SelectedQuestId()));
}

// Selects the first scroll item with the attribute and refreshes its thumbnails on the way.
// Without a match the current selection stays, which is why AppearEnumerator can try Free_1
// afterwards.
void QuestEntryForm::SetPartyEditAttributeParty(PartyAttribute attribute) {
    for (QuestEntryFormPartyListItem* item : ScrollItems())
        if (item->PartyAttribute() == attribute) {
            item->RebuildMemberThums(SelectedQuestId());
            SetParty(*item);
            return;
        }
}

// Goes from the group's enemy attribute to the one with the advantage over it, then to the party
// attribute of that name.
void QuestEntryForm::SetAdvantageAttributeParty() {
    SetPartyEditAttributeParty(
        AttributeExtentions::ToPartyAttribute(AttributeExtentions::ToAdvantage(MasterData::GetQuestGroupAttr(*m_QuestGroup))));
}

void QuestEntryForm::SelectRecommendParty() {
    // Remembers the attribute selected before the switch, so that DeselectRecommendParty can
    // return to it.
    if (const QuestEntryFormPartyListItem* selected = m_SelectedPartyListItem.Get())
        m_CurrentAttribute = selected->PartyAttribute();
    if (QuestEntryFormPartyListItem* recommended = RecommendPartyItem()) SetParty(*recommended);
}

void QuestEntryForm::DeselectRecommendParty() {
    // Invalid means that no attribute was remembered; the selection is then left as it is.
    if (m_CurrentAttribute != PartyAttribute::Invalid) SetPartyEditAttributeParty(m_CurrentAttribute);
}

// Deals the saved parties out again to the scroll items by attribute. The selected party and the
// shared record are not changed here.
void QuestEntryForm::UpdateParty() {
    for (QuestEntryFormPartyListItem* item : ScrollItems()) {
        std::vector<std::shared_ptr<SaveParty>> parties;
        for (const std::shared_ptr<SaveParty>& entry : SaveData::PartyList())
            if (entry && entry->PartyAttribute() == item->PartyAttribute()) parties.push_back(entry);
        item->SetPartys(std::move(parties));
    }
}

// Both checks come before the first change, so a result of false leaves the slots, the name and
// the shared record as they were.
bool QuestEntryForm::SetFriend(const std::shared_ptr<SaveFriendDetail>& friendDetail, PartyAttribute attribute) {
    const std::shared_ptr<SaveParty> entry = friendDetail ? friendDetail->GetParty(attribute) : nullptr;
    // A null friendDetail ends here too, which is why it can be dereferenced below.
    if (!entry) {
        engine::Log(engine::LogLevel::Error, std::string("quest entry form: the support friend has no party of ") +
                                                 EntryFormPartyAttributeName(attribute));
        return false;
    }
    if (!friendDetail->FriendMaster || !EntryFormAllDigits(friendDetail->FriendMaster->SearchId)) {
        engine::Log(engine::LogLevel::Error, "quest entry form: the support friend's search id is not a number");
        return false;
    }
    // A friend without a name gets empty text, which also removes the name of the friend before.
    if (engine::Text* name = m_NodeGroup.FriendUserName.Get()) name->SetText(friendDetail->FriendMaster->Name.value_or(""));
    // The slots hold a placeholder or the previous friend's card, so they are emptied before the
    // new card goes in.
    EntryFormClearChildren(m_NodeGroup.FriendCharacterThumPosition);
    if (Thum205x205* card = Thum205x205::Create(entry, PartyRole::None, m_NodeGroup.FriendCharacterThumPosition.Get())) {
        card->AttachPartyRoleLabel(PartyRole::Support);
        card->AppearImmediately();
    }
    EntryFormClearChildren(m_NodeGroup.FriendElementThumPosition);
    if (Thum205x205* card = Thum205x205::Create(entry->GetElementStone(), m_NodeGroup.FriendElementThumPosition.Get()))
        card->AppearImmediately();
    UpdateQuestLimit();
    TemporaryQuestData& record = TemporaryData::QuestData();
    record.SetFriendDetail(friendDetail);
    record.SetFriendPartyAttribute(attribute);
    return true;
}

void QuestEntryForm::SetSkipScenarioFlag(bool skip) {
    EntryFormSetActive(m_NodeGroup.ScenarioSkipCheckMark, skip);
    // The state is read back from the node, so what is saved is what the check mark shows. Without
    // the node the argument itself is saved.
    const engine::Object* mark = m_NodeGroup.ScenarioSkipCheckMark.Get();
    WriteScenarioSkipFlag(mark ? mark->ActiveSelf() : skip);
}

void QuestEntryForm::RebuildMemberThums() {
    const int32_t questId = SelectedQuestId();
    for (QuestEntryFormPartyListItem* item : ScrollItems()) item->RebuildMemberThums(questId);
    // The recommended item is not among the scroll items and needs its own call; it may not exist
    // yet.
    if (QuestEntryFormPartyListItem* recommended = RecommendPartyItem()) recommended->RebuildMemberThums(questId);
}

// Does nothing until a party is selected. The guest notice appears when at least one party for the
// selected quest belongs to a guest; null entries are passed over.
void QuestEntryForm::UpdateAlert() {
    const QuestEntryFormPartyListItem* selected = m_SelectedPartyListItem.Get();
    if (!selected) return;
    const std::vector<std::shared_ptr<SaveParty>> parties = selected->GetPartiesIncludedGuest(SelectedQuestId());
    EntryFormSetActive(m_NodeGroup.GuestUesrText, std::any_of(parties.begin(), parties.end(), [](const auto& entry) {
                           return entry && entry->GetOwnner() == PartyOwner::Guest;
                       }));
    UpdateQuestLimit();
}

// Decides whether the selected party may start the selected quest, and shows the result on the
// button, its light, the notices and the list items. It needs both a party and a quest, and leaves
// all of these alone without them.
void QuestEntryForm::UpdateQuestLimit() {
    const QuestEntryFormPartyListItem* selected = m_SelectedPartyListItem.Get();
    const std::shared_ptr<const MasterQuest> quest = SelectedQuest();
    if (!selected || !quest) return;
    const std::vector<std::shared_ptr<SaveParty>> parties = selected->GetPartiesIncludedGuest(quest->id());
    const std::shared_ptr<SaveQuestEpisode> episode = EntryFormEpisodeNode(m_QuestGroup->id());
    // The cost is held against the maximum, and equal is enough: a quest of 60 passes with a
    // maximum of 60 and fails with 59. The points the player has at the moment play no part here.
    const bool enoughAp = SaveData::GetMaxAp() >= quest->ap();
    // Without the episode's saved progress the quest counts as not allowed.
    const bool allowed = episode && episode->CanStartQuest(parties);
    const bool canStart = enoughAp && allowed;

    if (engine::Button* start = m_NodeGroup.StartButton.Get()) {
        start->SetInteractable(canStart);
        engine::Object& object = start->GetObject();
        // True when the button's look is the opposite of what is wanted: greyed while the quest
        // can start, or normal while it cannot. When the look already fits, the call is skipped.
        if (SceneObjectExtentions::IsInactiveVisible(object, true) == canStart)
            SceneObjectExtentions::SetInactiveVisible(object, !canStart, true, false);
    }
    EntryFormSetActive(m_NodeGroup.StartButtonAnimation, canStart);
    // All notices are hidden first, so one from an earlier choice does not stay. At most one is
    // then shown, and the action-point notice wins when both conditions fail.
    if (const engine::Object* root = m_NodeGroup.CannotChallengeInfo.Root.Get())
        for (engine::Object* child : root->Children()) child->SetActive(false);
    if (!enoughAp) EntryFormSetActive(m_NodeGroup.CannotChallengeInfo.LackOfApText, true);
    else if (!allowed) EntryFormSetActive(m_NodeGroup.CannotChallengeInfo.QuestLimitText, true);

    for (QuestEntryFormPartyListItem* item : ScrollItems()) item->UpdateQuestLimit(quest->id());
    if (QuestEntryFormPartyListItem* recommended = RecommendPartyItem()) recommended->UpdateQuestLimit(quest->id());
}

void QuestEntryForm::SwitchThum() {
    for (QuestEntryFormPartyListItem* item : ScrollItems()) item->SwichThum();
    if (QuestEntryFormPartyListItem* recommended = RecommendPartyItem()) recommended->SwichThum();
    engine::Object* characters = m_NodeGroup.FriendCharacterThumPosition.Get();
    // Shows the characters if they are hidden and the element if they are not, so one of the two
    // is visible after the call. With no character node the characters count as hidden.
    const bool showCharacters = !(characters && characters->ActiveSelf());
    EntryFormSetActive(m_NodeGroup.FriendCharacterThumPosition, showCharacters);
    EntryFormSetActive(m_NodeGroup.FriendElementThumPosition, !showCharacters);
}

// The saved attribute is the one AppearEnumerator selects when a form next opens.
void QuestEntryForm::SetSelectPartyToCurrentParty() {
    if (const QuestEntryFormPartyListItem* selected = m_SelectedPartyListItem.Get())
        if (const std::shared_ptr<SaveUser>& user = SaveData::User())
            user->SetCurrentPartyAttribute(selected->PartyAttribute());
}

void QuestEntryForm::OnQuestStartButtonClick() { QuestStart::OnQuestStartButtonClick(*this); }

void QuestEntryForm::Close() {
    // Gives the route map its back button again before the form goes. Without a map the form just
    // disappears.
    if (const EpisodeQuest* map = EpisodeQuest::Instance()) map->EnableBackButton(true);
    Disappear();
}

std::optional<InputListenerClass> QuestEntryForm::InputListenerType() const {
    return InputListenerClass::Of<QuestEntryForm_InputListener>();
}

// Completes what Create left open: it places the cursor and selects a party and a default friend,
// then plays the base class's appearance. A party must be selected before UpdateAlert and
// UpdateQuestLimit have any effect.
engine::Routine QuestEntryForm::AppearEnumerator() {
    auto* group = GetObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &GetObject().AddComponent<engine::CanvasGroup>();
    // Held as a reference because the component may be gone after the wait.
    const engine::Ref<engine::CanvasGroup> alpha = group;
    // Keeps the form transparent for one frame. It becomes visible in the same step that places
    // the cursor and selects the party, with no wait in between.
    group->SetAlpha(0);
    co_await engine::NextFrame{};
    if (engine::CanvasGroup* shown = alpha.Get()) shown->SetAlpha(1);
    MoveDifficultyCursor(true);
    if (const std::shared_ptr<SaveUser>& user = SaveData::User()) SetPartyEditAttributeParty(user->CurrentPartyAttribute());
    // Still empty when there is no user record or no item of the saved attribute; Free_1 is then
    // tried instead.
    if (!m_SelectedPartyListItem) SetPartyEditAttributeParty(PartyAttribute::Free_1);
    const std::shared_ptr<SaveQuestEpisode> episode = EntryFormEpisodeNode(m_QuestGroup->id());
    const auto& helpers = SaveData::HelperUserList();
    // A default friend is taken only if the episode allows one and none has been chosen: the first
    // helper, with the party that has the advantage. If SetFriend refuses it, the placeholder
    // cards stay.
    if (episode && episode->IsAllowedFriend() && !TemporaryData::QuestData().SelectedFriendDetail() && !helpers.empty())
        SetFriend(helpers.front(), AttributeExtentions::ToPartyAttribute(
                                       AttributeExtentions::ToAdvantage(MasterData::GetQuestGroupAttr(*m_QuestGroup))));
    co_await ViewBase::AppearEnumerator();
    // Started after the appearance has finished and not awaited, so this routine ends while the
    // thumbnails are still being built.
    StartEnumerator(ThumbnailRoutine());
}

// Builds the thumbnails a little at a time, the recommended party first and then the scroll list.
engine::Routine QuestEntryForm::ThumbnailRoutine() {
    // An item that already exists is kept, so the node holds one recommended party at most from
    // here.
    if (!RecommendPartyItem()) {
        if (engine::Object* position = m_NodeGroup.RecommendPartyPosition.Get()) {
            QuestEntryFormPartyListItem::Create(PartyQueries::GetRecommendParties(SelectedQuestId()), PartyAttribute::Free_1,
                                                SelectedQuestId(), position);
            // Hidden until SetParty selects the recommended item and shows this node.
            position->SetActive(false);
        }
    }
    co_await engine::NextFrame{};
    if (QuestEntryFormPartyListItem* recommended = RecommendPartyItem()) recommended->RebuildMemberThums(SelectedQuestId());
    const std::vector<QuestEntryFormPartyListItem*> items = ScrollItems();
    // The loop waits between items, and an item may be destroyed meanwhile, so references are kept
    // instead of the plain pointers and each is tested after the wait.
    std::vector<engine::Ref<QuestEntryFormPartyListItem>> held(items.begin(), items.end());
    for (const engine::Ref<QuestEntryFormPartyListItem>& item : held) {
        // One item per frame spreads the work: six items take six frames.
        co_await engine::NextFrame{};
        // The quest id is read anew for each item, so a difficulty chosen during the loop applies
        // to the items still to come.
        if (item) item->RebuildMemberThums(SelectedQuestId());
    }
}
