#pragma once
// The view of a scene whose screens are not built yet: it is ready as soon as it starts.

#include "shell/ViewBase.h"

class SceneStandInView final : public ViewBase {
protected:
    void Start() override;
};
