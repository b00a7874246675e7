#include "roster/growth/EnhancementMaterialSelectPage.h"

#include "engine/Object.h"
#include "ui/Thum205x115Extend.h"

EnhancementMaterialSelectPage* EnhancementMaterialSelectPage::Create(Thum205x115ExtendForm /*form*/, engine::Object& /*parent*/) {
    return nullptr;
}

void EnhancementMaterialSelectPage::Refresh() {}
void EnhancementMaterialSelectPage::SelectExec(Thum205x115Extend& /*thum*/) {}
void EnhancementMaterialSelectPage::UpdateSelectNumbers() {}
void EnhancementMaterialSelectPage::UpdateMasks() {}
void EnhancementMaterialSelectPage::LockRefresh() {}
void EnhancementMaterialSelectPage::FavoritesSelect() {}

std::vector<Thum205x115Extend*> EnhancementMaterialSelectPage::ThumInstances() const { return {}; }
std::vector<Thum205x115Extend*> EnhancementMaterialSelectPage::GetThums() const { return {}; }

void EnhancementMaterialSelectPage::Update() { ViewBase::Update(); }
void EnhancementMaterialSelectPage::OnDestroy() { ViewBase::OnDestroy(); }

engine::Object* EnhancementMaterialSelectPage::CreateThum(engine::Object& /*slot*/, int32_t /*index*/) { return nullptr; }
void EnhancementMaterialSelectPage::PointThum(Thum205x115Extend& /*thum*/, int32_t /*index*/) {}
void EnhancementMaterialSelectPage::AfterFill(Thum205x115Extend& /*thum*/) {}
