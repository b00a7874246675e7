/*
 * Fills the odds popup: the title, the share of each rarity and a lazily built list of rewards
 * with their chances. Open passes in a copy of the lists, and CreateProb selects the rows and adds
 * up their weights in sum_, the total behind the percentages. It then lays empty slots, records
 * the odds row of each in slotOdds_ at the same index, and hands the slots to fill_, which Update
 * steps and whose callbacks turn an index into a row view. FillAbout can offer the guaranteed
 * gacha, whose button opens a second popup of this class with lastOdds set.
 */
#include "gacha/GachaPopupProbability.h"

#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "engine/Button.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "shell/ViewNodeLookup.h"
#include "state/session/TemporaryData.h"
#include "ui/ThumNodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace {

// Values of reward_type; each decides in which master table the reward_id is looked up.
constexpr int32_t EquipmentReward = 3;
constexpr int32_t CharacterRewardType = 4;
constexpr int32_t ElementStoneReward = 5;
constexpr Rarity SummaryOrder[] = {Rarity::LE, Rarity::UR, Rarity::SR, Rarity::R};
// Characters have no R list. One that GetRarity puts at R, for example for want of a master row,
// counts in the summary but gets no slot.
constexpr Rarity CharacterLists[] = {Rarity::SR, Rarity::UR, Rarity::LE};
constexpr Rarity OtherLists[] = {Rarity::R, Rarity::SR, Rarity::UR, Rarity::LE};

// Gives null for an id the table lacks, so callers test the result before using it.
template <typename T>
std::shared_ptr<const T> Row(const MasterData::Map<int32_t, T>& table, int32_t id) {
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

std::string Name(Rarity rarity) { return thumbnail::Word(rarity); }

// Cuts the share down to a whole step of 1/scale instead of rounding it. With v 1, all 3 and scale
// 10000, 3333.33 is floored to 3333 and the result is 0.3333. A total of 0 gives 0 and avoids the
// division.
float Share(int32_t v, int32_t all, float scale) {
    if (all == 0) return 0;
    return std::floor(static_cast<float>(v) / static_cast<float>(all) * scale) / scale;
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    return thumbnail::Replace(std::move(text), placeholder, value);
}

// Works on the label's present text, so a placeholder can be filled only once: after that it is no
// longer there to be found. A missing label is passed over.
void ReplaceIn(const engine::Object& root, std::string_view path,
               std::initializer_list<std::pair<std::string_view, std::string>> values) {
    auto* label = FindNodeComponent<engine::Text>(root, path);
    if (!label) return;
    std::string text = label->GetText();
    for (const auto& [placeholder, value] : values) text = Replace(std::move(text), placeholder, value);
    label->SetText(std::move(text));
}

void Show(const engine::Object& root, std::string_view path, bool shown) {
    if (engine::Object* node = root.Find(path)) node->SetActive(shown);
}

/// The kind's rows of the selection, by the sort key ascending, then by reward id descending.
template <typename Key>
std::vector<std::shared_ptr<const TemporaryGachaOdds>> Ordered(const GachaCatalogue::OddsRows& rows, int32_t kind,
                                                                Key key) {
    std::vector<std::shared_ptr<const TemporaryGachaOdds>> kept;
    for (const auto& row : rows)
        if (row->reward_type() == kind) kept.push_back(row);
    // Rows with key and id 1/10, 2/30 and 1/20 come out as 1/20, 1/10, 2/30. The stable sort keeps
    // rows that agree in both in their incoming order.
    std::stable_sort(kept.begin(), kept.end(), [&key](const auto& a, const auto& b) {
        const int32_t ka = key(*a);
        const int32_t kb = key(*b);
        if (ka != kb) return ka < kb;
        return a->reward_id() > b->reward_id();
    });
    return kept;
}

}  // namespace

float GachaPopupProbabilityDataLayout::GetValue_00000(int32_t v, int32_t all) { return Share(v, all, 100000.0f); }

// Five decimals of the share leave three of the percentage: weight 1 of 3 gives 0.33333 and the
// text 33.333.
std::string GachaPopupProbabilityDataLayout::OddsText(int32_t v, int32_t all) {
    return fmt::format("{:.3f}", static_cast<double>(GetValue_00000(v, all) * 100.0f));
}

GachaPopupProbabilityDataLayout* GachaPopupProbabilityDataLayout::Create(std::shared_ptr<const TemporaryGachaOdds> odds,
                                                                         int32_t total, engine::Object& parent) {
    auto* row = CreateView<GachaPopupProbabilityDataLayout>(GachaPopupProbability::BundlePath, TemplatePath, &parent);
    if (!row) return nullptr;
    row->SetOdds(std::move(odds), total);
    return row;
}

// Serves new rows as well as rows the fill points at another index. With null odds it returns
// early and leaves the texts and icons as they were.
void GachaPopupProbabilityDataLayout::SetOdds(std::shared_ptr<const TemporaryGachaOdds> odds, int32_t total) {
    odds_ = std::move(odds);
    if (!odds_) return;
    const engine::Object& root = GetObject();
    // Stays empty for another reward type or a missing master row. The name label is then blanked,
    // while the chance is still written.
    std::string name;
    switch (odds_->reward_type()) {
        case EquipmentReward:
            // Equipment shows an attack type but no attribute, element stones the reverse, and
            // characters both; the icon without a value is hidden.
            Show(root, "icon_attribute", false);
            if (auto master = Row(MasterData::equipmentList(), odds_->reward_id())) {
                name = master->name();
                SetType(master->attack_type());
            }
            break;
        case CharacterRewardType:
            if (auto master = Row(MasterData::charaList(), odds_->reward_id())) {
                name = master->name();
                SetAttr(master->attribute());
                SetType(master->attack_type());
            }
            break;
        case ElementStoneReward:
            Show(root, "icon_type", false);
            if (auto master = Row(MasterData::elementStoneList(), odds_->reward_id())) {
                name = master->name();
                SetAttr(master->attribute());
            }
            break;
        default: break;
    }
    if (auto* label = FindNodeComponent<engine::Text>(root, "Ref_Name/Ref_Name")) label->SetText(name);
    if (auto* label = FindNodeComponent<engine::Text>(root, "text_probability"))
        label->SetText(OddsText(odds_->weight(), total));
    Show(root, "Ref_Name/Ref_Appear_Up_Icon", odds_->is_label() == 1);
}

void GachaPopupProbabilityDataLayout::SetAttr(Attribute attribute) {
    thumbnail::ShowSprite(GetObject().Find("icon_attribute"), thumbnail::SpritePath(thumbnail::AttributeIcon, attribute));
}

void GachaPopupProbabilityDataLayout::SetType(AttackType type) {
    thumbnail::ShowSprite(GetObject().Find("icon_type"), thumbnail::SpritePath(thumbnail::AttackTypeIcon, type));
}

// Copies the lists, so the popup does not depend on the session keeping its own. A list the
// session does not hold stays empty.
GachaPopupProbability::Lists GachaPopupProbability::Lists::Held() {
    Lists lists;
    if (const auto* gachas = TemporaryData::GachaList()) lists.gachas = *gachas;
    if (const auto* odds = TemporaryData::GachaOddsList()) lists.odds = *odds;
    if (const auto* groups = TemporaryData::GachaGroupList()) lists.groups = *groups;
    return lists;
}

GachaPopupProbability* GachaPopupProbability::Open(std::shared_ptr<const TemporaryGacha> gacha, bool lastOdds) {
    return Open(std::move(gacha), lastOdds, Lists::Held());
}

GachaPopupProbability* GachaPopupProbability::Open(std::shared_ptr<const TemporaryGacha> gacha, bool lastOdds,
                                                   Lists lists) {
    if (!gacha) return nullptr;
    auto* popup = CreateView<GachaPopupProbability>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // The gacha and the flag must both be in place before CreateProb runs, since they decide the
    // odds selection and the title.
    popup->SetGachaData(std::move(gacha));
    popup->lastOdds = lastOdds;
    popup->CreateProb(std::move(lists));
    popup->Appear();
    return popup;
}

std::optional<InputListenerClass> GachaPopupProbability::InputListenerType() const {
    return InputListenerClass::Of<GachaProbabilityInputListener>();
}

float GachaPopupProbability::GetValue_0000(int32_t v, int32_t all) { return Share(v, all, 10000.0f); }

// Four decimals of the share leave two of the percentage. Each figure is cut on its own, so three
// rarities of equal weight read 33.33 each and add up to 99.99.
std::string GachaPopupProbability::RarityText(int32_t v, int32_t all) {
    return fmt::format("{:.2f}", static_cast<double>(GetValue_0000(v, all) * 100.0f));
}

Rarity GachaPopupProbability::GetRarity(const TemporaryGachaOdds& odds) {
    switch (odds.reward_type()) {
        case EquipmentReward:
            if (auto master = Row(MasterData::equipmentList(), odds.reward_id())) return master->rarity();
            break;
        case CharacterRewardType:
            if (auto master = Row(MasterData::charaList(), odds.reward_id())) return master->rarity();
            break;
        case ElementStoneReward:
            if (auto master = Row(MasterData::elementStoneList(), odds.reward_id())) return master->rarity();
            break;
        // Another reward type leaves here without the warning below, which is kept for known types
        // whose master row is missing.
        default: return Rarity::R;
    }
    // CreateProb asks for a row's rarity more than once, so the same reward can be logged
    // repeatedly.
    engine::Log(engine::LogLevel::Warning,
                fmt::format("gacha odds: reward {} of type {} has no master row", odds.reward_id(), odds.reward_type()));
    return Rarity::R;
}

engine::Object* GachaPopupProbability::ContentRoot() const { return GetObject().Find(ContentPath); }

// Items without a data layout are left out, so a position in this list need not be a slot index.
std::vector<GachaPopupProbabilityDataLayout*> GachaPopupProbability::ListItems() const {
    std::vector<GachaPopupProbabilityDataLayout*> rows;
    for (engine::Object* item : fill_.Items())
        if (auto* row = item->GetComponent<GachaPopupProbabilityDataLayout>()) rows.push_back(row);
    return rows;
}

// An index outside the laid slots gives null, which SetOdds accepts. The negative test has to come
// before the cast to an unsigned type.
std::shared_ptr<const TemporaryGachaOdds> GachaPopupProbability::SlotOdds(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= slotOdds_.size()) return nullptr;
    return slotOdds_[static_cast<size_t>(index)];
}

void GachaPopupProbability::CreateProb(Lists lists) {
    slotOdds_.clear();
    engine::Object* content = ContentRoot();
    const engine::Object& root = GetObject();
    const GachaCatalogue catalogue = lists.Catalogue();
    // The flag chooses between the gacha's last odds and its ordinary ones. Without a gacha the
    // selection is empty and sum_ stays 0, which Share turns into 0.
    const GachaCatalogue::OddsRows rows =
        gachaData_ ? (lastOdds ? catalogue.LastOdds(*gachaData_) : catalogue.OrdinaryOdds(*gachaData_))
                   : GachaCatalogue::OddsRows{};
    // The total covers the whole selection, including rows that end up in no list, because a
    // chance is a share of everything selected.
    sum_ = 0;
    for (const auto& row : rows) sum_ += row->weight();

    std::string title;
    // The last odds go under the gacha's own name, the ordinary ones under the title of its group.
    // If the group is not found the title stays empty and the popup is filled all the same.
    if (lastOdds && gachaData_) {
        title = gachaData_->reference_gacha_name();
    } else if (const TemporaryGachaGroup* group = gachaData_ ? catalogue.GroupById(gachaData_->gacha_group_id()) : nullptr) {
        title = group->title;
    } else {
        engine::Log(engine::LogLevel::Warning, "gacha odds: the gacha's group is not in the list exactly once");
    }
    if (!content) {
        engine::Log(engine::LogLevel::Warning, "gacha odds: the popup has no list content");
        return;
    }
    ReplaceIn(*content, "Ref_GachaTitle/Ref_Gacha_Title", {{"{gacha_group_title}", title}});
    ReplaceIn(*content, "Ref_Probability_Base/Ref_AppearRatio_Title/Ref_AppearRatio_Title",
              {{"{gacha_group_title}", title}, {"{all_count}", std::to_string(rows.size())}});
    FillAbout(lists, title);

    // Looked up once per row and kept at the row's index, since the summary below walks the rows
    // again for each rarity.
    std::vector<Rarity> rarities;
    rarities.reserve(rows.size());
    for (const auto& row : rows) rarities.push_back(GetRarity(*row));
    for (const Rarity rarity : SummaryOrder) {
        int32_t weight = 0;
        int32_t count = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rarities[i] != rarity) continue;
            weight += rows[i]->weight();
            ++count;
        }
        const std::string name = Name(rarity);
        const std::string heading = "layer_content/probability_base_title_" + name;
        const std::string summary = "Ref_Probability_Base/Ref_Layout_Rarity/Ref_Base_Layout_" + name;
        // The weights are added before the share is cut, so this can differ from the sum of the
        // listed chances: two rows of weight 1 in a total of 3 read 33.333 each, while their
        // rarity reads 66.66.
        const std::string ratio = RarityText(weight, sum_);
        ReplaceIn(*content, heading + "/Ref_Probability_Title_" + name + "/text_probability_" + name,
                  {{"{ratio_" + name + "}", ratio}});
        ReplaceIn(*content, summary + "/text_probability", {{"{ratio_" + name + "}", ratio}});
        ReplaceIn(*content, heading + "/Ref_Probability_Title_" + name + "/Ref_Text_Count_" + name,
                  {{"{" + name + "_count}", std::to_string(count)}});
        // Tested by count and not by weight, so a rarity whose rows all weigh 0 stays visible with
        // 0.00.
        if (count == 0) {
            Show(*content, summary, false);
            Show(*content, heading, false);
        }
    }

    // One slot per listed row, node by node in the lazy fill's order; the rows of a kind sort by the
    // master's attribute (equipment: category), then by id from the highest.
    engine::Runtime& runtime = GetRuntime();
    std::vector<engine::Object*> slots;
    // Lays the lists of one kind, rarity by rarity. The slot index runs on across nodes and kinds:
    // when the nodes exist, 2 SR and 3 UR characters take the indices 0 to 4 and the first LE
    // character gets 5.
    const auto lay = [&](const std::vector<std::shared_ptr<const TemporaryGachaOdds>>& kind, const char* nodeSuffix,
                         const char* headingSuffix, std::span<const Rarity> order) {
        for (const Rarity rarity : order) {
            const std::string name = Name(rarity);
            engine::Object* node = content->Find("layer_content/Ref_Node_" + name + "_" + nodeSuffix);
            if (node)
                for (engine::Object* child : node->Children()) {
                    // Detached before it is destroyed, so the old child no longer counts in the
                    // node's layout, whenever the destruction takes effect.
                    child->SetParent(nullptr, false);
                    runtime.Destroy(*child);
                }
            int32_t listed = 0;
            for (const auto& row : kind) {
                if (GetRarity(*row) != rarity) continue;
                // Counted before the node is tested, so the heading is hidden for want of rows and
                // not for want of a node.
                ++listed;
                if (!node) continue;
                // The slot only holds the place; the row inside it comes later from the fill's
                // make callback.
                engine::Object& slot = node->CreateChild("Slot");
                slot.SetLayer(node->Layer());
                slot.AddComponent<engine::RectTransform>();
                // Both lists must grow together. SlotOdds finds a slot's reward by the shared
                // index, so adding to one alone would shift the rewards of the slots after it.
                slots.push_back(&slot);
                slotOdds_.push_back(row);
            }
            if (listed == 0) Show(*content, "layer_content/text_" + name + "_" + headingSuffix, false);
        }
    };
    lay(Ordered(rows, CharacterRewardType,
                [](const TemporaryGachaOdds& row) {
                    const auto master = Row(MasterData::charaList(), row.reward_id());
                    return master ? static_cast<int32_t>(master->attribute()) : 0;
                }),
        "Character", "character", CharacterLists);
    lay(Ordered(rows, ElementStoneReward,
                [](const TemporaryGachaOdds& row) {
                    const auto master = Row(MasterData::elementStoneList(), row.reward_id());
                    // A stone without a master row sorts with key 0 and, as GetRarity rates it R,
                    // lands in the R list.
                    return master ? static_cast<int32_t>(master->attribute()) : 0;
                }),
        "ElementStone", "elementstone", OtherLists);
    lay(Ordered(rows, EquipmentReward,
                [](const TemporaryGachaOdds& row) {
                    const auto master = Row(MasterData::equipmentList(), row.reward_id());
                    return master ? static_cast<int32_t>(master->category_id()) : 0;
                }),
        "Equipment", "equipment", OtherLists);
    // Inner nodes first: a node's height follows its slots, and the list's follows its nodes.
    std::vector<engine::Object*> nodes;
    // Slots of one node lie next to each other, so comparing with the last entry is enough to take
    // each node once.
    for (engine::Object* slot : slots)
        if (engine::Object* node = slot->Parent(); nodes.empty() || nodes.back() != node) nodes.push_back(node);
    for (engine::Object* node : nodes) engine::LayoutRebuilder::Rebuild(*node);
    if (engine::Object* list = content->Find("layer_content")) engine::LayoutRebuilder::Rebuild(*list);
    engine::LayoutRebuilder::Rebuild(*content);

    const engine::Ref<GachaPopupProbability> self(this);
    LazyThumbnailFill::Callbacks callbacks;
    // Here a row is built inside a slot, while the point callback turns an existing row to another
    // index. Both read the odds and sum_ when called, so these must be settled first, and both do
    // nothing once the popup is gone.
    callbacks.make = [self](engine::Object& slot, int32_t index) -> engine::Object* {
        if (!self) return nullptr;
        auto* row = GachaPopupProbabilityDataLayout::Create(self->SlotOdds(index), self->sum_, slot);
        if (!row) return nullptr;
        row->Appear();
        return &row->GetObject();
    };
    callbacks.point = [self](engine::Object& item, int32_t index) {
        if (!self) return;
        if (auto* row = item.GetComponent<GachaPopupProbabilityDataLayout>()) row->SetOdds(self->SlotOdds(index), self->sum_);
    };
    LazyThumbnailFill::Settings settings;
    settings.cap = -1;
    fill_ = LazyThumbnailFill(*this, content, root.Find(ViewportPath), settings, std::move(callbacks));
    // Handed over in the order they were laid, so that the index given to the callbacks fits
    // slotOdds_.
    fill_.Adopt(slots);
}

void GachaPopupProbability::FillAbout(const Lists& lists, const std::string& title) {
    engine::Object* content = ContentRoot();
    engine::Object* host = content ? content->Find("Ref_About_Body") : nullptr;
    if (!host) return;
    std::shared_ptr<const TemporaryGacha> guaranteed;
    bool finalDraw = false;
    // A popup that shows the last odds searches for nothing here, so its panel is hidden and it
    // offers no further jump.
    if (!lastOdds && gachaData_) {
        for (const auto& gacha : lists.Catalogue().GachasOfGroup(gachaData_->gacha_group_id())) {
            // The two findings may come from different gachas of the group: any with a last odds
            // group, and the first of type 2.
            if (gacha->last_gacha_odds_group_id() != 0) finalDraw = true;
            if (!guaranteed && gacha->type() == 2) guaranteed = gacha;
        }
    }
    // Without a guaranteed gacha the panel would offer a final draw it cannot show.
    if (!finalDraw || !guaranteed) {
        host->SetActive(false);
        return;
    }
    host->SetActive(true);
    // gachaData_ cannot be null at this point, because guaranteed is only set in the branch that
    // tested it.
    const std::string bundle = Gacha::GroupBundle(gachaData_->gacha_group_id());
    // A failed lending is only logged; whether the panel is shown depends on the template being
    // instantiated below.
    if (auto lent = AssetBundleCache::LendAssetBundle(bundle, *this); !lent)
        engine::Log(engine::LogLevel::Warning, "gacha odds: " + lent.Error());
    engine::Object* panel = AssetBundleCache::GetInstantiatedTemplate(bundle + "/About_Body_Base.prefab", host);
    if (!panel) {
        host->SetActive(false);
        return;
    }
    const std::string name = guaranteed->reference_gacha_name();
    ReplaceIn(*panel, "Text", {{"{gacha_group_title}", title}, {"{certainty_gacha_name}", name}});
    ReplaceIn(*panel, "Ref_Jump_GachaOdds_Base/Jump_GachaOdds_Text", {{"{certainty_gacha_name}", name}});
    engine::Object* jump = panel->Find("Ref_Jump_GachaOdds_Base");
    auto* button = jump ? jump->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const engine::Ref<GachaPopupProbability> self(this);
    // The handler keeps its own copy of the lists, so the second popup works from the same data as
    // this one even if the session has changed since.
    button->OnClick().Add([self, guaranteed, lists] {
        if (!self) return;
        self->lastOddsPopup_ = Open(guaranteed, true, lists);
    });
}

void GachaPopupProbability::Start() {
    PopupBase::Start();
    if (engine::Object* content = ContentRoot())
        if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->SetAnchors({0, 0}, {1, 1});
    // Both the ordinary popup and the one with the last odds clear this, but only the ordinary one
    // sets it again on closing.
    if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = false;
}

void GachaPopupProbability::Update() {
    PopupBase::Update();
    // The fill is stepped from here once per frame, so the rows can come in over several frames.
    fill_.Step();
}

void GachaPopupProbability::OnAfterDisappear() {
    // The last odds are opened from the ordinary popup, which may still be up, so closing them
    // must not set the flag early.
    if (lastOdds) return;
    if (Gacha* scene = Gacha::Instance()) scene->IsDetailAnim = true;
}

void GachaProbabilityInputListener::SetUp() {
    const engine::Ref<GachaPopupProbability> popup = GetComponent<GachaPopupProbability>();
    if (!popup) return;
    // Used by the button and the back key alike; a press during the closing starts no second one.
    const auto close = [popup] {
        if (popup && !popup->IsRunningDisappearEnumeartor()) popup->Disappear();
    };
    if (engine::Object* node = popup->GetObject().Find("button_common_close"))
        if (auto* button = node->GetComponent<engine::Button>()) AddClickListener(*button, close);
    // The back key reaches only the topmost popup, so with the last odds open over the ordinary
    // ones a press closes just the last odds. The close button makes no such test.
    AddAndroidBackButtonListener([popup, close] {
        if (popup && popup->IsNeareset()) close();
    });
}
