#pragma once
// The highlight colour of a skeletal object, written as "_AddiveColor" every frame.

#include "ui/ColorUpdateSet.h"
#include "ui/SceneObjectExtentions.h"

class AdditiveUpdateSet : public ColorUpdateSet {
public:
    AdditiveUpdateSet() : ColorUpdateSet(SceneObjectExtentions::AdditiveColorProperty) {}
    engine::Color AdditiveColor() const { return Color(); }
};
