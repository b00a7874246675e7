#pragma once
// Lets animation events ask for a sound effect: it sounds on the frame update after the request, once.

#include "engine/Component.h"

#include <string>

class AnimationSePlay : public engine::Component {
public:
    std::string SeName;

    void SetSe(const std::string& name) { SeName = name; }
    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Update() override;
};
