#pragma once
// The JSON forms of materials (.mat), animation clips (.anim) and animator controllers
// (.controller), and their asset loaders. Assets they name are resolved through the bundle's
// resolver, written as {"asset": name, "sub": sprite} or {"builtin": path}.

#include "engine/Result.h"

#include <memory>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimatorController;
class AssetLoaders;
class AssetResolver;
class Material;

/// {"shader": name, "properties": {"_Color": {"color": [r, g, b, a]}, "_Glow": {"float": 1},
///  "_Mode": {"int": 2}, "_Wave": {"vector": [x, y, z, w]}, "_Weights": {"floats": [...]},
///  "_MainTex": {"texture": reference or null, "offset": [x, y], "scale": [x, y]}}}
/// Short forms: a number is an int when whole in JSON (1, not 1.0), else a float; a list of three
/// or four numbers is a colour (alpha 1 when left out), which is also a vector.
Result<std::shared_ptr<Material>> ParseMaterial(std::string_view json, std::string_view entryName,
                                                const AssetResolver& resolver);

/// {"length": seconds, "loop": bool,
///  "curves": [{"path": "A/B", "property": "localPosition.x", "interpolation": "linear" | "constant",
///              "keys": [[time, value], ...]}],
///  "sprites": [{"path": "A", "keys": [[time, sprite reference], ...]}],
///  "events": [{"time": t, "function": name, "string": text, "float": number, "int": integer}]}
/// Properties: localPosition.x|y|z, localScale.x|y|z, localEulerAngles.z, active, color.r|g|b|a, alpha.
Result<std::shared_ptr<AnimationClip>> ParseAnimationClip(std::string_view json, std::string_view entryName,
                                                          const AssetResolver& resolver);

/// {"parameters": [{"name", "type": "float" | "int" | "bool" | "trigger", "default": value}],
///  "states": [{"name", "clip": clip reference, "speed": 1}], "defaultState": name,
///  "transitions": [{"from": state (absent: any state), "to": state, "exitTime": normalised,
///                   "conditions": [{"parameter", "mode": "if" | "ifNot" | "greater" | "less" |
///                                   "equals" | "notEqual", "threshold": number}]}]}
Result<std::shared_ptr<AnimatorController>> ParseAnimatorController(std::string_view json, std::string_view entryName,
                                                                    const AssetResolver& resolver);

/// The kinds "material", "animation-clip" and "animator-controller".
void RegisterMotionAssetLoaders(AssetLoaders& loaders);

}  // namespace engine
