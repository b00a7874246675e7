/*
 * Moves the possession scene from one category page to the next and keeps the state those pages
 * share. SwitchCategory and SwitchItemListTab raise a shared flag and start one coroutine, which
 * sends the old page away, flips the tab nodes, builds the new page and waits until it has
 * appeared; the flag falls when the coroutine ends. The stat form is stored per category under its
 * own key, read before a form page is built and written after each step of SwitchForm. Much of the
 * state hangs on m_PossessionCategory, so the point in the coroutine where it changes decides
 * which page, key and count text the later calls reach.
 */
#include "roster/possession/Possession.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "roster/possession/PossessionItemPage.h"
#include "roster/possession/PossessionRecordPage.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "roster/possession/Possession_InputListener.h"
#include "shell/PageSwap.h"
#include "shell/scenes/SceneManager.h"
#include "state/PlayerCaches.h"
#include "state/SaveEquipment.h"
#include "state/SaveUser.h"
#include "state/session/TemporaryPossessionData.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingMenuNumber.h"
#include "ui/Thum205x115Extend.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Category = PossessionCategory;
using Form = Thum205x115ExtendForm;
using Menu = SortingMenuNumber;

// Full lengths of the lists a sort menu can keep. Narrowed compares against them, so they must
// grow with the values on offer: with a fifth rarity and the count still 4, a complete list of 5
// would read as a filter.
constexpr std::size_t RarityCount = 4;
constexpr std::size_t AttributeCount = 4;
constexpr std::size_t AttackTypeCount = 4;
constexpr std::size_t EquipmentCategoryCount = 10;

/// An absent list keeps every value; a present one narrows unless it holds all of them (compared
/// by length only).
template <typename List>
bool Narrowed(const std::optional<List>& kept, std::size_t all) {
    // With all = 4, an absent list or one of 4 gives false, while 3 values give true; a present
    // but empty list also counts as narrowing, because 0 differs from 4.
    return kept && kept->size() != all;
}

// Reads the saved option afresh for each call, so the answer follows a change of the sort menu.
// One narrowed list out of the three is enough.
bool EquipmentFiltering(Menu menu) {
    const EquipmentSortingOption option = SaveSortingOrder::Instance().ReadEquipmentSortingOption(menu);
    return Narrowed(option.ExclusionRarity, RarityCount) || Narrowed(option.ExclusionAttackTypes, AttackTypeCount) ||
           Narrowed(option.ExclusionEquipmentCategories, EquipmentCategoryCount);
}

bool IsEquipmentCategory(Category category) { return category == Category::Equipment || category == Category::SellEquipment; }

/// The filter of the category's sort menu; items have none.
bool FilterActive(Category category) {
    // The equipment page and the sell page look at different menus, so a filter set for one does
    // not light the sort button of the other.
    const SaveSortingOrder& order = SaveSortingOrder::Instance();
    switch (category) {
    case Category::Character: return order.isCharacterExclusion(Menu::PossessionCharacter);
    case Category::ElementStone: return order.isElementStoneExclusion(Menu::PossessionElementStone);
    case Category::Equipment: return order.isEquipmentExclusion(Menu::PossessionEquipment);
    case Category::SellEquipment: return order.isEquipmentExclusion(Menu::PossessionSellEquipment);
    default: return false;
    }
}

// A key the map lacks gives nullptr instead of adding an entry, so a category without such a node
// is simply passed over by callers that test the result.
template <typename Map, typename Key>
auto NodeOf(const Map& map, Key key) -> decltype(map.begin()->second.Get()) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.Get();
}

}  // namespace

// No list may be empty: DefaultFormOf takes its front or back, and SwitchForm divides by its size.
std::span<const Thum205x115ExtendForm> Possession::FormsOf(PossessionCategory category) {
    switch (category) {
    case Category::Character: return Thum205x115Extend::CharacterForms;
    case Category::ElementStone: return Thum205x115Extend::ElementStoneForms;
    case Category::Equipment: return Thum205x115Extend::EquipmentForms;
    case Category::SellEquipment: return SellEquipmentForms;
    default: return ItemForms;
    }
}

Thum205x115ExtendForm Possession::DefaultFormOf(PossessionCategory category) {
    const auto forms = FormsOf(category);
    // The sell page opens on SalesValue, the last of its seven forms, so its first SwitchForm
    // wraps round to Lv.
    return category == Category::SellEquipment ? forms.back() : forms.front();
}

std::string Possession::KeyOf(PossessionCategory category) {
    // The suffix closes the bracket opened in FormKeyPrefix: equipment gives
    // "thum205x115form(scene:possession_equipment_list)". Forms are already stored under these
    // strings, so changing one makes players fall back to the default form.
    const char* suffix = "possession_item_list)";
    switch (category) {
    case Category::Character: suffix = "possession_character_list)"; break;
    case Category::ElementStone: suffix = "possession_element_stone_list)"; break;
    case Category::Equipment: suffix = "possession_equipment_list)"; break;
    case Category::SellEquipment: suffix = "possession_sell_equipment_list)"; break;
    default: break;
    }
    return std::string(FormKeyPrefix) + suffix;
}

std::optional<InputListenerClass> Possession::InputListenerType() const {
    return InputListenerClass::Of<Possession_InputListener>();
}

void Possession::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = Possession_NodeGroup(GetObject());
    m_SelecteNum = -1;
}

void Possession::Start() {
    ViewBase::Start();
    // The fade may finish after the scene's view is gone, so the callback holds a Ref it can test
    // instead of a bare this.
    const engine::Ref<Possession> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        Appear();
    }
    // Item doubles as "no preset". Any other category is used once and then put back to Item, so
    // the next visit does not land on it again.
    const PossessionCategory preset = TemporaryPossessionData::DeeplinkCategory();
    if (preset == Category::Item) {
        m_ItemListTab = PossessionItemTabType::Item;
        SwitchItemListTab(PossessionItemTabType::Item);
    } else {
        SwitchCategory(preset);
        TemporaryPossessionData::DeeplinkCategory() = Category::Item;
    }
}

void Possession::SwitchCategory(PossessionCategory category) {
    if (IsSwitching()) return;
    *m_Switching = true;
    m_SwitchCategoryEnumerator = StartEnumerator(SwitchCategoryEnumerator(category));
}

void Possession::SwitchItemListTab(PossessionItemTabType tab) {
    if (IsSwitching()) return;
    // Stored before the routine starts, because the routine reads m_ItemListTab when it creates
    // the item page. The tab nodes flip at once, whereas the category nodes wait until the old
    // page has left.
    m_ItemListTab = tab;
    for (const auto& [key, node] : m_NodeGroup.ItemTabActive) thumbnail::SetActive(node, key == tab);
    for (const auto& [key, button] : m_NodeGroup.ItemTabInactive)
        if (engine::Button* target = button.Get()) target->GetObject().SetActive(key != tab);
    *m_Switching = true;
    m_SwitchCategoryEnumerator = StartEnumerator(SwitchCategoryEnumerator(Category::Item));
}

ViewBase* Possession::Page(PossessionCategory category) const {
    // Only direct children are examined, so a view nested deeper inside a page, such as a
    // thumbnail, is not taken for the page itself.
    const engine::Object* position = NodeOf(m_NodeGroup.CategoryPagePosition, category);
    if (!position) return nullptr;
    for (engine::Object* child : position->Children())
        if (ViewBase* page = child->GetComponent<ViewBase>()) return page;
    return nullptr;
}

engine::Routine Possession::SwitchCategoryEnumerator(PossessionCategory category) {
    // Ends the switch however the routine ends, also when it is dropped with the view.
    struct Ending {
        std::shared_ptr<bool> switching;
        ~Ending() { *switching = false; }
    } const ending{m_Switching};
    // Evaluated on each switch, also when the category stays the same; that is how a rebuild after
    // the sort popup exchanges the plain button and the one for an active filter.
    const bool filtered = FilterActive(category);
    if (engine::Button* plain = NodeOf(m_NodeGroup.SortingButton, category)) plain->GetObject().SetActive(!filtered);
    if (engine::Button* now = NodeOf(m_NodeGroup.SortingButtonNow, category)) now->GetObject().SetActive(filtered);

    // Must come before m_PossessionCategory changes: afterwards Page would search under the new
    // position and the old page would stay in the scene.
    co_await DisappearAndDetach(Page(m_PossessionCategory));

    // A rebuild of the same category keeps the selected id; only a real change of category clears
    // it.
    if (category != m_PossessionCategory) m_SelecteNum = -1;
    m_PossessionCategory = category;
    for (const auto& [key, node] : m_NodeGroup.OnButtonCategory) thumbnail::SetActive(node, key == category);
    for (const auto& [key, node] : m_NodeGroup.CategoryView) thumbnail::SetActive(node, key == category);
    for (const auto& [key, button] : m_NodeGroup.OffButtonCategory)
        if (engine::Button* target = button.Get()) target->GetObject().SetActive(key != category);

    engine::Object* position = NodeOf(m_NodeGroup.CategoryPagePosition, category);
    ViewBase* page = nullptr;
    if (category == Category::Item) {
        m_Thum205x115ExtendForm = Form::PossessionCount;
        page = PossessionItemPage::Create(m_ItemListTab, position);
    } else {
        // Read after m_PossessionCategory is set, since both the key and the default come from it,
        // and before Create, which hands the form to the page.
        m_Thum205x115ExtendForm = ReadThum205x115ExtendForm();
        switch (category) {
        case Category::Character: page = PossessionCharacterPage::Create(*this, m_Thum205x115ExtendForm, position); break;
        case Category::ElementStone: page = PossessionElementStonePage::Create(*this, m_Thum205x115ExtendForm, position); break;
        case Category::Equipment: page = PossessionEquipmentPage::Create(*this, m_Thum205x115ExtendForm, position); break;
        // Item was handled above, so the sell page is the one category left for the default.
        default: page = PossessionSellEquipmentPage::Create(*this, m_Thum205x115ExtendForm, position); break;
        }
    }
    if (IsEquipmentCategory(category)) UpdateEquipmentCount();

    if (page) {
        // If the page is destroyed before it has appeared, this Ref turns empty and ends the wait;
        // otherwise the switch would never finish and further tab presses would be dropped.
        const engine::Ref<ViewBase> arriving = page;
        // Shared with the callback, which may outlive this coroutine. It is registered before
        // Appear so that a page that appears immediately is noticed too.
        auto shown = std::make_shared<bool>(false);
        page->AddAfterAppearAction([shown](ViewBase&) { *shown = true; });
        page->Appear();
        while (!*shown && arriving) co_await engine::NextFrame{};
    }
}

Thum205x115ExtendForm Possession::ReadThum205x115ExtendForm() const {
    // A stored number outside the list is kept; the next switch then moves to the list's first form.
    return static_cast<Form>(PlayerCaches::GetInt(GetPlayerCachesKey(), static_cast<int32_t>(DefaultFormOf(m_PossessionCategory))));
}

// A failed save is only logged; the form chosen stays in effect on the current page.
void Possession::WriteThum205x115ExtendForm() const {
    PlayerCaches::SetInt(GetPlayerCachesKey(), static_cast<int32_t>(m_Thum205x115ExtendForm));
    if (!PlayerCaches::Save()) engine::Log(engine::LogLevel::Warning, "possession: the stat form was not saved");
}

void Possession::SwitchForm() {
    const auto forms = FormsOf(m_PossessionCategory);
    const auto current = std::find(forms.begin(), forms.end(), m_Thum205x115ExtendForm);
    // A form outside the list gets index -1, and (-1 + 1) % 7 = 0 picks the first. From the last
    // of seven, (6 + 1) % 7 = 0 wraps to the first as well.
    const auto index = current == forms.end() ? -1 : current - forms.begin();
    m_Thum205x115ExtendForm = forms[static_cast<std::size_t>((index + 1) % static_cast<std::ptrdiff_t>(forms.size()))];
    if (const engine::Object* position = NodeOf(m_NodeGroup.CategoryPagePosition, m_PossessionCategory)) {
        // Existing thumbnails are changed in place, without rebuilding the page; those built later
        // take the new form from m_Thum205x115ExtendForm through CurrentForm.
        for (Thum205x115Extend* thum : position->GetComponentsInChildren<Thum205x115Extend>(true)) {
            if (IsEquipmentCategory(m_PossessionCategory)) thum->SwitchFormForEquip(m_Thum205x115ExtendForm);
            else thum->SwitchForm(m_Thum205x115ExtendForm);
        }
    }
    WriteThum205x115ExtendForm();
}

bool Possession::IsElementSotneFiltering() {
    const ElementStoneSortingOption option =
        SaveSortingOrder::Instance().ReadElementStoneSortingOption(Menu::PossessionElementStone);
    return Narrowed(option.ExclusionRarity, RarityCount) || Narrowed(option.ExclusionAttributes, AttributeCount);
}

bool Possession::IsEquipmentFiltering() { return EquipmentFiltering(Menu::PossessionEquipment); }

bool Possession::IsSellEquipmentFiltering() { return EquipmentFiltering(Menu::PossessionSellEquipment); }

void Possession::UpdateEquipmentCount() {
    const auto found = m_NodeGroup.EquipmentPossessionCountText.find(m_PossessionCategory);
    // A category without a count text, such as items, leaves here, so callers need not check
    // first.
    if (found == m_NodeGroup.EquipmentPossessionCountText.end()) return;
    // Without a loaded user the storage size reads 0. With 37 pieces and room for 200 the text is
    // "37/200", whatever filter is active.
    const int32_t storage = SaveData::User() ? SaveData::User()->Inventory : 0;
    thumbnail::SetText(found->second, std::to_string(SaveData::EquipmentList().size()) + "/" + std::to_string(storage));
}
