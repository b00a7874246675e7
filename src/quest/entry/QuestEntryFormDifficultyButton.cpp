/*
 * Builds the view for one quest's difficulty, either as a full button or with its button part
 * switched off, and fills it from master data and the player's saved progress. Both factories go
 * through Build, which loads the template, binds the nodes and stores the quest. The Show methods
 * read that quest and those nodes, so they may run only after Build has succeeded. Saved progress
 * is looked up by quest id and may be absent, which shows the quest as locked, not cleared and
 * without an unlock item.
 */
#include "quest/entry/QuestEntryFormDifficultyButton.h"

#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestRecommended.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "ui/ThumNodes.h"

#include <cstdio>
#include <utility>

namespace {

// The same child names are looked up under both the base and the label parent. A difficulty
// without an entry here gets no node, so ShowOnly would then hide all of them.
constexpr std::pair<Difficulty, const char*> DifficultyButtonNames[] = {
    {Difficulty::Normal, "Ref_Normal"},   {Difficulty::Hard, "Ref_Hard"},         {Difficulty::VeryHard, "Ref_VeryHard"},
    {Difficulty::Extreme, "Ref_Extreme"}, {Difficulty::Ultimate, "Ref_Ultimate"},
};

// Every listed difficulty gets an entry, even when its node is not found; such an entry holds an
// empty reference, which DifficultyButtonSetActive skips.
std::map<Difficulty, engine::Ref<engine::Object>> DifficultyButtonNodes(const engine::Object& root, const std::string& parent) {
    std::map<Difficulty, engine::Ref<engine::Object>> nodes;
    for (const auto& [difficulty, name] : DifficultyButtonNames) nodes[difficulty] = root.Find(parent + "/" + name);
    return nodes;
}

// Takes direct children only, and returns an empty list when the path does not exist.
std::vector<engine::Ref<engine::Object>> DifficultyButtonChildren(const engine::Object& root, std::string_view path) {
    std::vector<engine::Ref<engine::Object>> children;
    if (engine::Object* node = root.Find(path))
        for (engine::Object* child : node->Children()) children.emplace_back(child);
    return children;
}

void DifficultyButtonSetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

// Works on the text currently shown, so the placeholder must still be in it. Once it has been
// replaced, a later call with a new value finds nothing to replace.
void DifficultyButtonReplace(const engine::Ref<engine::Text>& text, std::string_view placeholder, const std::string& value) {
    if (engine::Text* found = text.Get()) found->SetText(thumbnail::Replace(found->GetText(), placeholder, value));
}

// Null means the save data has no entry for the quest; callers must check before using the result.
std::shared_ptr<SaveQuest> DifficultyButtonProgress(const MasterQuest& quest) {
    const auto& quests = SaveData::QuestList();
    const auto found = quests.find(quest.id());
    return found == quests.end() ? nullptr : found->second;
}

}  // namespace

// Ref_Button/Ref_Base is both the tap area and the parent of the per-difficulty bases. Labels,
// unlock item and lock image lie outside Ref_Button, which lets CreateLabelObly switch that node
// off and still show them.
QuestEntryFormDifficultyButton_NodeGroup::QuestEntryFormDifficultyButton_NodeGroup(const engine::Object& root)
    : Bases(DifficultyButtonNodes(root, "Ref_Button/Ref_Base")),
      ButtonNode(root.Find("Ref_Button")),
      ButtonArea(root.Find("Ref_Button/Ref_Base")),
      ClearLabel(root.Find("Ref_Button/Ref_Node_reward/Ref_label_clear")),
      LvText(FindNodeComponent<engine::Text>(root, "Ref_Button/Ref_text_lv")),
      ApText(FindNodeComponent<engine::Text>(root, "Ref_Button/Ref_text_ap")),
      Labels(DifficultyButtonNodes(root, "Ref_Label")),
      LabelNode(root.Find("Ref_Label")),
      UnlockItem{root.Find("Ref_Label/Ref_unlockitem"),
                 DifficultyButtonChildren(root, "Ref_Label/Ref_unlockitem/Ref_unlockitem_icon"),
                 FindNodeComponent<engine::Text>(root, "Ref_Label/Ref_unlockitem/Ref_text_unlockitem")},
      LockImage(root.Find("Ref_Lock")) {}

// Pads to at least five digits and never cuts longer ids: 42 gives "Ref_icon_i00042", 123456 gives
// "Ref_icon_i123456".
std::string QuestEntryFormDifficultyButton::UnlockItemIconName(int32_t itemId) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%05d", static_cast<int>(itemId));
    return std::string("Ref_icon_i") + digits;
}

QuestEntryFormDifficultyButton* QuestEntryFormDifficultyButton::Build(std::shared_ptr<const MasterQuest> quest) {
    // Checked before the view is created, so a null quest leaves no view behind and m_Quest can be
    // dereferenced freely afterwards.
    if (!quest) return nullptr;
    auto* button = CreateView<QuestEntryFormDifficultyButton>(BundlePath, TemplatePath);
    if (!button) return nullptr;
    button->m_NodeGroup = QuestEntryFormDifficultyButton_NodeGroup(button->GetObject());
    button->m_Quest = std::move(quest);
    return button;
}

QuestEntryFormDifficultyButton* QuestEntryFormDifficultyButton::Create(std::shared_ptr<const MasterQuest> quest) {
    QuestEntryFormDifficultyButton* button = Build(std::move(quest));
    if (!button) return nullptr;
    const MasterQuest& master = *button->m_Quest;
    const QuestEntryFormDifficultyButton_NodeGroup& nodes = button->m_NodeGroup;
    button->ShowOnly(nodes.Bases);
    button->ShowOnly(nodes.Labels);
    const std::shared_ptr<SaveQuest> progress = DifficultyButtonProgress(master);
    DifficultyButtonSetActive(nodes.ClearLabel, progress && progress->cleared);

    const auto& recommended = MasterData::masterQuestRecommended();
    const auto row = recommended.find(master.id());
    // Without a recommendation row the placeholder is replaced by an empty string, so the raw
    // "<recommend_level>" does not stay on screen.
    DifficultyButtonReplace(nodes.LvText, "<recommend_level>",
                            row == recommended.end() || !row->second ? std::string()
                                                                     : std::to_string(row->second->recommended_level()));
    DifficultyButtonReplace(nodes.ApText, "<required_ap>", std::to_string(master.ap()));
    button->ShowLock();
    button->ShowUnlockItem();
    return button;
}

QuestEntryFormDifficultyButton* QuestEntryFormDifficultyButton::CreateLabelObly(std::shared_ptr<const MasterQuest> quest) {
    QuestEntryFormDifficultyButton* button = Build(std::move(quest));
    if (!button) return nullptr;
    DifficultyButtonSetActive(button->m_NodeGroup.ButtonNode, false);
    button->ShowOnly(button->m_NodeGroup.Labels);
    button->ShowUnlockItem();
    button->ShowLock();
    return button;
}

void QuestEntryFormDifficultyButton::ShowOnly(const std::map<Difficulty, engine::Ref<engine::Object>>& nodes) const {
    // For a Hard quest, Ref_Hard is switched on and the other four off.
    for (const auto& [difficulty, node] : nodes) DifficultyButtonSetActive(node, difficulty == m_Quest->difficulty());
}

void QuestEntryFormDifficultyButton::ShowLock() const {
    const std::shared_ptr<SaveQuest> progress = DifficultyButtonProgress(*m_Quest);
    // A quest with no saved progress counts as locked.
    DifficultyButtonSetActive(m_NodeGroup.LockImage, !progress || !progress->IsChallengeable());
}

void QuestEntryFormDifficultyButton::ShowUnlockItem() const {
    const QuestEntryFormDifficultyButton_NodeGroup::UnlockItemNodes& nodes = m_NodeGroup.UnlockItem;
    const std::shared_ptr<SaveQuest> progress = DifficultyButtonProgress(*m_Quest);
    const std::shared_ptr<const MasterItem> item = progress ? progress->GetUnlockItem() : nullptr;
    if (!item) {
        // The root is only ever switched off here; with an item it keeps the state it has in the
        // template.
        DifficultyButtonSetActive(nodes.Root, false);
        return;
    }
    const std::string shown = UnlockItemIconName(item->item_id());
    // Icons are matched by node name, so an item whose icon is not among the children leaves all
    // of them hidden.
    for (const engine::Ref<engine::Object>& icon : nodes.UnlockItemIcons)
        if (engine::Object* object = icon.Get()) object->SetActive(object->Name() == shown);
    // Progress cannot be null at this point, because the item was obtained from it.
    DifficultyButtonReplace(nodes.RequiredCountText, "<item_count>", std::to_string(progress->GetUnlockItemNum()));
}
