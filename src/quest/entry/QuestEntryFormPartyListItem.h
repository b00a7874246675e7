#pragma once
// One party of four members on the quest entry form, as character cards or element-stone cards, with
// the marks of members the quest's episode excludes.

#include "engine/Ref.h"
#include "shell/ViewBase.h"
#include "state/SaveUser.h"

#include <map>
#include <memory>
#include <vector>

class SaveParty;
class SaveQuestEpisode;
class Thum205x205;

struct QuestEntryFormPartyListItem_NodeGroup {
    QuestEntryFormPartyListItem_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestEntryFormPartyListItem_NodeGroup(const engine::Object& root);

    /// Grids whose cell size sets the card size.
    engine::Ref<engine::Object> CharacterThumGroup;  ///< "Ref_CharacterThumGroup"
    engine::Ref<engine::Object> ElementThumGroup;    ///< "Ref_ElementThumGroup"
    std::map<PartyAttribute, engine::Ref<engine::Object>> Bases;  ///< "Ref_deck_attribute_<attribute>"
};

/// Main thread only.
class QuestEntryFormPartyListItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* TemplatePath = "QuestMapDetail/QuestEntryFormPartyListItem.prefab";
    static constexpr int MemberCount = 4;

    /// The item under parent showing the attribute's base and the character cards (none built yet);
    /// nullptr (logged) when the template cannot be loaded. The quest id plays no part here.
    static QuestEntryFormPartyListItem* Create(std::vector<std::shared_ptr<SaveParty>> parties, ::PartyAttribute attribute,
                                               int32_t questId, engine::Object* parent);
    /// The quest's episode node; nullptr when the tree lacks it.
    static std::shared_ptr<SaveQuestEpisode> EpisodeOf(int32_t questId);

    void SetPartys(std::vector<std::shared_ptr<SaveParty>> parties) { m_Parties = std::move(parties); }
    /// At least four entries, the quest's guests put in place.
    std::vector<std::shared_ptr<SaveParty>> GetPartiesIncludedGuest(int32_t questId) const;
    /// Whether the item stands under the recommended position of the scene's entry form.
    bool IsRecommendParties() const;
    /// Fills the four character and element cards (built at the first call, updated in place after)
    /// and refreshes the marks.
    void RebuildMemberThums(int32_t questId);
    void UpdateQuestLimit(int32_t questId);
    /// Between character cards and element cards.
    void SwichThum();

    const std::vector<std::shared_ptr<SaveParty>>& Parties() const { return m_Parties; }
    ::PartyAttribute PartyAttribute() const { return m_PartyAttribute; }
    const QuestEntryFormPartyListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::vector<engine::Ref<Thum205x205>>& MemberCharacterThums() const { return m_MemberCharacterThums; }
    const std::vector<engine::Ref<Thum205x205>>& MemberElementThums() const { return m_MemberElementThums; }

private:
    QuestEntryFormPartyListItem_NodeGroup m_NodeGroup;
    std::vector<std::shared_ptr<SaveParty>> m_Parties;
    ::PartyAttribute m_PartyAttribute = ::PartyAttribute::Invalid;
    std::vector<engine::Ref<Thum205x205>> m_MemberCharacterThums;
    std::vector<engine::Ref<Thum205x205>> m_MemberElementThums;
};
