/*
 * Turns JSON text into materials, animation clips and animator controllers, and registers a loader
 * for each of the three. A loader parses the text to a root object, then descends through small
 * readers that check a value's type before converting it. Failures travel upwards as Result
 * errors, and the levels they pass add where they were, so the final message leads to the bad
 * value. References to other assets go through the caller's resolver. Order matters in two places:
 * a clip's length is set before its events are read, and a controller's parameters and states
 * before its transitions.
 */
#include "engine/MotionAssetLoaders.h"

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/AssetLoaders.h"
#include "engine/JsonFields.h"
#include "engine/Material.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// These forms nest a handful of levels; the limit keeps the recursive parser's stack small.
constexpr int MaxJsonNesting = 32;

// Nesting is checked on the raw text, before the parser sees it. With exceptions switched off, a
// syntax error comes back as a discarded value and becomes an ordinary failure.
Result<json> ParseObject(std::string_view text) {
    if (!JsonNestingWithin(text, MaxJsonNesting)) return Fail(fmt::format("JSON nests deeper than {}", MaxJsonNesting));
    json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return Fail("not JSON");
    if (!parsed.is_object()) return Fail("not a JSON object");
    return parsed;
}

// Null means the key is absent; a key that holds JSON null still gives a pointer. The pointer
// leads into object and must not outlive it.
const json* Member(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

/// The list under key; an absent key is an empty list.
Result<const json*> ListOf(const json& object, const char* key) {
    // Static because callers go on using the returned pointer after this call; one empty list
    // serves every absent key.
    static const json empty = json::array();
    const json* list = Member(object, key);
    if (!list) return &empty;
    if (!list->is_array()) return Fail(fmt::format("'{}' is not a list", key));
    return list;
}

// Leaving out the fallback makes the key required. A value that is present but of the wrong type
// fails even when there is a fallback.
Result<float> NumberOf(const json& object, const char* key, std::optional<float> fallback = std::nullopt) {
    const json* value = Member(object, key);
    if (!value && fallback) return *fallback;
    if (!value) return Fail(fmt::format("'{}' is missing", key));
    if (!value->is_number()) return Fail(fmt::format("'{}' is not a number", key));
    return value->get<float>();
}

Result<std::int32_t> IntegerOf(const json& value) {
    // The parser keeps 3 and 3.0 apart, so 3.0 is refused here although its value is whole.
    if (!value.is_number_integer()) return Fail("is not an integer");
    // Non-negative literals are parsed as unsigned and negative ones as signed, and each is
    // compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and pass.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                   : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                         value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        return Fail("is out of the 32-bit range");
    return value.get<std::int32_t>();
}

// Follows the same rule for fallbacks as NumberOf. An empty text that is present succeeds, so
// callers that need a name test for emptiness themselves.
Result<std::string> TextOf(const json& object, const char* key, std::optional<std::string> fallback = std::nullopt) {
    const json* value = Member(object, key);
    if (!value && fallback) return *fallback;
    if (!value) return Fail(fmt::format("'{}' is missing", key));
    if (!value->is_string()) return Fail(fmt::format("'{}' is not text", key));
    return value->get<std::string>();
}

Result<bool> FlagOf(const json& object, const char* key, bool fallback) {
    const json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) return Fail(fmt::format("'{}' is not true or false", key));
    return value->get<bool>();
}

/// Between minimum and maximum numbers into out (the rest left as they are).
bool Numbers(const json& value, float* out, std::size_t minimum, std::size_t maximum) {
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) return false;
    // All items are checked before the first is written, so a refused list leaves out untouched.
    // The buffer must have room for maximum floats.
    if (!std::all_of(value.begin(), value.end(), [](const json& item) { return item.is_number(); })) return false;
    for (std::size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
    return true;
}

/// null is no asset; so is a built-in resource that does not exist.
template <typename T>
Result<std::shared_ptr<T>> AssetOf(const json& value, const AssetResolver& resolver, const char* kind) {
    // Success with a null pointer means "no asset", which callers store as it is; only a failed
    // Result is an error.
    if (value.is_null()) return std::shared_ptr<T>();
    const auto reference = AssetReferenceOf(value);
    if (!reference) return Fail("is not an asset reference ({\"asset\": name} or {\"builtin\": path})");
    auto asset = resolver.Resolve(*reference);
    if (!asset) return Fail(asset.Error());
    if (!asset.Value()) return std::shared_ptr<T>();
    // A reference does not say which type it expects, so naming a sprite where a clip belongs is
    // caught by this cast.
    auto typed = std::dynamic_pointer_cast<T>(asset.Value());
    if (!typed) return Fail(fmt::format("'{}' is not {}", reference->name, kind));
    return typed;
}

// ---- Materials

Result<void> ReadProperty(Material& material, const std::string& name, const json& value,
                          const AssetResolver& resolver) {
    // The final 1 serves as alpha or w when a list has three numbers: [1, 0, 0] becomes (1, 0, 0,
    // 1).
    float numbers[4] = {0, 0, 0, 1};
    if (value.is_number()) {
        // A bare number chooses its type by how it is written: 2 is stored as an int and 2.5 as a
        // float. 3000000000 is an integer too large for 32 bits, so it also ends up as a float.
        if (auto integer = IntegerOf(value)) material.SetInt(name, integer.Value());
        else material.SetFloat(name, value.get<float>());
    } else if (value.is_array()) {
        if (!Numbers(value, numbers, 3, 4)) return Fail("is not [r, g, b], [r, g, b, a] or [x, y, z, w]");
        material.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    } else if (!value.is_object()) {
        return Fail("is not a number, a list of numbers or an object");
    } else if (const json* number = Member(value, "int")) {
        // From here on value is an object, whose keys are tried in this fixed order. The first one
        // present decides and the rest are ignored: with both "int" and "float", the int is
        // stored.
        auto integer = IntegerOf(*number);
        if (!integer) return Fail(fmt::format("'int': {}", integer.Error()));
        material.SetInt(name, integer.Value());
    } else if (const json* real = Member(value, "float")) {
        if (!real->is_number()) return Fail("'float' is not a number");
        material.SetFloat(name, real->get<float>());
    } else if (const json* color = Member(value, "color")) {
        if (!Numbers(*color, numbers, 3, 4)) return Fail("'color' is not [r, g, b] or [r, g, b, a]");
        material.SetColor(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    } else if (const json* vector = Member(value, "vector")) {
        // All four numbers are required here, whereas a colour may leave out its alpha.
        if (!Numbers(*vector, numbers, 4, 4)) return Fail("'vector' is not [x, y, z, w]");
        material.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    } else if (const json* floats = Member(value, "floats")) {
        const auto isNumber = [](const json& item) { return item.is_number(); };
        if (!floats->is_array() || !std::all_of(floats->begin(), floats->end(), isNumber))
            return Fail("'floats' is not a list of numbers");
        material.SetFloatArray(name, floats->get<std::vector<float>>());
    } else if (const json* texture = Member(value, "texture")) {
        auto resolved = AssetOf<Texture>(*texture, resolver, "a texture");
        if (!resolved) return Fail(fmt::format("'texture': {}", resolved.Error()));
        // A null reference is stored as well, so the property then exists without a texture.
        material.SetTexture(name, std::move(resolved.Value()));
        // Pairs each key with its setter so that both go through the same check. An absent key
        // leaves the slot's initial value: offset (0, 0) or scale (1, 1).
        for (const auto& [key, set] :
             {std::pair{"offset", &Material::SetTextureOffset}, std::pair{"scale", &Material::SetTextureScale}}) {
            const json* pair = Member(value, key);
            if (!pair) continue;
            if (!Numbers(*pair, numbers, 2, 2)) return Fail(fmt::format("'{}' is not [x, y]", key));
            (material.*set)(name, {numbers[0], numbers[1]});
        }
    } else {
        return Fail("has none of 'int', 'float', 'color', 'vector', 'floats', 'texture'");
    }
    return {};
}

Result<std::shared_ptr<Material>> ReadMaterial(const json& root, const AssetResolver& resolver) {
    // Shader and properties are both optional: {} gives a material with an empty shader name and
    // no properties.
    auto shader = TextOf(root, "shader", "");
    if (!shader) return Fail(shader.Error());
    auto material = std::make_shared<Material>(std::move(shader.Value()));
    if (const json* properties = Member(root, "properties")) {
        if (!properties->is_object()) return Fail("'properties' is not an object");
        for (const auto& [name, value] : properties->items()) {
            auto read = ReadProperty(*material, name, value, resolver);
            // One bad property fails the whole material; the partly filled one is released on
            // return.
            if (!read) return Fail(fmt::format("property '{}': {}", name, read.Error()));
        }
    }
    return material;
}

// ---- Animation clips

const std::map<std::string, AnimatedProperty, std::less<>>& PropertyNames() {
    // The spellings a curve may use in its "property"; ReadCurve refuses others. Supporting a new
    // one takes an entry here besides the enum value.
    static const std::map<std::string, AnimatedProperty, std::less<>> names{
        {"localPosition.x", AnimatedProperty::LocalPositionX}, {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ}, {"localScale.x", AnimatedProperty::LocalScaleX},
        {"localScale.y", AnimatedProperty::LocalScaleY},       {"localScale.z", AnimatedProperty::LocalScaleZ},
        {"localEulerAngles.z", AnimatedProperty::LocalEulerZ}, {"active", AnimatedProperty::Active},
        {"color.r", AnimatedProperty::ColorR},                 {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},                 {"color.a", AnimatedProperty::ColorA},
        {"alpha", AnimatedProperty::Alpha},
    };
    return names;
}

/// A [time, value] pair with a time that is not negative.
Result<float> KeyTime(const json& key) {
    // The second item's type is left to the callers, because a curve needs a number there and a
    // sprite track an asset reference. Once this succeeds, key[1] is known to exist.
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) return Fail("is not [time, value]");
    const float time = key[0].get<float>();
    if (time < 0) return Fail("has a negative time");
    return time;
}

// Only "property" and a non-empty "keys" are required. The path falls back to empty text and the
// interpolation to linear.
Result<CurveBinding> ReadCurve(const json& item) {
    if (!item.is_object()) return Fail("is not an object");
    auto path = TextOf(item, "path", "");
    auto property = TextOf(item, "property");
    auto interpolation = TextOf(item, "interpolation", "linear");
    auto keys = ListOf(item, "keys");
    // An empty error text counts as success. When several fields are bad, the first in this list
    // is the one reported.
    for (const std::string* error : {&path.Error(), &property.Error(), &interpolation.Error(), &keys.Error()})
        if (!error->empty()) return Fail(*error);
    auto found = PropertyNames().find(property.Value());
    if (found == PropertyNames().end()) return Fail(fmt::format("unknown property '{}'", property.Value()));
    if (interpolation.Value() != "linear" && interpolation.Value() != "constant")
        return Fail(fmt::format("unknown interpolation '{}' (linear or constant)", interpolation.Value()));
    // An absent "keys" ends up here too, since ListOf turns it into an empty list. So every curve
    // that is returned has at least one keyframe.
    if (keys.Value()->empty()) return Fail("'keys' is empty");
    std::vector<Keyframe> keyframes;
    for (std::size_t i = 0; i < keys.Value()->size(); ++i) {
        const json& key = (*keys.Value())[i];
        auto time = KeyTime(key);
        // The time must be tested first: only its success proves that the key has a second item to
        // look at.
        if (!time || !key[1].is_number())
            return Fail(fmt::format("keys[{}]: {}", i, time ? "has no number value" : time.Error()));
        keyframes.push_back({time.Value(), key[1].get<float>()});
    }
    // The spelling was narrowed to two values above, so anything but "constant" is linear.
    const auto mode = interpolation.Value() == "constant" ? AnimationCurve::Interpolation::Constant
                                                          : AnimationCurve::Interpolation::Linear;
    return CurveBinding{std::move(path.Value()), found->second, AnimationCurve(std::move(keyframes), mode)};
}

Result<SpriteBinding> ReadSprites(const json& item, const AssetResolver& resolver) {
    if (!item.is_object()) return Fail("is not an object");
    auto path = TextOf(item, "path", "");
    if (!path) return Fail(path.Error());
    auto keys = ListOf(item, "keys");
    if (!keys) return Fail(keys.Error());
    if (keys.Value()->empty()) return Fail("'keys' is empty");
    SpriteBinding binding{std::move(path.Value()), {}};
    for (std::size_t i = 0; i < keys.Value()->size(); ++i) {
        const json& key = (*keys.Value())[i];
        auto time = KeyTime(key);
        if (!time) return Fail(fmt::format("keys[{}]: {}", i, time.Error()));
        // JSON null is a valid value here and gives a key without a sprite.
        auto sprite = AssetOf<Sprite>(key[1], resolver, "a sprite");
        if (!sprite) return Fail(fmt::format("keys[{}]: {}", i, sprite.Error()));
        binding.keys.push_back({time.Value(), std::move(sprite.Value())});
    }
    // Keys may be written in any order. The stable sort keeps those of equal time in the order of
    // the text.
    std::stable_sort(binding.keys.begin(), binding.keys.end(),
                     [](const SpriteKeyframe& a, const SpriteKeyframe& b) { return a.time < b.time; });
    return binding;
}

Result<AnimationEvent> ReadEvent(const json& item, float length) {
    if (!item.is_object()) return Fail("is not an object");
    AnimationEvent event;
    auto time = NumberOf(item, "time");
    auto function = TextOf(item, "function");
    auto text = TextOf(item, "string", "");
    auto number = NumberOf(item, "float", 0.0f);
    for (const std::string* error : {&time.Error(), &function.Error(), &text.Error(), &number.Error()})
        if (!error->empty()) return Fail(*error);
    // Both ends are allowed: in a clip of 2 seconds, 0 and 2 pass while 2.1 fails.
    if (time.Value() < 0 || time.Value() > length)
        return Fail(fmt::format("'time' is outside the clip's 0 to {} s", length));
    if (function.Value().empty()) return Fail("'function' is empty");
    // There is no fallback to pass to IntegerOf, so an absent "int" leaves the event's own initial
    // value in place.
    if (const json* integer = Member(item, "int")) {
        auto value = IntegerOf(*integer);
        if (!value) return Fail(fmt::format("'int': {}", value.Error()));
        event.intParameter = value.Value();
    }
    event.time = time.Value();
    event.functionName = std::move(function.Value());
    event.stringParameter = std::move(text.Value());
    event.floatParameter = number.Value();
    return event;
}

// Applies read to each item of the list under key and appends the results to out. It stops at the
// first failure and names the position, as in "curves[2]: 'keys' is empty". Items read before the
// failure remain in out, so callers give up the object that owns it.
template <typename T, typename ReadItem>
Result<void> ReadList(const json& root, const char* key, std::vector<T>& out, ReadItem&& read) {
    auto list = ListOf(root, key);
    if (!list) return Fail(list.Error());
    for (std::size_t i = 0; i < list.Value()->size(); ++i) {
        auto item = read((*list.Value())[i]);
        if (!item) return Fail(fmt::format("{}[{}]: {}", key, i, item.Error()));
        out.push_back(std::move(item.Value()));
    }
    return {};
}

Result<std::shared_ptr<AnimationClip>> ReadClip(const json& root, const AssetResolver& resolver) {
    auto clip = std::make_shared<AnimationClip>();
    auto length = NumberOf(root, "length");
    if (!length) return Fail(length.Error());
    if (length.Value() < 0) return Fail("'length' is negative");
    auto loop = FlagOf(root, "loop", false);
    if (!loop) return Fail(loop.Error());
    // Must be set before the events are read, because ReadEvent checks their times against it.
    clip->length = length.Value();
    clip->loop = loop.Value();
    Result<void> read = ReadList(root, "curves", clip->curves, ReadCurve);
    // Each list is read only if those before it succeeded, so the first error is kept and not
    // overwritten.
    if (read) read = ReadList(root, "sprites", clip->sprites, [&](const json& i) { return ReadSprites(i, resolver); });
    if (read) read = ReadList(root, "events", clip->events, [&](const json& i) { return ReadEvent(i, clip->length); });
    if (!read) return Fail(read.Error());
    // Sorted by time for the same reason as sprite keys: events at one moment keep the order they
    // were written in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

// ---- Animator controllers

Result<AnimatorParameter> ReadParameter(const json& item) {
    if (!item.is_object()) return Fail("is not an object");
    auto name = TextOf(item, "name");
    auto type = TextOf(item, "type");
    // Both fields are read before either is judged; if both are bad, the name's error is reported.
    if (!name || !type) return Fail(name ? type.Error() : name.Error());
    if (name.Value().empty()) return Fail("'name' is empty");
    // Only the name is filled in here. The branches below set the type and at most one of the
    // defaults, and the others keep their initial values.
    AnimatorParameter parameter{name.Value()};
    const json* fallback = Member(item, "default");
    // The type decides what JSON the default may be: a float parameter takes 3 and 3.5, an int
    // parameter takes 3 but neither 3.5 nor 3.0.
    if (type.Value() == "float") {
        parameter.type = AnimatorParameterType::Float;
        if (fallback && !fallback->is_number()) return Fail("'default' is not a number");
        if (fallback) parameter.defaultFloat = fallback->get<float>();
    } else if (type.Value() == "int") {
        parameter.type = AnimatorParameterType::Int;
        if (fallback) {
            auto value = IntegerOf(*fallback);
            if (!value) return Fail(fmt::format("'default': {}", value.Error()));
            parameter.defaultInt = value.Value();
        }
    } else if (type.Value() == "bool" || type.Value() == "trigger") {
        // Bool and trigger parameters share defaultBool and differ only in the stored type.
        parameter.type = type.Value() == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
        if (fallback && !fallback->is_boolean()) return Fail("'default' is not true or false");
        if (fallback) parameter.defaultBool = fallback->get<bool>();
    } else {
        return Fail(fmt::format("unknown type '{}' (float, int, bool or trigger)", type.Value()));
    }
    return parameter;
}

Result<AnimatorState> ReadState(const json& item, const AssetResolver& resolver) {
    if (!item.is_object()) return Fail("is not an object");
    auto name = TextOf(item, "name");
    // Any number is accepted, including zero and negative ones; an absent speed is 1.
    auto speed = NumberOf(item, "speed", 1.0f);
    if (!name || !speed) return Fail(name ? speed.Error() : name.Error());
    if (name.Value().empty()) return Fail("'name' is empty");
    AnimatorState state{name.Value(), nullptr, speed.Value()};
    // A state without a clip is allowed: an absent key and JSON null both leave the pointer null.
    if (const json* clip = Member(item, "clip")) {
        auto resolved = AssetOf<AnimationClip>(*clip, resolver, "an animation clip");
        if (!resolved) return Fail(fmt::format("state '{}': 'clip': {}", state.name, resolved.Error()));
        state.clip = std::move(resolved.Value());
    }
    return state;
}

// Looks its parameter up in the controller, so the parameters must have been read before any
// condition.
Result<AnimatorCondition> ReadCondition(const json& item, const AnimatorController& controller) {
    static const std::map<std::string, AnimatorConditionMode, std::less<>> modes{
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
    };
    if (!item.is_object()) return Fail("is not an object");
    auto parameter = TextOf(item, "parameter");
    auto mode = TextOf(item, "mode");
    // Optional for every mode, so a comparison that leaves it out is made against 0.
    auto threshold = NumberOf(item, "threshold", 0.0f);
    for (const std::string* error : {&parameter.Error(), &mode.Error(), &threshold.Error()})
        if (!error->empty()) return Fail(*error);
    const AnimatorParameter* declared = controller.FindParameter(parameter.Value());
    if (!declared) return Fail(fmt::format("no parameter '{}'", parameter.Value()));
    auto found = modes.find(mode.Value());
    if (found == modes.end()) return Fail(fmt::format("unknown mode '{}'", mode.Value()));
    const bool flag = declared->type == AnimatorParameterType::Bool || declared->type == AnimatorParameterType::Trigger;
    const bool test = found->second == AnimatorConditionMode::If || found->second == AnimatorConditionMode::IfNot;
    // "if" and "ifNot" test a flag and the other four modes compare numbers, so mode and parameter
    // must be of the same sort. "greater" on a bool fails, and so does "if" on an int.
    if (flag != test) return Fail(fmt::format("mode '{}' does not fit parameter '{}'", mode.Value(), parameter.Value()));
    return AnimatorCondition{found->second, parameter.Value(), threshold.Value()};
}

Result<AnimatorTransition> ReadTransition(const json& item, const AnimatorController& controller) {
    if (!item.is_object()) return Fail("is not an object");
    auto from = TextOf(item, "from", "");
    auto to = TextOf(item, "to");
    if (!from || !to) return Fail(from ? to.Error() : from.Error());
    // An absent or empty "from" passes and is stored as empty text, whereas "to" must name an
    // existing state.
    if (!from.Value().empty() && !controller.FindState(from.Value()))
        return Fail(fmt::format("no state '{}'", from.Value()));
    if (!controller.FindState(to.Value())) return Fail(fmt::format("no state '{}'", to.Value()));
    AnimatorTransition transition;
    transition.from = from.Value();
    transition.to = to.Value();
    // Presence counts apart from the value: an exit time of 0 still sets hasExitTime, while an
    // absent one leaves it unset.
    if (Member(item, "exitTime")) {
        auto exitTime = NumberOf(item, "exitTime");
        if (!exitTime) return Fail(exitTime.Error());
        if (exitTime.Value() < 0) return Fail("'exitTime' is negative");
        transition.hasExitTime = true;
        transition.exitTime = exitTime.Value();
    }
    auto read = ReadList(item, "conditions", transition.conditions,
                         [&](const json& condition) { return ReadCondition(condition, controller); });
    if (!read) return Fail(read.Error());
    // Keeps the rule that every transition returned carries an exit time, at least one condition,
    // or both.
    if (!transition.hasExitTime && transition.conditions.empty())
        return Fail("has neither an 'exitTime' nor 'conditions'");
    return transition;
}

template <typename T>
Result<void> Unique(const std::vector<T>& items, const char* what) {
    // The views point into the items' names, which is sound because the items are not changed
    // while the set lives.
    std::set<std::string_view> names;
    for (const T& item : items)
        if (!names.insert(item.name).second) return Fail(fmt::format("{} '{}' is defined twice", what, item.name));
    return {};
}

// Parameters and states are read and checked for duplicates first, so that the lookups by name
// that follow have a single answer.
Result<std::shared_ptr<AnimatorController>> ReadController(const json& root, const AssetResolver& resolver) {
    auto controller = std::make_shared<AnimatorController>();
    Result<void> read = ReadList(root, "parameters", controller->parameters, ReadParameter);
    if (read) read = Unique(controller->parameters, "parameter");
    if (read) read = ReadList(root, "states", controller->states, [&](const json& i) { return ReadState(i, resolver); });
    if (read) read = Unique(controller->states, "state");
    if (!read) return Fail(read.Error());
    auto defaultState = TextOf(root, "defaultState", "");
    if (!defaultState) return Fail(defaultState.Error());
    // An absent or empty default state is accepted, which also lets a controller without states
    // load.
    if (!defaultState.Value().empty() && !controller->FindState(defaultState.Value()))
        return Fail(fmt::format("'defaultState' names no state '{}'", defaultState.Value()));
    controller->defaultState = std::move(defaultState.Value());
    // Comes last because each transition looks up its states, and its conditions their parameters,
    // in the lists filled above.
    read = ReadList(root, "transitions", controller->transitions,
                    [&](const json& item) { return ReadTransition(item, *controller); });
    if (!read) return Fail(read.Error());
    return controller;
}

/// Parses the text, reads the asset with read and names it after the entry; failures say which.
template <typename T, typename Read>
Result<std::shared_ptr<T>> ParseNamed(std::string_view text, std::string_view entryName, const char* kind, Read&& read) {
    auto root = ParseObject(text);
    // A parse failure is put into the same Result type as a read failure, so the line below labels
    // both. read runs only on a root known to be an object.
    Result<std::shared_ptr<T>> asset = root ? read(root.Value()) : Result<std::shared_ptr<T>>(Fail(root.Error()));
    // Completes the path to the error, as in "material 'glow': property '_Color': 'color' is not
    // [r, g, b] or [r, g, b, a]".
    if (!asset) return Fail(fmt::format("{} '{}': {}", kind, entryName, asset.Error()));
    asset.Value()->SetName(AssetNameOf(entryName));
    return asset;
}

// Adapts a parser that yields one asset to the loader signature, which returns a list. The parser
// is captured by value because the returned loader outlives this call.
template <typename Parse>
AssetLoader LoaderOf(Parse parse) {
    return [parse](const AssetSource& source) -> Result<AssetList> {
        auto asset = parse(source.bytes, source.name, source.resolver);
        if (!asset) return Fail(asset.Error());
        return AssetList{std::move(asset.Value())};
    };
}

}  // namespace

// ParseNamed passes its reader the root alone, so the lambda brings the resolver along. Capturing
// by reference is enough, as the lambda is used only during this call.
Result<std::shared_ptr<Material>> ParseMaterial(std::string_view json, std::string_view entryName,
                                                const AssetResolver& resolver) {
    return ParseNamed<Material>(json, entryName, "material",
                                [&](const nlohmann::json& root) { return ReadMaterial(root, resolver); });
}

Result<std::shared_ptr<AnimationClip>> ParseAnimationClip(std::string_view json, std::string_view entryName,
                                                          const AssetResolver& resolver) {
    return ParseNamed<AnimationClip>(json, entryName, "animation clip",
                                     [&](const nlohmann::json& root) { return ReadClip(root, resolver); });
}

Result<std::shared_ptr<AnimatorController>> ParseAnimatorController(std::string_view json, std::string_view entryName,
                                                                    const AssetResolver& resolver) {
    return ParseNamed<AnimatorController>(json, entryName, "animator controller",
                                          [&](const nlohmann::json& root) { return ReadController(root, resolver); });
}

// The keys are the kind names under which the loaders are added; they carry hyphens, while the
// error messages spell the kinds with spaces.
void RegisterMotionAssetLoaders(AssetLoaders& loaders) {
    loaders.Add("material", LoaderOf(ParseMaterial));
    loaders.Add("animation-clip", LoaderOf(ParseAnimationClip));
    loaders.Add("animator-controller", LoaderOf(ParseAnimatorController));
}

}  // namespace engine
