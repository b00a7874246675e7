#pragma once
// What the alchemy effects and the creation reveal share: the fire background under their "Ref_BG",
// the burst and loop fire effects, the waits on their animators, their sounds and their place under
// the popup root.

#include <string>
#include <string_view>

namespace engine {
class Animator;
class Object;
}
class ViewBase;

namespace alchemy_stage {

inline constexpr const char* BackgroundBundle = "Download/Prefabs/Pack_pic0006_EnvEffect";
inline constexpr const char* BackgroundTemplate = "Download/Prefabs/Pack_pic0006_EnvEffect/pic0006_EnvEffect.prefab";
inline constexpr const char* BackgroundNode = "Ref_BG";
inline constexpr const char* FireNode = "Ref_Effect_Fire";
inline constexpr const char* FireMaterial = "NormalAdd";
inline constexpr int BurstEffectId = 50014;
inline constexpr int LoopEffectId = 50015;
inline constexpr const char* MaterialMoveSe = "se_mnu_alchemy_MaterialMove";
inline constexpr const char* MaterialAbsorbSe = "se_mnu_alchemy_MaterialAbsorb";

/// Parents the view under the popup root (world placement not kept); false (logged) without one.
bool PlaceUnderPopupRoot(ViewBase& view, std::string_view what);
/// The background lent to the view and instantiated under its "Ref_BG" (its root without one) at
/// local position zero and scale one; nullptr (logged) when the bundle or template is missing.
engine::Object* AttachBackground(ViewBase& view, std::string_view what);
/// The background's fire node; nullptr for none.
engine::Object* FireRoot(engine::Object* background);
/// The repeating fire effect under root; nullptr when it cannot be built.
engine::Object* BuildLoop(engine::Object* root);
/// The burst under root, which builds the loop there once when its motion ends and then goes;
/// nullptr when it cannot be built.
engine::Object* BuildBurst(engine::Object* root);
/// Whether the animator's current state has played to the normalised time, or is named state (when
/// given). Without an animator or a state the wait counts as reached, logged once through logged:
/// it would hold the screen for good.
bool Reached(const engine::Animator* animator, double normalizedTime, bool& logged, std::string_view what);
bool AtState(const engine::Animator* animator, std::string_view state, bool& logged, std::string_view what);
void PlaySe(const char* cueName);
/// "item" and the number in two digits ("item01"); "halo" and the number without a leading zero.
std::string ItemNodeName(int number);
std::string HaloNodeName(int number);

}  // namespace alchemy_stage
