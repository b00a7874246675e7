#pragma once
// A self-test of the timed events' tag rules: logs "tagA:", "tagB:", "e2:" and "e3:" with their answers.

#include "engine/Component.h"

class FuncCheck final : public engine::Component {
protected:
    void Start() override;
};
