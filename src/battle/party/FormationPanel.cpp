/*
 * Keeps a static table of the live panels by number and answers lookups by key, number, row,
 * column or a text of panel names from it. Each panel holds its look as a set of flags, and the
 * sprite follows from the strongest flag set. Attackers enter themselves in dangerList; Update
 * turns that list into the Warning flag every frame.
 */
#include "battle/party/FormationPanel.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionStatus.h"
#include "engine/Collider2D.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <regex>
#include <string>

namespace {

constexpr int32_t FlagsOf(FormationPanel::Appearance flags) { return static_cast<int32_t>(flags); }

bool HasFlag(int32_t value, FormationPanel::Appearance flag) { return (value & FlagsOf(flag)) != 0; }

// The cache belongs to the caller and is filled on the first success. A child that is not found
// leaves it empty, so the next call searches again.
engine::Collider2D* ChildCollider(engine::Object& panel, const char* name, engine::Ref<engine::Collider2D>& cache) {
    if (!cache) {
        engine::Object* child = panel.Find(name);
        cache = child ? child->GetComponent<engine::Collider2D>() : nullptr;
    }
    return cache.Get();
}

// Drops null, which a lookup returns for an unregistered panel, and keeps the order of first
// mention.
void AddOnce(std::vector<FormationPanel*>& panels, FormationPanel* panel) {
    if (panel && std::find(panels.begin(), panels.end(), panel) == panels.end()) panels.push_back(panel);
}

}  // namespace

// Created on first use, so it exists whenever the first panel registers. The slot is the number
// less one: panel 5 sits at index 4.
std::array<engine::Ref<FormationPanel>, formation_panel::PanelCount>& FormationPanel::instances() {
    static std::array<engine::Ref<FormationPanel>, formation_panel::PanelCount> registered;
    return registered;
}

// The slot comes from assignedKey, so the key must be set before this runs. A second panel with
// the same number takes over the slot.
void FormationPanel::SetUp() {
    int32_t number = PanelNumber();
    if (formation_panel::IsPanelNumber(number)) instances()[static_cast<std::size_t>(number - 1)] = this;
}

void FormationPanel::OnDestroy() {
    int32_t number = PanelNumber();
    if (!formation_panel::IsPanelNumber(number)) return;
    auto& slot = instances()[static_cast<std::size_t>(number - 1)];
    // A newer panel with the same number may already hold the slot; clearing it unchecked would
    // make that one impossible to find.
    if (slot == this) slot = nullptr;
}

engine::Collider2D* FormationPanel::TouchCollider() { return ChildCollider(GetObject(), "TouchCollision", touchColliderCache); }

engine::Collider2D* FormationPanel::TraceCollider() { return ChildCollider(GetObject(), "TraceCollision", traceColliderCache); }

engine::Image* FormationPanel::image() {
    if (!imageCache) imageCache = GetObject().GetComponent<engine::Image>();
    return imageCache.Get();
}

void FormationPanel::ChangeAppearance(int32_t value) {
    // UpdateWarningBlink gets here every frame, mostly without a change, and this keeps it from
    // setting the sprite each time.
    if (value == appearance) return;
    appearance = value;
    UpdateAppearance();
}

// Flags add up and go one by one: Tracing 1 with Warning 4 makes 5, and resetting Warning leaves
// 1, which brings the tracing sprite back. Normal is 0 and changes nothing in either method.
void FormationPanel::SetAppearance(Appearance flags) { ChangeAppearance(appearance | FlagsOf(flags)); }

void FormationPanel::ResetAppearance(Appearance flags) { ChangeAppearance(appearance & ~FlagsOf(flags)); }

void FormationPanel::UpdateAppearance() {
    engine::Image* shown = image();
    if (!shown) return;
    if (HasFlag(appearance, Appearance::Warning)) shown->SetSprite(warningSprite);
    else if (HasFlag(appearance, Appearance::Tracing)) shown->SetSprite(tracingSprite);
    else if (HasFlag(appearance, Appearance::ReturnDestination)) shown->SetSprite(returnDestinationSprite);
    else shown->SetSprite(normalSprite);
}

void FormationPanel::UpdateWarningBlink() {
    // An attacker may be destroyed without having called RemoveDanger; its entry would otherwise
    // keep the warning on for good.
    std::erase_if(dangerList, [](const engine::Ref<engine::Object>& attacker) { return attacker.Destroyed(); });
    if (dangerList.empty()) ResetAppearance(Appearance::Warning);
    else SetAppearance(Appearance::Warning);
}

// Listed once however often it is announced, so a single RemoveDanger is enough. The warning
// itself appears with the next UpdateWarningBlink.
void FormationPanel::AddDanger(engine::Object& attacker) {
    if (std::find(dangerList.begin(), dangerList.end(), &attacker) == dangerList.end()) dangerList.emplace_back(attacker);
}

void FormationPanel::RemoveDanger(engine::Object& attacker) {
    std::erase_if(dangerList, [&](const engine::Ref<engine::Object>& listed) { return listed == &attacker; });
    if (dangerList.empty()) ResetAppearance(Appearance::Warning);
}

engine::Object* FormationPanel::GetPcGameObject() const {
    auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    if (!party) return nullptr;
    for (engine::Object* member : party->GetAliveMainList()) {
        auto* status = member->GetComponent<PcActionStatus>();
        // Goes by the member's current panel, not by where its last move ended.
        if (status && status->NowPanel() == &GetObject()) return member;
    }
    return nullptr;
}

FormationPanel* FormationPanel::GetFromPanelKey(FormationPanelKey key) {
    for (const auto& panel : instances()) {
        if (panel && panel->assignedKey == key) return panel.Get();
    }
    return nullptr;
}

// Searches by comparing instead of indexing, so any number is allowed; one that no live panel has
// gives null.
FormationPanel* FormationPanel::GetFromPanelNumber(int32_t number) {
    for (const auto& panel : instances()) {
        if (panel && panel->PanelNumber() == number) return panel.Get();
    }
    return nullptr;
}

std::vector<FormationPanel*> FormationPanel::GetFromRow(int32_t row) {
    std::vector<FormationPanel*> panels;
    for (const auto& panel : instances()) {
        if (panel && panel->row == row) panels.push_back(panel.Get());
    }
    return panels;
}

std::vector<FormationPanel*> FormationPanel::GetFromColumn(int32_t column) {
    std::vector<FormationPanel*> panels;
    for (const auto& panel : instances()) {
        if (panel && panel->column == column) panels.push_back(panel.Get());
    }
    return panels;
}

std::vector<FormationPanel*> FormationPanel::Parse(std::string_view text) { return Parse(nullptr, text); }

std::vector<FormationPanel*> FormationPanel::Parse(const FormationPanel& origin, std::string_view text) {
    return Parse(&origin, text);
}

// Works in two passes: single numbers first, then the relative items if there is an origin. All
// numbered panels thus come before the relative ones, whatever their order in the text.
std::vector<FormationPanel*> FormationPanel::Parse(const FormationPanel* origin, std::string_view text) {
    std::vector<FormationPanel*> panels;
    // The last piece has no underscore after it, so its end is the text size and start then steps
    // past it, which ends the loop. Empty text gives one empty piece and no panel.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('_', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        // Relative items are split here too, but "(1_0)" falls into "(1" and "0)", two characters
        // each, and is passed over.
        if (piece.size() == 1 && piece[0] >= '1' && piece[0] <= '9') AddOnce(panels, GetFromPanelNumber(piece[0] - '0'));
        start = end + 1;
    }
    if (!origin) return panels;
    // Each offset is one digit with an optional minus. The pattern is static, so it is built only
    // once.
    static const std::regex relative("[(]([-]?[0-9])_([-]?[0-9])[)]");
    // The matches point into this string, so it has to live as long as the loop.
    const std::string whole(text);
    for (auto match = std::sregex_iterator(whole.begin(), whole.end(), relative); match != std::sregex_iterator(); ++match) {
        // From column 2, row 1 the item "(-1_1)" leads to column 1, row 2. The sum is a signed
        // 32-bit value, so stepping off the board gives a number such as -1 that no panel has, and
        // the item is dropped.
        int32_t column = origin->column + std::stoi((*match)[1].str());
        int32_t row = origin->row + std::stoi((*match)[2].str());
        for (const auto& panel : instances()) {
            if (panel && panel->column == column && panel->row == row) {
                AddOnce(panels, panel.Get());
                break;
            }
        }
    }
    return panels;
}

void FormationPanel::ReadFields(const engine::FieldReader& fields) {
    fields.ReadAsset("normalSprite", normalSprite);
    fields.ReadAsset("tracingSprite", tracingSprite);
    fields.ReadAsset("returnDestinationSprite", returnDestinationSprite);
    fields.ReadAsset("warningSprite", warningSprite);
    // One variable serves all three reads; each member is assigned only when its read succeeds and
    // otherwise keeps its value.
    int32_t value = 0;
    if (fields.Read("assignedKey", value)) assignedKey = static_cast<FormationPanelKey>(value);
    if (fields.Read("column", value)) column = static_cast<uint8_t>(value);
    if (fields.Read("row", value)) row = static_cast<uint8_t>(value);
}

// The names must match those in ReadFields. The look and the danger list belong to the running
// battle and are not written.
void FormationPanel::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("normalSprite", std::shared_ptr<engine::Asset>(normalSprite));
    fields.Write("tracingSprite", std::shared_ptr<engine::Asset>(tracingSprite));
    fields.Write("returnDestinationSprite", std::shared_ptr<engine::Asset>(returnDestinationSprite));
    fields.Write("warningSprite", std::shared_ptr<engine::Asset>(warningSprite));
    fields.Write("assignedKey", static_cast<int32_t>(assignedKey));
    fields.Write("column", static_cast<int32_t>(column));
    fields.Write("row", static_cast<int32_t>(row));
}
