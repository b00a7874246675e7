#pragma once
// One digit of a gauge's number: its picture and its place in the row.

#include "script/TvBehaviour.h"

#include <string_view>

namespace engine {
class Object;
}

/// Digit indices count from the ones digit; the row grows to the left by size x interval a digit.
class BattleChildGaugeNum final : public TvBehaviour {
public:
    static constexpr std::string_view TemplatePath = "Download/UiScene/Pack_Battle/Dangermodecondition/BattleChildGaugeNum.prefab";
    static constexpr std::string_view DigitFolder = "Download/UiScene/Pack_Battle/Dangermodecondition/number_condition_damage/";

    /// Moves the digit under root (keeping its world placement), scales it by size and shows the
    /// picture of no at native size on its child "Image"; a missing picture shows no sprite.
    void Draw(int no, int disit, engine::Object& root, float size, float x, float y, float interval);
    void UpdatePos(int disit, float size, float x, float y, float interval);

protected:
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};
