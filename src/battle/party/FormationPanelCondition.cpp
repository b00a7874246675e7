#include "battle/party/FormationPanelCondition.h"

namespace {

std::set<FormationPanelCondition::ConditionType>* PanelConditions(int32_t panelNo) {
    FormationPanelCondition* instance = FormationPanelCondition::Instance();
    if (!instance || panelNo < 1 || panelNo > FormationPanelCondition::PanelCount) return nullptr;
    return &instance->Values[static_cast<std::size_t>(panelNo - 1)];
}

}  // namespace

void FormationPanelCondition::SetConditionByPanelNo(int32_t panelNo, ConditionType type) {
    if (auto* conditions = PanelConditions(panelNo)) conditions->insert(type);
}

void FormationPanelCondition::DeleteConditionByPanelNo(int32_t panelNo, ConditionType type) {
    if (auto* conditions = PanelConditions(panelNo)) conditions->erase(type);
}
