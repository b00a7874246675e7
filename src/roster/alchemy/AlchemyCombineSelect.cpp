#include "roster/alchemy/AlchemyCombineSelect.h"

AlchemyCombineSelect* AlchemyCombineSelect::Find() { return nullptr; }
void AlchemyCombineSelect::StartPageTransition() {}
AlchemyCombineSelectPage* AlchemyCombineSelect::Page() const { return nullptr; }
