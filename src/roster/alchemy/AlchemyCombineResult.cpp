/*
 * Presents the piece a combine or a transform produced and, on closing, clears away what was
 * opened around it. Create places the view and hands it its own copy of the piece, which Fill, run
 * from Start, writes into the template's named nodes together with the master row's values. Close
 * and the failure path of Create do the same clean-up: confirmations disappear, the selection grid
 * is rebuilt and the base view is destroyed. The player is therefore brought back to a fresh
 * selection whether or not the result could be shown.
 */
#include "roster/alchemy/AlchemyCombineResult.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/alchemy/AlchemyStage.h"
#include "shell/PopupBase.h"
#include "ui/ThumNodes.h"
#include "ui/Thum320x500.h"

#include <memory>
#include <string>

namespace {

// Indexed by category id minus 1: id 1 takes the weapon label and id 10 the last one. The order
// must follow the ids.
constexpr const char* CategoryLabels[] = {
    "icon_category_label_weapon", "icon_category_label_body",  "icon_category_label_head",
    "icon_category_label_foot",   "icon_category_label_hand",  "icon_category_label_finger",
    "icon_category_label_wrist",  "icon_category_label_neck",  "icon_category_label_ear",
    "icon_category_label_other",
};
// The order follows attack types 1 to 4, so type 3 takes the magic label.
constexpr const char* TypeLabels[] = {
    "icon_type_label_attack", "icon_type_label_defense", "icon_type_label_magic", "icon_type_label_balance"};

void SetNodeText(engine::Object* node, const std::string& text) { thumbnail::SetText(engine::Ref<engine::Object>(node), text); }

void ShowLabel(engine::Object& root, const char* name) {
    // The label lookups give an empty name for a value out of range; no node is searched for then.
    if (!*name) return;
    if (engine::Object* label = root.FindDescendant(name)) label->SetActive(true);
}

void ResetSelectionGrid() {
    if (AlchemyCombineSelectPage* page = AlchemyCombineSelectPage::Find()) page->ResetThum();
}

}  // namespace

AlchemyCombineResult* AlchemyCombineResult::Create(SaveEquipment eq, engine::Object* base) {
    auto* view = CreateView<AlchemyCombineResult>(BundlePath, TemplatePath);
    // A view that loads but cannot be placed is destroyed and then treated like one that did not
    // load, so both failures go through the clean-up below.
    if (view && !alchemy_stage::PlaceUnderPopupRoot(*view, "alchemy result")) {
        view->GetRuntime().Destroy(view->GetObject());
        view = nullptr;
    }
    if (!view) {
        // What the close would have done, so that nothing is left over the selection.
        engine::Log(engine::LogLevel::Error, "alchemy result: not shown; the selection is rebuilt without it");
        CloseConfirmations();
        ResetSelectionGrid();
        if (base) base->GetRuntime().Destroy(*base);
        return nullptr;
    }
    // The piece has to be in place before Start runs, since Fill reads it from there.
    view->m_Equipment = std::move(eq);
    view->m_base = base;
    view->Appear();
    return view;
}

const char* AlchemyCombineResult::CategoryLabelName(int categoryId) {
    return categoryId >= 1 && categoryId <= 10 ? CategoryLabels[categoryId - 1] : "";
}

const char* AlchemyCombineResult::TypeLabelName(int attackType) {
    return attackType >= 1 && attackType <= 4 ? TypeLabels[attackType - 1] : "";
}

float AlchemyCombineResult::GaugeFill(const SaveEquipment& equipment) {
    // The maximum level is asked for first, as there is no next level to measure the experience
    // against.
    return equipment.IsMaxLv() ? 1.0f : equipment.GetExpRateToNextLv();
}

void AlchemyCombineResult::SetValue(engine::Object* node, int value, int rise) {
    if (!node) return;
    SetNodeText(node->Find("value"), std::to_string(value));
    SetNodeText(node->Find("rise/rise_value"), std::to_string(rise));
}

void AlchemyCombineResult::Start() { Fill(); }

void AlchemyCombineResult::Fill() {
    engine::Object& root = GetObject();
    const auto& rows = MasterData::equipmentList();
    const auto found = rows.find(m_Equipment.equipment_id);
    // Without a master row the nodes keep the template's contents, but the grid is still rebuilt
    // as at the end of a full run.
    if (found == rows.end() || !found->second) {
        engine::Log(engine::LogLevel::Warning, "alchemy result: no equipment row " +
                                                   std::to_string(m_Equipment.equipment_id) + " for piece " +
                                                   std::to_string(m_Equipment.id));
        ResetSelectionGrid();
        return;
    }
    const MasterEquipment& master = *found->second;
    if (engine::Object* status = root.FindDescendant("StatusWindow")) {
        // The rise is the present value less the uncombined one: hp 120 against 100 uncombined
        // shows 120 with a rise of 20.
        SetValue(status->Find("Hp"), m_Equipment.hp, m_Equipment.hp - m_Equipment.GetNotCombineHp());
        SetValue(status->Find("Attack"), m_Equipment.attack, m_Equipment.attack - m_Equipment.GetNotCombineAttack());
        SetValue(status->Find("Defense"), m_Equipment.defense, m_Equipment.defense - m_Equipment.GetNotCombineDefense());
    }
    if (engine::Object* holder = root.FindDescendant("EquipmentThumbnail"))
        if (Thum320x500* card = Thum320x500::Create(std::make_shared<SaveEquipment>(m_Equipment)))
            card->GetObject().SetParent(holder, false);
    // ShowLabel only switches a label on. Nothing here switches the others off, so the template
    // has to start with them hidden.
    ShowLabel(root, CategoryLabelName(static_cast<int>(master.category_id())));
    ShowLabel(root, TypeLabelName(static_cast<int>(master.attack_type())));
    SetNodeText(root.FindDescendant("PassivLevelText"), std::to_string(m_Equipment.skill_level));
    const MasterEquipmentSkillPassive* skill = master.MasterEquipmentSkillPassives();
    SetNodeText(root.FindDescendant("PassivDescriptionText"), skill ? skill->description() : std::string());
    if (engine::Object* gauge = root.FindDescendant("Gauge"))
        if (auto* image = gauge->GetComponent<engine::Image>()) image->SetFillAmount(GaugeFill(m_Equipment));
    SetNodeText(root.FindDescendant("ExpText"), std::to_string(m_Equipment.experience));
    // Level 12 of a possible 50 reads "12/50".
    SetNodeText(root.FindDescendant("LevelText"),
                std::to_string(m_Equipment.level) + "/" + std::to_string(master.max_level()));
    if (engine::Object* title = root.FindDescendant("CombineGetItemText")) {
        const engine::Ref<engine::Object> node = title;
        // The title's own text serves as the pattern. Once filled it no longer holds the
        // placeholder, so a second run would leave the first name standing.
        SetNodeText(title, thumbnail::Replace(thumbnail::GetText(node), "<equipment_name>", master.name() + "＋"));
    }
    ResetSelectionGrid();
}

void AlchemyCombineResult::Close() {
    // A second tap or a back key during the disappear sequence must not run the clean-up again.
    if (IsRunningDisappearEnumeartor()) return;
    CloseConfirmations();
    ResetSelectionGrid();
    Disappear();
    // The base is destroyed only if the reference still leads to it, and the reference is then
    // dropped so that Base() gives nullptr.
    if (engine::Object* base = m_base.Get()) GetRuntime().Destroy(*base);
    m_base = nullptr;
}

std::optional<InputListenerClass> AlchemyCombineResult::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCombineResultInputListener>();
}

void AlchemyCombineResultInputListener::SetUp() {
    // The handlers hold a Ref and test it at each call, because the view can be gone by the time
    // the input arrives.
    const engine::Ref<AlchemyCombineResult> result = GetComponent<AlchemyCombineResult>();
    if (!result) return;
    if (engine::Object* node = result->GetObject().FindDescendant("ConfirmButton"))
        if (auto* button = node->GetComponent<engine::Button>())
            AddClickListener(*button, [result] {
                if (!result) return;
                alchemy_stage::PlaySe(AlchemyCombineResult::CloseSe);
                result->Close();
            });
    AddAndroidBackButtonListener([result] {
        if (result) result->Close();
    });
}

void AlchemyCombineResult::CloseConfirmations() {
    // Both kinds are tried, since the result does not record which one led to it. A combine
    // confirmation destroys itself on success, while a transform confirmation waits under the
    // effect for this call.
    if (auto* confirm = AlchemyCombineSameEquipmentsConfirm::Find()) confirm->Disappear();
    if (auto* confirm = AlchemyCombineEquipmentAndItemConfirm::Find()) confirm->Disappear();
}
