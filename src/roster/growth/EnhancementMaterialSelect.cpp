#include "roster/growth/EnhancementMaterialSelect.h"

#include "engine/Object.h"
#include "roster/growth/EnhancementMaterialSelectPage.h"
#include "roster/growth/EnhancementMaterialSelect_InputListener.h"

EnhancementMaterialSelect* EnhancementMaterialSelect::Find() { return nullptr; }

std::optional<SortingMenuNumber> EnhancementMaterialSelect::MenuOf(EnhancementTopItem /*flow*/) { return std::nullopt; }

std::string EnhancementMaterialSelect::GetPlayerCachesKey(EnhancementTopItem /*flow*/) { return {}; }

std::optional<InputListenerClass> EnhancementMaterialSelect::InputListenerType() const {
    return InputListenerClass::Of<EnhancementMaterialSelect_InputListener>();
}

void EnhancementMaterialSelect::SetUp() { ViewBase::SetUp(); }
void EnhancementMaterialSelect::Start() { ViewBase::Start(); }
void EnhancementMaterialSelect::Update() { ViewBase::Update(); }
void EnhancementMaterialSelect::OnAfterAppear() { ViewBase::OnAfterAppear(); }

void EnhancementMaterialSelect::StartPageTransition() {}
void EnhancementMaterialSelect::RefreshPage() {}
void EnhancementMaterialSelect::StartEnhancementAnimation() {}
void EnhancementMaterialSelect::ChangeInfo() {}
void EnhancementMaterialSelect::SwitchForm() {}
void EnhancementMaterialSelect::UpdateFooter() {}
void EnhancementMaterialSelect::SetChangeTextColor(int32_t, int32_t, const engine::Ref<engine::Object>&) {}

EnhancementMaterialSelectPage* EnhancementMaterialSelect::Page() const { return nullptr; }

engine::Routine EnhancementMaterialSelect::PageTransitionEnumerator() { co_return; }
void EnhancementMaterialSelect::ReadThum205x115ExtendForm() {}
void EnhancementMaterialSelect::WriteThum205x115ExtendForm() const {}
