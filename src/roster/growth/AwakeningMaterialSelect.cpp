#include "roster/growth/AwakeningMaterialSelect.h"

#include "roster/growth/AfterAwakeningCharacter.h"
#include "roster/growth/AfterAwakeningElementStone.h"
#include "roster/growth/AwakeningMaterialSelectInputListener.h"
#include "ui/Thum205x115Extend.h"

AwakeningMaterialSelect* AwakeningMaterialSelect::Create(const SaveCharacter& /*character*/) { return nullptr; }
AwakeningMaterialSelect* AwakeningMaterialSelect::Create(const SaveElementStone& /*stone*/) { return nullptr; }
AwakeningMaterialSelect* AwakeningMaterialSelect::Create() { return nullptr; }
AwakeningMaterialSelect* AwakeningMaterialSelect::Find() { return nullptr; }
std::vector<Thum205x115Extend*> AwakeningMaterialSelect::GetThums() const { return {}; }
void AwakeningMaterialSelect::OnClickThum(Thum205x115Extend& /*thum*/) {}
void AwakeningMaterialSelect::OnCostGlint() {}
void AwakeningMaterialSelect::UpdateSelectNumbers() {}
void AwakeningMaterialSelect::UpdateGlint() {}
void AwakeningMaterialSelect::ClearCostGlint() {}
void AwakeningMaterialSelect::EnableConfirmButton(bool /*enable*/) {}
void AwakeningMaterialSelect::Close() {}
void AwakeningMaterialSelect::OpenConfirm() {}
AfterAwakeningCharacter* AwakeningMaterialSelect::AfterAwakeningCharacterInstance() const { return nullptr; }
AfterAwakeningElementStone* AwakeningMaterialSelect::AfterAwakeningElementStoneInstance() const { return nullptr; }
std::optional<InputListenerClass> AwakeningMaterialSelect::InputListenerType() const {
    return InputListenerClass::Of<AwakeningMaterialSelectInputListener>();
}
void AwakeningMaterialSelect::SetUp() { PopupBase::SetUp(); }
void AwakeningMaterialSelect::Start() {}
tsl::ordered_map<int32_t, int32_t> AwakeningMaterialSelect::Requirement() const { return {}; }
int32_t AwakeningMaterialSelect::Cost() const { return 0; }
void AwakeningMaterialSelect::DimShortItems() {}
void AwakeningMaterialSelect::LayThums(const tsl::ordered_map<int32_t, int32_t>& /*requirement*/, bool /*fromHeldItems*/) {}
void AwakeningMaterialSelect::PutBasePicture(engine::Object* /*picture*/) {}
