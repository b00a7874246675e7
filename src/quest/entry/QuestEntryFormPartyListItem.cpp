/*
 * Builds one party's cards on the entry form and keeps them current. Create sets up the view and
 * stores the parties, but cards first appear in RebuildMemberThums, which merges the quest's
 * guests into the stored list, creates or refills the cards and finishes with UpdateQuestLimit.
 * The marks are worked out from the cards found under the two grids, not from the stored parties,
 * so the cards have to be filled before the marks are refreshed. Both grids are filled whichever
 * of them is showing.
 */
#include "quest/entry/QuestEntryFormPartyListItem.h"

#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "state/SaveData.h"
#include "state/possession/PartyQueries.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "ui/GridCellFit.h"
#include "ui/Thum205x205.h"

#include <algorithm>
#include <utility>

namespace {

// Invalid doubles as the key of the recommended party's base, so an item created with Invalid
// shows "Ref_deck_attribute_Recommend". For an attribute that is not listed here, Create switches
// every base off.
constexpr std::pair<PartyAttribute, const char*> PartyListItemBaseNames[] = {
    {PartyAttribute::Invalid, "Ref_deck_attribute_Recommend"}, {PartyAttribute::Free_1, "Ref_deck_attribute_Free_1"},
    {PartyAttribute::Free_2, "Ref_deck_attribute_Free_2"},     {PartyAttribute::Fire, "Ref_deck_attribute_Fire"},
    {PartyAttribute::Water, "Ref_deck_attribute_Water"},       {PartyAttribute::Earth, "Ref_deck_attribute_Earth"},
    {PartyAttribute::Wind, "Ref_deck_attribute_Wind"},
};

std::map<PartyAttribute, engine::Ref<engine::Object>> PartyListItemBases(const engine::Object& root) {
    std::map<PartyAttribute, engine::Ref<engine::Object>> bases;
    for (const auto& [attribute, name] : PartyListItemBaseNames) bases[attribute] = root.Find(name);
    return bases;
}

/// A new card under the grid, scaled so that its rectangle fills one cell.
void PartyListItemFitCell(Thum205x205& card, engine::Object& grid) {
    FitToGridCell(card.GetObject(), grid);
    card.AppearImmediately();
}

/// Whether the member on the card is excluded: banned by the episode, or beyond its member count.
bool PartyListItemExcluded(const Thum205x205& characterCard, int siblingIndex, const SaveQuestEpisode* episode) {
    // The verdict follows the party entry the card refers to at this moment. A card without a
    // party, a party without a character, or an unknown episode counts as not excluded, so empty
    // slots stay unmarked.
    const std::shared_ptr<SaveParty>& party = characterCard.ReferencedParty();
    const std::shared_ptr<SaveCharacter> character = party ? party->GetCharacter() : nullptr;
    if (!character || !episode) return false;
    const std::vector<int32_t> banned = episode->GetBannedCharaIds();
    // The index counts from zero: with a member count of 3, indexes 0 to 2 pass and index 3 is
    // excluded even if its character is not banned.
    return std::find(banned.begin(), banned.end(), character->chara_id) != banned.end() ||
           siblingIndex >= episode->GetMaxMemberCount();
}

void PartyListItemShowMark(const Thum205x205& card, bool shown) {
    if (engine::Object* mark = card.NodeGroup().QuestLimitNode.Get()) mark->SetActive(shown);
}

// Cards come back in child order, so a card's position in the result stands for its member slot.
// Children without the component are skipped and take up no index.
std::vector<Thum205x205*> PartyListItemCards(const engine::Ref<engine::Object>& group) {
    std::vector<Thum205x205*> cards;
    if (const engine::Object* node = group.Get())
        for (engine::Object* child : node->Children())
            if (auto* card = child->GetComponent<Thum205x205>()) cards.push_back(card);
    return cards;
}

}  // namespace

QuestEntryFormPartyListItem_NodeGroup::QuestEntryFormPartyListItem_NodeGroup(const engine::Object& root)
    : CharacterThumGroup(root.Find("Ref_CharacterThumGroup")),
      ElementThumGroup(root.Find("Ref_ElementThumGroup")),
      Bases(PartyListItemBases(root)) {}

QuestEntryFormPartyListItem* QuestEntryFormPartyListItem::Create(std::vector<std::shared_ptr<SaveParty>> parties,
                                                                 ::PartyAttribute attribute, int32_t /*questId*/,
                                                                 engine::Object* parent) {
    auto* item = CreateView<QuestEntryFormPartyListItem>(BundlePath, TemplatePath, parent);
    if (!item) return nullptr;
    item->m_NodeGroup = QuestEntryFormPartyListItem_NodeGroup(item->GetObject());
    item->m_Parties = std::move(parties);
    item->m_PartyAttribute = attribute;
    // Every base is set explicitly, so the result does not depend on which ones the template left
    // active.
    for (const auto& [base, node] : item->m_NodeGroup.Bases)
        if (engine::Object* object = node.Get()) object->SetActive(base == attribute);
    if (engine::Object* elements = item->m_NodeGroup.ElementThumGroup.Get()) elements->SetActive(false);
    return item;
}

std::shared_ptr<SaveQuestEpisode> QuestEntryFormPartyListItem::EpisodeOf(int32_t questId) {
    const auto& quests = SaveData::QuestList();
    const auto found = quests.find(questId);
    if (found == quests.end() || !found->second) return nullptr;
    // The links upwards are weak: quest to group, then group to episode. If either has expired the
    // result is nullptr, which the mark check treats as no restriction.
    const std::shared_ptr<SaveQuestGroup> group = found->second->parent.lock();
    return group ? group->parent.lock() : nullptr;
}

std::vector<std::shared_ptr<SaveParty>> QuestEntryFormPartyListItem::GetPartiesIncludedGuest(int32_t questId) const {
    return PartyQueries::GetPartiesIncludedGuest(m_Parties, questId, IsRecommendParties());
}

bool QuestEntryFormPartyListItem::IsRecommendParties() const {
    const QuestEntryForm* form = QuestEntryForm::Instance(GetRuntime());
    const engine::Object* parent = GetObject().Parent();
    // The answer depends on where the item currently hangs, not on its attribute.
    // GetPartiesIncludedGuest passes it on, so attach the item to its final parent before building
    // the cards.
    return form && parent && form->NodeGroup().RecommendPartyPosition.Get() == parent;
}

void QuestEntryFormPartyListItem::RebuildMemberThums(int32_t questId) {
    const std::vector<std::shared_ptr<SaveParty>> parties = GetPartiesIncludedGuest(questId);
    for (int i = 0; i < MemberCount && i < static_cast<int>(parties.size()); ++i) {
        const std::shared_ptr<SaveParty>& entry = parties[i];
        // A guest keeps the Guest role in whatever slot it stands; other entries take their role
        // from the slot, so index 0 gives the role with value 1 and index 3 the one with value 4.
        const PartyRole role = entry && entry->GetOwnner() == PartyOwner::Guest ? PartyRole::Guest
                                                                                : static_cast<PartyRole>(i + 1);
        // An existing card is refilled rather than replaced, which keeps its place among the
        // grid's children. UpdateQuestLimit relies on that place as the member index.
        if (i < static_cast<int>(m_MemberCharacterThums.size()) && m_MemberCharacterThums[i]) {
            m_MemberCharacterThums[i]->SetSaveData(entry, role);
        } else if (engine::Object* group = m_NodeGroup.CharacterThumGroup.Get()) {
            if (Thum205x205* card = Thum205x205::Create(entry, role, group)) {
                PartyListItemFitCell(*card, *group);
                m_MemberCharacterThums.emplace_back(card);
            }
        }
        // An empty entry still passes a null stone on to its element card instead of skipping the
        // slot, because element and character cards are matched by index.
        const std::shared_ptr<SaveElementStone> stone = entry ? entry->GetElementStone() : nullptr;
        if (i < static_cast<int>(m_MemberElementThums.size()) && m_MemberElementThums[i]) {
            m_MemberElementThums[i]->SetSaveData(stone);
        } else if (engine::Object* group = m_NodeGroup.ElementThumGroup.Get()) {
            if (Thum205x205* card = Thum205x205::Create(stone, group)) {
                PartyListItemFitCell(*card, *group);
                m_MemberElementThums.emplace_back(card);
            }
        }
    }
    UpdateQuestLimit(questId);
}

void QuestEntryFormPartyListItem::UpdateQuestLimit(int32_t questId) {
    const std::shared_ptr<SaveQuestEpisode> episode = EpisodeOf(questId);
    const std::vector<Thum205x205*> characters = PartyListItemCards(m_NodeGroup.CharacterThumGroup);
    for (size_t i = 0; i < characters.size(); ++i)
        PartyListItemShowMark(*characters[i], PartyListItemExcluded(*characters[i], static_cast<int>(i), episode.get()));
    const std::vector<Thum205x205*> elements = PartyListItemCards(m_NodeGroup.ElementThumGroup);
    // An element card takes the verdict of the character card at the same index; the stone itself
    // is not examined. Without a matching character card the mark is hidden.
    for (size_t i = 0; i < elements.size(); ++i)
        PartyListItemShowMark(*elements[i], i < characters.size() &&
                                                PartyListItemExcluded(*characters[i], static_cast<int>(i), episode.get()));
}

void QuestEntryFormPartyListItem::SwichThum() {
    engine::Object* characters = m_NodeGroup.CharacterThumGroup.Get();
    engine::Object* elements = m_NodeGroup.ElementThumGroup.Get();
    // The character grid's own active flag is the state that gets toggled. If it is inactive or
    // missing, the characters' turn comes next and the element grid is hidden.
    const bool showCharacters = !(characters && characters->ActiveSelf());
    if (characters) characters->SetActive(showCharacters);
    if (elements) elements->SetActive(!showCharacters);
}
