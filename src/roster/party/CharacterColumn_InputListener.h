#pragma once
// A party column's slots: a tap on an empty or a filled slot opens the member picker for it, a long
// press on a filled slot the detail popup of what it holds. No sound of their own.

#include "shell/InputListener.h"

class CharacterColumn_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
