/*
 * Turns a chosen group and payment mode into the scene's controls. ChangeGachaParentNo is the way
 * in: it stores the choice, sorts the group's draws by payment, rebuilds the banner pages if the
 * group is new, and puts one GachaBuyBottun into each slot it needs. The stored group, mode and
 * item ids are then read by the requirement panel, which Update refreshes every frame, so they
 * must be set before anything that shows them.
 */
#include "gacha/GachaBuyBottunGroup.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaBuyRules.h"
#include "gacha/GachaCatalogue.h"
#include "gacha/GachaCenterDetailPagecontrol.h"
#include "gacha/GachaRecommended.h"
#include "script/CharaMotionSpriteResouces.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"

#include <cstdio>
#include <string>

namespace {

// Pads with zeros on the left: 7 at width 5 gives "00007" and 3 at width 2 gives "03". Longer
// numbers are not cut, and negative ones are not padded.
std::string Digits(int32_t value, int width) {
    std::string text = std::to_string(value);
    if (value >= 0 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

void Show(const engine::Object* root, std::string_view path, bool shown) {
    if (!root) return;
    if (engine::Object* node = root->Find(path)) node->SetActive(shown);
}

void SetSprite(engine::Object* node, const std::string& path) {
    engine::Image* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // If the picture cannot be had, the node keeps the one it shows.
    if (auto sprite = AssetBundleCache::GetSprite(path)) image->SetSprite(sprite);
}

void Place(engine::Object& node) {
    node.SetLocalScale(engine::Vector3::One());
    node.SetLocalPosition(engine::Vector3{});
}

// An unknown id or an empty entry gives an empty name, so the panel shows only the suffix.
std::string ItemName(int32_t id) {
    const auto& items = MasterData::itemList();
    const auto found = items.find(id);
    return found != items.end() && found->second ? found->second->name() : std::string();
}

void WireArrow(engine::Object& detail, std::string_view path, ScrollPositionFitter* fitter, bool back) {
    engine::Button* arrow = FindNodeComponent<engine::Button>(detail, path);
    if (!arrow || !fitter) return;
    const engine::Ref<ScrollPositionFitter> pages(fitter);
    arrow->OnClick().Add([pages, back] {
        if (!pages) return;
        // Looping pages start out muted, so an arrow lifts that before it scrolls. Restarting the
        // clock afterwards keeps an automatic turn from following right behind the tap.
        pages->SetMute(false);
        if (back)
            pages->ScrollToBack();
        else
            pages->ScrollToFront();
        if (Gacha* scene = Gacha::Instance()) scene->RestartPaging();
    });
}

}  // namespace

std::string GachaBuyBottunGroup::ItemIcon(int32_t itemId) {
    return std::string(ItemIconPrefix) + Digits(itemId, 5) + ".png";
}

// Climbs at most three parents and stops early at the top of the tree. The result is never null,
// which is why callers use it without a test, but it is the wanted node only while the group sits
// three levels below it.
engine::Object* GachaBuyBottunGroup::SceneControls() const {
    engine::Object* ancestor = &GetObject();
    for (int i = 0; i < 3 && ancestor->Parent(); ++i) ancestor = ancestor->Parent();
    return ancestor;
}

std::shared_ptr<const TemporaryGacha> GachaBuyBottunGroup::MainGacha() const {
    auto main = GachaCatalogue::MainGachaOf(GachaCatalogue::Held().GachasOfGroup(m_GroupId));
    if (!main)
        engine::Log(engine::LogLevel::Warning, "gacha: group " + std::to_string(m_GroupId) + " has no main gacha");
    return main;
}

void GachaBuyBottunGroup::ChangeGachaParentNo(int32_t value, bool isItem) {
    // Compares with the mode as corrected further down, not as last asked for. Asking again for a
    // mode that was corrected away therefore passes this test and refills the buttons.
    if (value == m_GroupId && isItem == m_IsItem) return;
    if (Gacha* scene = Gacha::Instance()) scene->SetBigBanner();
    // Kept because m_GroupId is overwritten next, while the decision to rebuild the pages needs
    // the old id.
    const int32_t previous = m_GroupId;
    m_IsItem = isItem;
    m_GroupId = value;
    m_ItemId = 0;
    m_Item2Id = 0;

    const GachaCatalogue catalogue = GachaCatalogue::Held();
    const auto split = GachaBuyRules::Split(catalogue.GachasOfGroup(value));
    // The first two item draws supply the item ids for the switch icon and the requirement panel.
    // An id that stays 0 means there is no such item.
    if (!split.item.empty()) m_ItemId = split.item[0]->item_id();
    if (split.item.size() >= 2) m_Item2Id = split.item[1]->item_id();
    // The requested mode is only a wish: the split decides which one holds, and everything below
    // reads the corrected value.
    m_IsItem = GachaBuyRules::CorrectedItemMode(split, m_IsItem);

    engine::Object* controls = SceneControls();
    engine::Object* gemSwitch = controls->Find("Ref_UseGem_Change_Button");
    engine::Object* itemSwitch = controls->Find("Ref_UseItem_Change_Button");
    if (gemSwitch) gemSwitch->SetActive(false);
    if (itemSwitch) itemSwitch->SetActive(false);
    // The switch shown is the one leading to the other mode: in item mode that is the gem switch.
    // Its icon is the group's first item either way.
    engine::Object* shownSwitch = m_IsItem ? gemSwitch : itemSwitch;
    if (shownSwitch && GachaBuyRules::ShowsSwitch(split, m_IsItem)) {
        shownSwitch->SetActive(true);
        SetSprite(shownSwitch->Find("Ref_ItemIcon"), ItemIcon(m_ItemId));
    }
    const GachaCatalogue::Gachas& shown = m_IsItem ? split.item : split.gem;
    if (shown.empty()) return;

    const auto mainGacha = GachaCatalogue::MainGachaOf(shown);
    for (const char* name : SlotNames) {
        engine::Object* slot = GetObject().Find(name);
        if (!slot) continue;
        // Removed immediately, because the loop below may add a new component to the same slot
        // within this call, and the slot must not carry two.
        if (auto* button = slot->GetComponent<GachaBuyBottun>()) GetRuntime().DestroyImmediate(*button);
        slot->SetActive(false);
    }
    // A mere change of payment, say from group 12 to 12, keeps the pages and their position; going
    // from 12 to 15 builds new ones.
    if (value != previous && mainGacha) RebuildPages(mainGacha);

    for (const auto& placement : GachaBuyRules::PlaceButtons(shown)) {
        // Placements number their slots from 1, so slot 1 is SlotNames[0].
        engine::Object* slot = GetObject().Find(SlotNames[placement.slot - 1]);
        if (!slot) continue;
        // Only x comes from the placement; y and z stay as the slot has them.
        engine::Vector3 at = slot->LocalPosition();
        at.x = placement.x;
        slot->SetLocalPosition(at);
        slot->SetActive(true);
        // The draw is handed over right after the component is added, since its Start fills
        // nothing without one.
        slot->AddComponent<GachaBuyBottun>().SetGachaData(placement.gacha);
        SetSprite(slot, std::string(ButtonPicturePrefix) + Digits(placement.gacha->button_no(), 2) + ".png");
    }

    const TemporaryGachaGroup* group = catalogue.GroupById(m_GroupId);
    Show(controls, "button_gacha_detailinfo", group && !group->link.empty());
    // One episode among the ordinary odds is enough to show the button. With no main draw it is
    // hidden, which overrides what SetBigBanner switched on.
    bool episodes = false;
    if (mainGacha)
        for (const auto& odds : catalogue.OrdinaryOdds(*mainGacha)) episodes |= odds->IsEpisode();
    Show(controls, "button_charalist", episodes);
    RefreshRequirement();
}

void GachaBuyBottunGroup::RebuildPages(const std::shared_ptr<const TemporaryGacha>& mainGacha) {
    engine::Runtime& runtime = GetRuntime();
    if (engine::Object* old = runtime.Find(DetailName)) {
        // Detached before it is destroyed, so that a search below the center item finds the new
        // pages and not the ones on their way out.
        old->SetParent(nullptr, false);
        runtime.Destroy(*old);
    }
    // Motions and cached assets are dropped between the old pages and the new ones, so that what
    // the new templates load is not thrown away again.
    if (CharaMotionSpriteResouces* motions = CharaMotionSpriteResouces::GetInstance()) motions->Clean();
    AssetBundleCache::ClearAssetCache();

    engine::Object* center = runtime.Find(Gacha::CenterItemName);
    engine::Object* detail = AssetBundleCache::GetInstantiatedTemplate(DetailTemplate);
    if (!detail) return;
    detail->SetName(DetailName);
    if (center) detail->SetParent(center, false);
    engine::Object* content = detail->Find(ContentPath);
    engine::Object* scrollView = detail->Find(ScrollPath);
    auto* fitter = scrollView ? scrollView->GetComponent<ScrollPositionFitter>() : nullptr;
    auto* scroll = scrollView ? scrollView->GetComponent<ScrollRectExtra>() : nullptr;
    // The flag is the direction: left scrolls to the front and right to the back, which is also
    // the way the automatic turn goes.
    WireArrow(*detail, "Ref_L_Arrow", fitter, false);
    WireArrow(*detail, "Ref_R_Arrow", fitter, true);

    const GachaCatalogue catalogue = GachaCatalogue::Held();
    const auto plan = GachaBuyRules::PlanPages(catalogue.Recommended(*mainGacha));
    Show(detail, "Ref_L_Arrow", plan.loops);
    Show(detail, "Ref_R_Arrow", plan.loops);
    for (const auto& page : plan.pages) {
        // Tested inside the loop, so that a template without a content node still gets its dots
        // and scroll settings below.
        if (!content) break;
        if (page.kind == GachaBuyRules::PagePlan::Kind::Reward) {
            engine::Object* item = AssetBundleCache::GetInstantiatedTemplate(RewardTemplate, content);
            if (!item) continue;
            Place(*item);
            auto& reward = item->AddComponent<GachaRecommended>();
            reward.TemporaryGachaOdds = page.reward;
            reward.GachaGroupId = m_GroupId;
            if (scroll) {
                // The scroll view reports each move to every reward page. The Ref covers a page
                // that is gone by the time a move is reported.
                const engine::Ref<GachaRecommended> watcher(&reward);
                scroll->OnValueChanged().Add(&reward, [watcher](engine::Vector2 position) {
                    if (watcher) watcher->OnScrolled(position);
                });
            }
            continue;
        }
        // The banner lies in the group's own bundle: group 42 reads
        // "Download/Gacha/Pack_g00042/big_banner.prefab".
        engine::Object* banner =
            AssetBundleCache::GetInstantiatedTemplate(Gacha::GroupBundle(m_GroupId) + "/big_banner.prefab", content);
        if (!banner) continue;
        Place(*banner);
        SetSprite(banner, BannerMask);
        if (engine::Object* endAt = AssetBundleCache::GetInstantiatedTemplate(EndAtTemplate, banner)) {
            Place(*endAt);
            SetEndAt(*endAt);
        }
    }
    if (GachaCenterDetailPagecontrol* dots = GachaCenterDetailPagecontrol::Instance()) dots->Reset(plan.dots);
    // Done after the pages are in place, as the loop's start position is set for them. If the plan
    // does not loop, or there is no fitter, sideways scrolling is switched off instead.
    if (plan.loops && fitter) {
        fitter->SetIsLoop(true);
        fitter->SetLoopStartPos();
        fitter->SetMute(true);
    } else if (scroll) {
        scroll->SetHorizontal(false);
    }
}

void GachaBuyBottunGroup::SetEndAt(engine::Object& obj) const {
    const TemporaryGachaGroup* group = GachaCatalogue::Held().GroupById(m_GroupId);
    if (!group || group->end_at.empty()) {
        obj.SetActive(false);
        return;
    }
    auto* label = FindNodeComponent<engine::Text>(obj, "Ref_End_at_Text");
    // The label's own text serves as the pattern for the date, so it has to be read before it is
    // replaced. Each banner brings a fresh copy of the template with the pattern intact.
    const auto text = GachaBuyRules::EndAtText(label ? label->GetText() : std::string(), group->end_at);
    if (!text) {
        engine::Log(engine::LogLevel::Warning, "gacha: group " + std::to_string(m_GroupId) + " ends at \"" +
                                                   group->end_at + "\", which reads as no date and time");
        obj.SetActive(false);
        return;
    }
    obj.SetActive(true);
    if (label) label->SetText(*text);
}

void GachaBuyBottunGroup::Update() { RefreshRequirement(); }

void GachaBuyBottunGroup::RefreshRequirement() const {
    engine::Object* content = SceneControls()->Find("Ref_Requirement/Ref_Content");
    if (!content) return;
    // These are lookup keys, so their spelling has to match the scene's nodes exactly; a changed
    // letter would make that part vanish without a message.
    static constexpr const char* Parts[2][3] = {{"Ref_Ietm1_Name", "Ref_Ietm1_Count", "Ref_Item1_Icon"},
                                                {"Ref_Ietm2_Name", "Ref_Ietm2_Count", "Ref_Item2_Icon"}};
    // All six parts are hidden first, so a line that is no longer needed disappears without being
    // tracked.
    for (const auto& line : Parts)
        for (const char* part : line) Show(content, part, false);
    // Group 0 means that none has been chosen yet, and the panel stays empty.
    if (m_GroupId == 0) return;
    GachaBuyRules::Holdings held;
    held.item1 = SaveData::GetItemCount(m_ItemId);
    held.item2 = m_Item2Id != 0 ? SaveData::GetItemCount(m_Item2Id) : 0;
    held.freeGems = SaveData::GetFreeGemValue();
    held.paidGems = SaveData::GetBuyingGemValue();
    held.allGems = SaveData::GetAllGemValue();
    const auto lines = GachaBuyRules::RequirementLines(GachaCatalogue::Held().GachasOfGroup(m_GroupId), m_IsItem,
                                                       m_ItemId, m_Item2Id, held);
    // The panel has two rows, so any further lines are dropped and Parts is not read past its end.
    for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
        const auto& line = lines[i];
        // A name item of 0 leaves out only the name; the count and the icon are still shown.
        if (line.nameItem != 0) {
            Show(content, Parts[i][0], true);
            if (auto* name = FindNodeComponent<engine::Text>(*content, Parts[i][0]))
                name->SetText(ItemName(line.nameItem) + line.nameSuffix);
        }
        Show(content, Parts[i][1], true);
        if (auto* count = FindNodeComponent<engine::Text>(*content, Parts[i][1])) {
            const std::string text = std::to_string(line.count);
            if (count->GetText() != text) count->SetText(text);
        }
        engine::Object* icon = content->Find(Parts[i][2]);
        if (icon) {
            icon->SetActive(true);
            SetSprite(icon, ItemIcon(line.iconItem));
        }
    }
}
