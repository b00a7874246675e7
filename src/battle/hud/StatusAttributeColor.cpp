/*
 * Maps an element attribute to a multiply and add colour pair and writes both to the object that
 * carries the image.
 */
#include "battle/hud/StatusAttributeColor.h"

#include "engine/Image.h"
#include "ui/SceneObjectExtentions.h"

#include <utility>

void StatusAttributeColor::SetColor(Attribute attr, engine::Image& image) {
    std::pair<engine::Color, engine::Color> colors;
    switch (attr) {
    case Attribute::None: colors = {NoneColorMul, NoneColorAdd}; break;
    case Attribute::Fire: colors = {FireColorMul, FireColorAdd}; break;
    case Attribute::Water: colors = {WaterColorMul, WaterColorAdd}; break;
    case Attribute::Earth: colors = {EarthColorMul, EarthColorAdd}; break;
    case Attribute::Wind: colors = {WindColorMul, WindColorAdd}; break;
    // Returning here, not breaking, keeps the still default-constructed pair from being written
    // over the image's present colours.
    default: return;
    }
    SceneObjectExtentions::SetMultiplicativeColor(image.GetObject(), colors.first);
    SceneObjectExtentions::SetAdditiveColor(image.GetObject(), colors.second);
}
