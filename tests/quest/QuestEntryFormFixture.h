#pragma once
// The quest map with a route icon that opens the entry form: episode 1 in chapter 2 on symbol 1 (the
// sample pack's route 1 over the battle icon "p1_s1_sc03"), group 11 on that route with the test's
// quests, six parties of owned characters, and the rank table's action-point maximum.

#include "PossessionRows.h"
#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestRecommended.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/map/Map.h"
#include "quest/routes/EpisodeQuest.h"
#include "state/RankTable.h"
#include "state/possession/PossessionAnswers.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryQuestData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quest_testing {

class QuestEntryFormFixture : public QuestMapSceneTest {
protected:
    static constexpr int32_t GroupId = 11;
    static constexpr int32_t ConditionGroupId = 3;
    /// Every party's members are characters 100 * party number + slot.
    static int32_t MemberCharaId(PartyAttribute party, int slot) { return 100 * static_cast<int32_t>(party) + slot; }

    struct Ranks final : RankTable {
        int32_t maxAp = 30;
        int32_t Max() const override { return 10; }
        int32_t ActionPointOf(int32_t) const override { return maxAp; }
    };

    void SetUp() override {
        QuestMapSceneTest::SetUp();
        if (IsSkipped()) return;
        SetQuestProgressPossessions(&answers);
        SetRankTable(&ranks);
    }
    void TearDown() override {
        SetRankTable(nullptr);
        QuestMapSceneTest::TearDown();
    }

    /// A quest of group 11 with its cost and, when level is above 0, a recommended-values row.
    void AddQuest(int32_t id, Difficulty difficulty, int32_t ap = 5, int32_t level = 20) {
        MasterData::quest().push_back(std::make_shared<MasterQuest>(id, GroupId, difficulty, ap, 0, 0, 0, 0, 0));
        if (level > 0)
            MasterData::masterQuestRecommended().insert_or_assign(
                id, std::make_shared<MasterQuestRecommended>(id, id, level, static_cast<int32_t>(Attribute::Fire)));
    }
    /// Four slots of party numbers 1 to 6, each holding an owned character with a stone (slot 4 of
    /// Free_2 empty).
    void AddParties() {
        possession_rows::AddStone();
        int32_t rowId = 1;
        for (int32_t number = 1; number <= 6; ++number)
            for (int slot = 1; slot <= 4; ++slot) {
                auto entry = std::make_shared<SaveParty>();
                entry->id = rowId;
                entry->party_number = number;
                if (!(number == 2 && slot == 4)) {
                    const int32_t charaId = MemberCharaId(static_cast<PartyAttribute>(number), slot);
                    possession_rows::AddChara(charaId);
                    auto character = std::make_shared<SaveCharacter>();
                    character->id = rowId;
                    character->chara_id = charaId;
                    character->lv = 10;
                    SaveData::CharacterList().push_back(character);
                    auto stone = std::make_shared<SaveElementStone>();
                    stone->id = rowId;
                    stone->element_stone_id = possession_rows::StoneId;
                    SaveData::ElementStoneList().push_back(stone);
                    entry->user_character_id = rowId;
                    entry->user_element_stone_id = rowId;
                }
                SaveData::PartyList().push_back(entry);
                ++rowId;
            }
    }
    /// A support candidate with one party of each elemental attribute, its leader character 9000 + number.
    std::shared_ptr<SaveFriendDetail> AddHelper(const std::string& name, const std::string& searchId = "123") {
        auto helper = std::make_shared<SaveFriendDetail>();
        helper->FriendMaster->Name = name;
        helper->FriendMaster->SearchId = searchId;
        for (int32_t number = 3; number <= 6; ++number) {
            const int32_t charaId = 9000 + number;
            possession_rows::AddChara(charaId);
            auto character = std::make_shared<SaveCharacter>();
            character->id = 500 + number;
            character->chara_id = charaId;
            helper->FriendCharacterList.push_back(character);
            auto entry = std::make_shared<SaveParty>();
            entry->party_number = number;
            entry->user_character_id = character->id;
            entry->FriendDetail = helper;
            helper->FriendPartyList.push_back(entry);
        }
        SaveData::HelperUserList().push_back(helper);
        return helper;
    }

    /// The title reached, the rows of the test placed on empty stores, then the map on episode 1's
    /// route map, user rank 1 on the party attribute.
    void OpenMap(const std::function<void()>& rows, PartyAttribute current = PartyAttribute::Free_1,
                 int32_t episodeConditionGroup = 0) {
        ReachTitle();
        MasterData::Reset();
        SaveData::Reset();
        rows();
        quest_rows::Symbol(1);
        quest_rows::Episode(1, 1, 2, 1, episodeConditionGroup);
        quest_rows::Group(GroupId, 1, 1);
        quest_rows::Group(12, 1, 0);
        quest_rows::Quest(121, 12);
        SaveQuestTree::Build();
        SaveData::User()->Rank = 1;
        SaveData::User()->SetCurrentPartyAttribute(current);
        PlayerCaches::SetInt(Map::CurrentSymbolKey, 1);
        TemporaryData::QuestData().QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        TemporaryData::QuestData().episode_id = 1;
        SwitchTo(SceneList::Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
        ASSERT_NE(EpisodeQuest::Instance(), nullptr);
        test.Step(45);
    }
    /// Taps the group's battle icon and lets the form appear with its cards built.
    void TapBattleIcon(int frames = 60) {
        engine::Object* popup = map->GetObject().FindDescendant("Popup");
        ASSERT_NE(popup, nullptr);
        engine::Object* icon = popup->Find("p1_s1_sc03");
        ASSERT_NE(icon, nullptr) << "the point's battle icon";
        ASSERT_NO_FATAL_FAILURE(TapMiddleOf(*icon));
        test.Step(frames);
        form = QuestEntryForm::Instance(test.runtime);
        ASSERT_NE(form, nullptr);
    }
    PossessionAnswers answers;
    Ranks ranks;
    Map* map = nullptr;
    QuestEntryForm* form = nullptr;
};

}  // namespace quest_testing
