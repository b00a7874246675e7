/*
 * Pushes the stored colour, clear until SetColor is called, into the material property.
 */
#include "ui/ColorUpdateSet.h"

#include "ui/SceneObjectExtentions.h"

void ColorUpdateSet::Update() { SceneObjectExtentions::SetMaterialValue(GetObject(), property_, color_); }
