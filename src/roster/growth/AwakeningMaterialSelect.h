#pragma once
// The popup over the base selection in which the awakening item of the chosen base is picked. Its view
// is not built yet: Create opens nothing and answers nullptr, which its callers take as no popup.

#include "shell/PopupBase.h"

class SaveCharacter;
class SaveElementStone;

class AwakeningMaterialSelect final : public PopupBase {
public:
    static AwakeningMaterialSelect* Create(const SaveCharacter& character);
    static AwakeningMaterialSelect* Create(const SaveElementStone& stone);
};
