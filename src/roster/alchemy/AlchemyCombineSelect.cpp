/*
 * Runs the alchemy's equipment selection scene: its mode, its counters and cost, and whether the
 * choice can be confirmed. Start resets the scene to the normal mode and lets it appear once the
 * fade is over; OnAfterAppear then starts the transition that builds the page of pieces. From
 * there Update compares the shared selection, the glint and the held items with what is shown and
 * rewrites what differs. SwitchMode changes the flag that Limit reads, so the next Update measures
 * the selection against the other count.
 */
#include "roster/alchemy/AlchemyCombineSelect.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterGameConstant.h"
#include "content/Rarity.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/alchemy/AlchemyCombineSelectInputListener.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "shell/PageSwap.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/SortingMenuNumber.h"
#include "ui/ThumNodes.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr const char* Placeholder = "<now>";

void SetButton(const engine::Ref<engine::Button>& button, bool interactable) {
    // A reference without a button is passed over, so a node the scene lacks does not stop the
    // rest.
    if (engine::Button* target = button.Get()) target->SetInteractable(interactable);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->GetObject().SetActive(shown);
}

void WriteAll(const std::vector<engine::Ref<engine::Object>>& labels, const std::string& text) {
    for (const auto& label : labels) thumbnail::SetText(label, text);
}

// Names the price constant of a rarity. Any other value, such as the 0 RarityOf gives for an
// unknown piece, has none, and Cost then comes to 0.
const char* CostConstant(int32_t rarity) {
    switch (static_cast<Rarity>(rarity)) {
    case Rarity::R: return "ALCHEMY_COMBINE_EQUIPMENT_COST_R";
    case Rarity::SR: return "ALCHEMY_COMBINE_EQUIPMENT_COST_SR";
    case Rarity::UR: return "ALCHEMY_COMBINE_EQUIPMENT_COST_UR";
    case Rarity::LE: return "ALCHEMY_COMBINE_EQUIPMENT_COST_LE";
    default: return nullptr;
    }
}

}  // namespace

AlchemyCombineSelect* AlchemyCombineSelect::Find() {
    // The main canvas is searched first. The search by scene name serves when there is no canvas
    // or the canvas does not hold the scene.
    const engine::Object* canvas = SceneCanvases::MainCanvas();
    if (canvas)
        if (AlchemyCombineSelect* scene = canvas->GetComponentInChildren<AlchemyCombineSelect>()) return scene;
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* found = runtime ? runtime->Find(SceneName) : nullptr;
    return found ? found->GetComponent<AlchemyCombineSelect>() : nullptr;
}

int32_t AlchemyCombineSelect::Limit() {
    return TemporaryEnhancementData::SelectedCombineItem() ? AuxiliaryLimit : NormalLimit;
}

int32_t AlchemyCombineSelect::RarityOf(const SaveEquipment& piece) {
    // An out_of_range from the master row's lookup becomes 0, which callers treat as no rarity, so
    // one unknown piece does not break the scene.
    try {
        return static_cast<int32_t>(piece.MasterEquipment().rarity());
    } catch (const std::out_of_range&) {
        return 0;
    }
}

int32_t AlchemyCombineSelect::FirstRarity() {
    const auto chosen = TemporaryEnhancementData::GetSelectedMaterialList();
    // The first chosen piece stands for the whole selection, whose price therefore follows its
    // rarity alone.
    return chosen.empty() || !chosen.front() ? 0 : RarityOf(*chosen.front());
}

int32_t AlchemyCombineSelect::Cost() {
    if (TemporaryEnhancementData::SelectedMaterialIdList().empty()) return 0;
    const char* name = CostConstant(FirstRarity());
    if (!name) return 0;
    const auto& constants = MasterData::gameConstant();
    const auto found = constants.find(name);
    // A constant missing from the tables gives a cost of 0, the same as an empty selection.
    return found == constants.end() || !found->second ? 0 : found->second->GetInt();
}

std::optional<InputListenerClass> AlchemyCombineSelect::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCombineSelectInputListener>();
}

void AlchemyCombineSelect::SetUp() {
    ViewBase::SetUp();
    m_NodeGroup = AlchemyCombineSelect_NodeGroup(GetObject());
    // The scene goes on without the node: Page then finds nothing and the page transition ends
    // before it creates a page.
    if (!m_NodeGroup.PagePosition) engine::Log(engine::LogLevel::Warning, "alchemy selection: the scene has no \"Ref_PagePosition\"");
}

void AlchemyCombineSelect::Start() {
    ViewBase::Start();
    thumbnail::SetActive(m_NodeGroup.NoData, false);
    thumbnail::SetActive(m_NodeGroup.GlintShortage, false);
    thumbnail::SetActive(m_NodeGroup.AuxiliaryMaterialShortage, false);
    ShowButton(m_NodeGroup.CombineNormalButton, false);
    // The flag lives in the session's shared data and can still hold the mode of an earlier visit,
    // so it is set to match the buttons shown on entry.
    TemporaryEnhancementData::SelectedCombineItem() = false;
    // The fade can end after the scene is gone, so the callback holds a Ref and tests it.
    const engine::Ref<AlchemyCombineSelect> self = this;
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) {
        scenes->FadeFinish([self] {
            if (self) self->Appear();
        });
    } else {
        Appear();
    }
    // The pattern has to be read before the label is overwritten, since Update fills it anew for
    // each count. A pattern such as "<now>/10" gives "3/10" for three pieces.
    m_SelectCountText = thumbnail::GetText(m_NodeGroup.SelectCountText);
    thumbnail::SetText(m_NodeGroup.SelectCountText, thumbnail::Replace(m_SelectCountText, Placeholder, "0"));
    WriteAll(m_NodeGroup.CostGlintTexts, "0");
}

void AlchemyCombineSelect::OnAfterAppear() {
    ViewBase::OnAfterAppear();
    StartPageTransition();
}

void AlchemyCombineSelect::Update() {
    ViewBase::Update();
    const int32_t count = static_cast<int32_t>(TemporaryEnhancementData::SelectedMaterialIdList().size());
    // The last value shown is kept beside each label, so its text is written only when the value
    // changes.
    if (count != m_SelectCount) {
        m_SelectCount = count;
        thumbnail::SetText(m_NodeGroup.SelectCountText, thumbnail::Replace(m_SelectCountText, Placeholder, std::to_string(count)));
    }
    const int32_t glint = SaveData::GetGlint();
    if (glint != m_haveGlint) {
        m_haveGlint = glint;
        WriteAll(m_NodeGroup.PossesGlintTexts, std::to_string(glint));
    }
    const int32_t cost = Cost();
    if (cost != m_CostGlint) {
        m_CostGlint = cost;
        WriteAll(m_NodeGroup.CostGlintTexts, std::to_string(cost));
    }
    // Listed in the order of AuxiliaryItemIds and AuxiliaryCountTexts, as one index runs through
    // all three. A further auxiliary item needs an entry in each.
    int32_t* const shown[] = {&m_auxiliary_R, &m_auxiliary_SR, &m_auxiliary_UR, &m_auxiliary_LE};
    for (std::size_t at = 0; at < AuxiliaryItemIds.size(); ++at) {
        std::shared_ptr<SaveItem> held;
        for (const auto& item : SaveData::ItemList())
            if (item && item->ItemId == AuxiliaryItemIds[at]) {
                held = item;
                break;
            }
        if (!held) {
            thumbnail::SetText(m_NodeGroup.AuxiliaryCountTexts[at], "0");
        } else if (held->Number != *shown[at]) {
            *shown[at] = held->Number;
            thumbnail::SetText(m_NodeGroup.AuxiliaryCountTexts[at], std::to_string(held->Number));
        }
    }
    const int32_t clear = count > 0 ? 1 : 0;
    if (clear != m_ClearInteractable) {
        m_ClearInteractable = clear;
        SetButton(m_NodeGroup.ClearButton, clear == 1);
    }
    // Glint is settled before the count. A cost of 500 with 300 held keeps the confirm button off
    // even for a full selection; with exactly 500 held the button needs the count to equal
    // Limit(), neither fewer nor more.
    if (cost > glint) {
        thumbnail::SetActive(m_NodeGroup.GlintShortage, true);
        SetButton(m_NodeGroup.ConfirmButton, false);
    } else {
        thumbnail::SetActive(m_NodeGroup.GlintShortage, false);
        SetButton(m_NodeGroup.ConfirmButton, count == Limit());
    }
}

AlchemyCombineSelectPage* AlchemyCombineSelect::Page() const {
    const engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) return nullptr;
    // Only direct children are looked at, and the first page found is taken.
    for (engine::Object* child : position->Children())
        if (AlchemyCombineSelectPage* page = child->GetComponent<AlchemyCombineSelectPage>()) return page;
    return nullptr;
}

void AlchemyCombineSelect::StartPageTransition() { StartEnumerator(PageTransitionEnumerator()); }

void AlchemyCombineSelect::SwitchMode(bool auxiliary) {
    TemporaryEnhancementData::SelectedCombineItem() = auxiliary;
    thumbnail::SetActive(m_NodeGroup.DescriptionNormal, !auxiliary);
    ShowButton(m_NodeGroup.CombineAuxiliaryButton, !auxiliary);
    thumbnail::SetActive(m_NodeGroup.FooterNormal, !auxiliary);
    thumbnail::SetActive(m_NodeGroup.DescriptionAuxiliary, auxiliary);
    ShowButton(m_NodeGroup.CombineNormalButton, auxiliary);
    thumbnail::SetActive(m_NodeGroup.FooterAuxiliary, auxiliary);
    // The selection is emptied after the flag is set, because pieces chosen under one mode's limit
    // need not fit the other's.
    AlchemyCombineSelectInputListener::SelectClear();
}

engine::Routine AlchemyCombineSelect::PageTransitionEnumerator() {
    // An active filter swaps the plain sort button for the one marking it, so just one of the two
    // is shown.
    const bool filtered = SaveSortingOrder::Instance().isEquipmentExclusion(SortingMenuNumber::AlchemyMaterial);
    ShowButton(m_NodeGroup.SortButton, !filtered);
    ShowButton(m_NodeGroup.SortButtonNow, filtered);

    // The old page has to leave the position before the new one is created, or Page could go on
    // finding the old one.
    co_await DisappearAndDetach(Page());

    // Fetched only after the wait, as the node can disappear while the old page does; the routine
    // then ends without a new page.
    engine::Object* position = m_NodeGroup.PagePosition.Get();
    if (!position) co_return;
    AlchemyCombineSelectPage* page = AlchemyCombineSelectPage::Create(*position);
    co_await AppearAndWait(page);
}
