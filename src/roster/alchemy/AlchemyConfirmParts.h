#pragma once
// What the two alchemy confirmations share: their nodes, the placement of their thumbnails, their
// glint lines, and the success of either call, which the confirmations run even when they went
// meanwhile (the server has spent the pieces).

#include "roster/alchemy/AlchemyAnswer.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine
namespace net::wire {
struct ResponseData;
}
class Thum205x115Extend;

namespace alchemy_confirm {

inline constexpr const char* CancelButtonName = "button_popup_cancel";
inline constexpr const char* OkButtonName = "button_combine_ok";
inline constexpr const char* ThumLayoutName = "layout_thum";
inline constexpr const char* LevelAlertName = "text_to_LV1alert";
inline constexpr const char* SkillAlertName = "text_to_skillLV10alert";
inline constexpr const char* EquipmentAlertName = "text_to_equipmentalert";
inline constexpr const char* CostGlintName = "costGlintText";
inline constexpr const char* PossesGlintName = "possesGlintText";

/// The root's child of the name with its button; nullptr when either is missing.
engine::Button* ChildButton(const engine::Object& root, const char* name);
/// Under the child at index of the root's first "layout_thum" (world placement not kept), at the
/// confirmations' scale, without its long press, appearing. A missing layout or child leaves the
/// thumbnail where it was made (logged).
void PlaceThumbnail(Thum205x115Extend& thum, const engine::Object& root, int32_t index);
/// The root's first descendant of the name hidden; the template's state is kept otherwise.
void HideWhen(const engine::Object& root, const char* name, bool hidden);
/// "costGlintText" shows the alchemy's cost, "possesGlintText" the glint held.
void FillGlint(const engine::Object& root);

/// The answer applied (AlchemyAnswer), the selection emptied, and the effect sequence started with
/// copies of the chosen pieces as they were and the result. Without a result or an effect the grid of
/// the selection scene is rebuilt at once instead; returns whether the effect started.
bool Succeed(AlchemyAnswer::Kind kind, const std::vector<int32_t>& chosenIds, const net::wire::ResponseData& answer);

}  // namespace alchemy_confirm
