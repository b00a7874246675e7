/*
 * Marks which board column a member's attacks reach. Open creates the view and gives it the
 * member; Start shows the mark for the range and moves the icon below the range's bottom panel,
 * and LateUpdate keeps flagging the covered panels. The member is held weakly, and without it or
 * its master data the range is 0.
 */
#include "battle/hud/AttackRangeIcon.h"

#include "battle/party/PanelGroup.h"
#include "content/MasterChara.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"

AttackRangeIcon* AttackRangeIcon::Open(const std::shared_ptr<TemporaryBattleCharacter>& member) {
    auto* icon = CreateView<AttackRangeIcon>(BundlePath, TemplatePath);
    if (!icon) return nullptr;
    icon->CharacterData = member;
    icon->Appear();
    icon->GetObject().SetName(ObjectName);
    return icon;
}

int32_t AttackRangeIcon::MarkerPanel(AttackRange range) {
    switch (range) {
    case AttackRange::Short: return 9;
    case AttackRange::Mid:
    case AttackRange::All: return 8;
    case AttackRange::Long: return 7;
    }
    return 0;
}

std::vector<int32_t> AttackRangeIcon::RangePanels(AttackRange range) {
    if (range == AttackRange::All) return {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int32_t bottom = MarkerPanel(range);
    if (bottom == 0) return {};
    // Panels are numbered in rows of three, so steps of 3 climb a column: Short has bottom panel 9
    // and gives 3, 6, 9. All shares panel 8 with Mid and therefore has to be answered before this.
    return {bottom - 6, bottom - 3, bottom};
}

AttackRange AttackRangeIcon::Range() const {
    const auto member = CharacterData.lock();
    const auto chara = member ? member->MasterChara() : nullptr;
    return chara ? chara->attack_range() : AttackRange{0};
}

void AttackRangeIcon::Start() {
    engine::Object& self = GetObject();
    for (const char* name : MarkNames)
        if (engine::Object* mark = self.Find(name)) mark->SetActive(false);
    const AttackRange range = Range();
    const int32_t panelNumber = MarkerPanel(range);
    if (panelNumber == 0) return;
    // The range's value less one indexes MarkNames, so the two must keep the same order. The
    // return above keeps a range of 0 from indexing at -1.
    if (engine::Object* mark = self.Find(MarkNames[static_cast<int32_t>(range) - 1])) mark->SetActive(true);
    const PanelGroup* group = PanelGroup::Instance();
    const engine::Object* panel = group ? group->getPanel(panelNumber) : nullptr;
    if (!panel) return;
    const engine::Object* canvas = GetRuntime().Find("SystemCanvas");
    const float scale = canvas ? canvas->LossyScale().y : 1;
    engine::Vector3 at = panel->Position();
    // Drop is in canvas units and the position in world units: at a canvas scale of 0.5 the icon
    // sits 20 lower.
    at.y -= Drop * scale;
    self.SetPosition(at);
}

void AttackRangeIcon::LateUpdate() {
    const PanelGroup* group = PanelGroup::Instance();
    if (!group) return;
    for (int32_t panel : RangePanels(Range())) group->SetPanelPauseRangeEffect(panel, true);
}
