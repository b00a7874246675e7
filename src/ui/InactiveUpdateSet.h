#pragma once
// The grey-out colour of a skeletal object, written as "_InactiveColor" every frame.

#include "ui/ColorUpdateSet.h"
#include "ui/SceneObjectExtentions.h"

class InactiveUpdateSet : public ColorUpdateSet {
public:
    InactiveUpdateSet() : ColorUpdateSet(SceneObjectExtentions::InactiveColorProperty) {}
    engine::Color InActiveColor() const { return Color(); }
};
