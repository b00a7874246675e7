#include "roster/alchemy/AlchemyCombineSelectPage.h"

AlchemyCombineSelectPage* AlchemyCombineSelectPage::Create(engine::Object& /*parent*/) { return nullptr; }
AlchemyCombineSelectPage* AlchemyCombineSelectPage::Find() { return nullptr; }
void AlchemyCombineSelectPage::ResetThum() {}
void AlchemyCombineSelectPage::UpdateSelectNumbers() {}
void AlchemyCombineSelectPage::UpdateMasks() {}
void AlchemyCombineSelectPage::LockRefresh() {}
void AlchemyCombineSelectPage::ChangeThumInfo() {}
