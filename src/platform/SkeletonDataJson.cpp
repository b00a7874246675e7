// The "*.skel.json" form of skeleton data (the README's content section describes it) and its reader.

#include "platform/SkeletonData.h"

#include "engine/AssetLoaders.h"
#include "engine/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using engine::Fail;
using engine::Result;
using nlohmann::json;

// Limits against hostile files: far above what any skeleton holds.
constexpr int MaxNesting = 16;
constexpr std::size_t MaxBones = 1024;
constexpr std::size_t MaxSlots = 1024;
constexpr std::size_t MaxAttachmentsPerSlot = 256;
constexpr std::size_t MaxAnimations = 1024;
// Counts one key list, not an animation: ReadKeys applies it to each timeline separately.
constexpr std::size_t MaxKeys = 65536;
// Upper bound in seconds for key times, animation durations and mix times. Two messages in
// ReadMixes spell out 3600, so they have to change with it.
constexpr float MaxSeconds = 3600;

// The pointer leads into the given object and is good only while the parsed document lives. A
// member that is present but null comes back as a JSON null, not as nullptr, so callers decide
// what null means: Number refuses it, Text takes it as absent.
const json* Member(const json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

/// A finite number under key, or the fallback when the key is absent.
Result<float> Number(const json& object, std::string_view key, float fallback) {
    const json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_number()) return Fail(fmt::format("'{}' is not a number", key));
    const double number = value->get<double>();
    // The range is checked on the double, before narrowing: 1e39 is a finite double but lies
    // beyond the largest float (about 3.4e38), and converting it would be undefined.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        return Fail(fmt::format("'{}' is out of range", key));
    return static_cast<float>(number);
}

// Absent and null are alike: an error when required, else an empty string. Required asks for
// presence, not content, so "" passes either way. Callers read an empty optional text as "not
// given".
Result<std::string> Text(const json& object, std::string_view key, bool required) {
    const json* value = Member(object, key);
    if (!value || value->is_null()) {
        if (required) return Fail(fmt::format("'{}' is missing", key));
        return std::string();
    }
    if (!value->is_string()) return Fail(fmt::format("'{}' is not text", key));
    return value->get<std::string>();
}

/// The list under key, at most `limit` long; absent is empty.
Result<const json*> List(const json& object, std::string_view key, std::size_t limit) {
    // Static because a pointer to it is returned: absent lists share this one value, which
    // outlives the call, and callers can loop over the result without a null test.
    static const json empty = json::array();
    const json* list = Member(object, key);
    if (!list) return &empty;
    if (!list->is_array()) return Fail(fmt::format("'{}' is not a list", key));
    if (list->size() > limit) return Fail(fmt::format("'{}' holds more than {} items", key, limit));
    return list;
}

/// The object under key; absent is empty.
Result<const json*> Table(const json& object, std::string_view key) {
    // Static for the same reason as in List. There is no size limit here: ReadSlot counts its
    // attachments itself, and the tables of an animation are bounded by their keys having to name
    // existing bones or slots.
    static const json empty = json::object();
    const json* table = Member(object, key);
    if (!table) return &empty;
    if (!table->is_object()) return Fail(fmt::format("'{}' is not an object", key));
    return table;
}

// Absent gives white; three channels leave alpha at its initial 1, so [1, 0.5, 0] becomes (1, 0.5,
// 0, 1). Values outside 0 to 1 are refused rather than clamped.
Result<engine::Color> ColorOf(const json& object, std::string_view key) {
    const json* value = Member(object, key);
    if (!value) return engine::Color::White();
    if (!value->is_array() || value->size() < 3 || value->size() > 4)
        return Fail(fmt::format("'{}' is not [r, g, b] or [r, g, b, a]", key));
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& channel = (*value)[i];
        if (!channel.is_number() || !(channel.get<double>() >= 0 && channel.get<double>() <= 1))
            return Fail(fmt::format("'{}' has a channel outside 0 to 1", key));
        channels[i] = channel.get<float>();
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Tells whether an item of that name has been read already. It serves bones and animations, whose
// names must be unique; slots are told apart by id through SlotById instead.
template <typename T>
bool Taken(const std::vector<T>& items, const std::string& name) {
    return std::any_of(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
}

/// The index of the slot with the id; -1 when there is none.
int SlotById(const SkeletonDefinition& skeleton, std::string_view id) {
    const auto found = std::find_if(skeleton.slots.begin(), skeleton.slots.end(), [&](const SlotData& slot) { return slot.id == id; });
    return found == skeleton.slots.end() ? -1 : static_cast<int>(found - skeleton.slots.begin());
}

/// Reads each item of the list with read, failing with the item's place.
template <typename Read>
Result<void> EachItem(const json& list, std::string_view key, Read&& read) {
    // Stops at the first failure. Nested calls each put their place in front, so a message grows
    // from the inside out: "animations[2]: animation 'walk': bone 'arm': rotate[1]: comes before
    // the key ahead of it". What earlier items added stays in the target, which ReadSkeleton drops
    // as a whole on failure.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object()) return Fail(fmt::format("{}[{}] is not an object", key, i));
        if (auto done = read(list[i]); !done) return Fail(fmt::format("{}[{}]: {}", key, i, done.Error()));
    }
    return {};
}

Result<void> ReadBone(const json& item, SkeletonDefinition& skeleton) {
    BoneData bone;
    auto name = Text(item, "name", true);
    auto parent = Text(item, "parent", false);
    if (!name || !parent) return Fail(name ? parent.Error() : name.Error());
    bone.name = std::move(name.Value());
    if (Taken(skeleton.bones, bone.name)) return Fail(fmt::format("bone '{}' is defined twice", bone.name));
    // One comparison covers two rules: the first bone must have no parent, and each later one must
    // name one. It fails exactly when the two sides differ, and the list still being empty tells
    // which message applies.
    if (skeleton.bones.empty() != parent.Value().empty())
        return Fail(skeleton.bones.empty() ? "the first bone (the root) has a parent" : "only the first bone may lack a parent");
    if (!parent.Value().empty()) {
        // The search sees just the bones read so far, and this one is added at the very end. So a
        // parent's index is always smaller than its child's, and neither a cycle nor a bone that
        // is its own parent can get in.
        const auto found = std::find_if(skeleton.bones.begin(), skeleton.bones.end(),
                                        [&](const BoneData& earlier) { return earlier.name == parent.Value(); });
        if (found == skeleton.bones.end())
            return Fail(fmt::format("the parent '{}' of bone '{}' is no earlier bone", parent.Value(), bone.name));
        bone.parent = static_cast<int>(found - skeleton.bones.begin());
    }
    // The fallbacks are those of an unchanged bone: 0 for position and rotation, 1 for the scales,
    // since a scale of 0 would collapse the bone.
    for (auto [key, field, fallback] : {std::tuple{"x", &bone.x, 0.0f}, std::tuple{"y", &bone.y, 0.0f},
                                        std::tuple{"rotation", &bone.rotation, 0.0f},
                                        std::tuple{"scaleX", &bone.scaleX, 1.0f}, std::tuple{"scaleY", &bone.scaleY, 1.0f}}) {
        auto number = Number(item, key, fallback);
        if (!number) return Fail(fmt::format("bone '{}': {}", bone.name, number.Error()));
        *field = number.Value();
    }
    skeleton.bones.push_back(std::move(bone));
    return {};
}

Result<AttachmentData> ReadAttachment(const std::string& name, const json& item, const std::string& atlas,
                                      const engine::AssetResolver& resolver, SkeletonDefinition& skeleton) {
    if (!item.is_object()) return Fail("is not an object");
    AttachmentData attachment;
    attachment.name = name;
    auto type = Text(item, "type", false);
    if (!type) return Fail(type.Error());
    // A missing type means point. A point is complete here: further members of the item are not
    // read, and its numbers stay 0.
    if (type.Value() == "point" || type.Value().empty()) return attachment;
    if (type.Value() != "region") return Fail(fmt::format("unknown type '{}' (region or point)", type.Value()));
    attachment.type = AttachmentType::Region;
    for (auto [key, field] : {std::pair{"x", &attachment.x}, std::pair{"y", &attachment.y},
                              std::pair{"rotation", &attachment.rotation}, std::pair{"width", &attachment.width},
                              std::pair{"height", &attachment.height}}) {
        auto number = Number(item, key, 0);
        if (!number) return Fail(number.Error());
        *field = number.Value();
    }
    // Zero passes, and it is also what a width or height left out comes to.
    if (attachment.width < 0 || attachment.height < 0) return Fail("has a negative size");
    auto sprite = Text(item, "sprite", true);
    if (!sprite) return Fail(sprite.Error());
    // Tested here and not up front because a skeleton holding nothing but points needs no atlas.
    if (atlas.empty()) return Fail("is a region, but the file names no 'atlas'");
    auto resolved = resolver.Resolve({engine::AssetReference::Origin::Bundle, atlas, sprite.Value()});
    if (!resolved) return Fail(fmt::format("sprite '{}': {}", sprite.Value(), resolved.Error()));
    // The cast gives null when the resolved asset is something other than a sprite. A sprite
    // without a texture is refused too, so the atlas comparison below works on real textures.
    attachment.sprite = std::dynamic_pointer_cast<engine::Sprite>(resolved.Value());
    if (!attachment.sprite || !attachment.sprite->texture)
        return Fail(fmt::format("'{}' holds no sprite '{}'", atlas, sprite.Value()));
    // The first region read settles the atlas of the whole skeleton, across all slots; later
    // regions must lie on the same texture object. This keeps the promise of SkeletonData::Atlas()
    // that one texture serves every region.
    if (!skeleton.atlas) skeleton.atlas = attachment.sprite->texture;
    if (attachment.sprite->texture != skeleton.atlas)
        return Fail(fmt::format("sprite '{}' lies on another texture than the atlas", sprite.Value()));
    return attachment;
}

// Needs the bones read before it, as the slot's bone is looked up among them. The slot is added
// last, once all checks have passed, so its index is its place in the file's "slots" list, which
// is the setup order.
Result<void> ReadSlot(const json& item, const std::string& atlas, const engine::AssetResolver& resolver,
                      SkeletonDefinition& skeleton) {
    SlotData slot;
    auto name = Text(item, "name", true);
    auto id = Text(item, "id", false);
    auto bone = Text(item, "bone", true);
    auto setup = Text(item, "attachment", false);
    auto color = ColorOf(item, "color");
    auto attachments = Table(item, "attachments");
    // Relies on Error() being empty for a result that succeeded. The first failure in this order
    // is reported, and no Value() is touched before the loop has passed.
    for (const std::string* error :
         {&name.Error(), &id.Error(), &bone.Error(), &setup.Error(), &color.Error(), &attachments.Error()})
        if (!error->empty()) return Fail(*error);
    slot.name = std::move(name.Value());
    // Two slots named "hand" without ids both get the id "hand", and the second is refused below;
    // giving it the id "hand2" lets both in under their common name.
    slot.id = id.Value().empty() ? slot.name : std::move(id.Value());
    const auto fail = [&](const std::string& what) { return Fail(fmt::format("slot '{}': {}", slot.id, what)); };
    if (SlotById(skeleton, slot.id) >= 0) return fail("the id is taken (slots of one name need ids of their own)");
    // Set to -1 because the default of 0 is a valid index, the root: an unknown bone name would
    // otherwise go unnoticed.
    slot.bone = -1;
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i)
        if (skeleton.bones[i].name == bone.Value()) slot.bone = static_cast<int>(i);
    if (slot.bone < 0) return fail(fmt::format("no bone '{}'", bone.Value()));
    slot.color = color.Value();
    if (attachments.Value()->size() > MaxAttachmentsPerSlot)
        return fail(fmt::format("more than {} attachments", MaxAttachmentsPerSlot));
    // The parsed object keeps its members sorted by key, so attachment indexes follow the sorted
    // names, not the order in the file. Its keys are unique, which makes attachment names unique
    // within the slot.
    for (const auto& [attachmentName, attachmentItem] : attachments.Value()->items()) {
        auto attachment = ReadAttachment(attachmentName, attachmentItem, atlas, resolver, skeleton);
        if (!attachment) return fail(fmt::format("attachment '{}': {}", attachmentName, attachment.Error()));
        slot.attachments.push_back(std::move(attachment.Value()));
    }
    if (!setup.Value().empty()) {
        // Must come after the loop above, since FindAttachment searches the list that loop fills.
        // Without a name, setupAttachment stays at -1 and the slot starts with nothing shown.
        slot.setupAttachment = slot.FindAttachment(setup.Value());
        if (slot.setupAttachment < 0) return fail(fmt::format("no attachment '{}' to start with", setup.Value()));
    }
    skeleton.slots.push_back(std::move(slot));
    return {};
}

/// The key's time: finite, not negative, not before the previous key's.
Result<float> KeyTime(const json& key, float previous) {
    // A key without a time counts as 0, which suits a first key; after a key later than 0 it is
    // refused as out of order. Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5 followed by
    // 0.4 is not.
    auto time = Number(key, "time", 0);
    if (!time) return Fail(time.Error());
    if (time.Value() < 0 || time.Value() > MaxSeconds) return Fail(fmt::format("'time' is outside 0 to {} s", MaxSeconds));
    if (time.Value() < previous) return Fail("comes before the key ahead of it");
    return time.Value();
}

/// Keys of a timeline; each read from its JSON object by read (given the key and its time).
template <typename Key, typename Read>
Result<std::vector<Key>> ReadKeys(const json& owner, std::string_view key, float& lastTime, Read&& read) {
    // An absent list gives no keys and is no error, which makes each kind of timeline optional.
    auto list = List(owner, key, MaxKeys);
    if (!list) return Fail(list.Error());
    std::vector<Key> keys;
    // Starts at 0 for each list, so order is checked within one timeline and not between
    // timelines.
    float previous = 0;
    auto done = EachItem(*list.Value(), key, [&](const json& item) -> Result<void> {
        auto time = KeyTime(item, previous);
        if (!time) return Fail(time.Error());
        previous = time.Value();
        auto made = read(item, time.Value());
        if (!made) return Fail(made.Error());
        keys.push_back(std::move(made.Value()));
        return {};
    });
    if (!done) return Fail(done.Error());
    // The last key is the latest, as times never fall. lastTime is raised and never lowered:
    // ReadAnimation passes the same variable through all its timelines and ends up with the latest
    // key time of the animation.
    if (!keys.empty()) lastTime = std::max(lastTime, keys.back().time);
    return keys;
}

// True for "stepped"; "linear" and a missing curve both give false. Other words fail, so a
// misspelt curve is reported and not silently taken as linear.
Result<bool> Stepped(const json& item) {
    auto curve = Text(item, "curve", false);
    if (!curve) return Fail(curve.Error());
    if (curve.Value() != "stepped" && curve.Value() != "linear" && !curve.Value().empty())
        return Fail(fmt::format("unknown curve '{}' (linear or stepped)", curve.Value()));
    return curve.Value() == "stepped";
}

/// A key of numbers under the given names, each with its fallback.
Result<ValueKey> NumbersKey(const json& item, float time, std::initializer_list<std::pair<const char*, float>> names) {
    // The values the names don't reach stay 0. There may be at most four names, the size of the
    // array; nothing below checks that.
    ValueKey key{time};
    auto stepped = Stepped(item);
    if (!stepped) return Fail(stepped.Error());
    key.stepped = stepped.Value();
    std::size_t i = 0;
    for (const auto& [name, fallback] : names) {
        auto number = Number(item, name, fallback);
        if (!number) return Fail(number.Error());
        key.values[i++] = number.Value();
    }
    return key;
}

/// A bone timeline's key names: one number (a second name of nullptr) or two, with their fallback.
struct BoneKeyForm {
    const char* timeline;
    BoneProperty property;
    const char* first;
    const char* second;
    float fallback;
};

Result<void> ReadBoneTimelines(const json& bones, const SkeletonDefinition& skeleton, AnimationData& animation,
                               float& lastTime) {
    // The fallbacks are neutral for how the property is applied: rotate and translate add, so 0;
    // scale multiplies, so 1. A scale key of {"x": 2} thus becomes (2, 1) and leaves the y scale
    // alone.
    static constexpr BoneKeyForm forms[] = {{"rotate", BoneProperty::Rotate, "value", nullptr, 0},
                                            {"translate", BoneProperty::Translate, "x", "y", 0},
                                            {"scale", BoneProperty::Scale, "x", "y", 1}};
    // Bones are keyed by name, and a parsed object holds a key once, so a bone gets at most one
    // timeline per property.
    for (const auto& entry : bones.items()) {
        const std::string& boneName = entry.key();
        const auto fail = [&](const std::string& what) { return Fail(fmt::format("bone '{}': {}", boneName, what)); };
        const auto found = std::find_if(skeleton.bones.begin(), skeleton.bones.end(),
                                        [&](const BoneData& bone) { return bone.name == boneName; });
        if (found == skeleton.bones.end()) return fail("no such bone");
        if (!entry.value().is_object()) return fail("is not an object");
        for (const BoneKeyForm& form : forms) {
            auto keys = ReadKeys<ValueKey>(entry.value(), form.timeline, lastTime, [&](const json& item, float time) {
                // An initializer list has its length fixed where it is written, so the one-number
                // and two-number forms need a call each. NumbersKey must never see the nullptr
                // name.
                return form.second ? NumbersKey(item, time, {{form.first, form.fallback}, {form.second, form.fallback}})
                                   : NumbersKey(item, time, {{form.first, form.fallback}});
            });
            if (!keys) return fail(keys.Error());
            // Empty timelines are left out, so a bone timeline stored here has at least one key.
            if (!keys.Value().empty())
                animation.bones.push_back(
                    {static_cast<int>(found - skeleton.bones.begin()), form.property, std::move(keys.Value())});
        }
    }
    return {};
}

// Slots are keyed by id and not by name, because several may share a name. Both key lists land in
// one SlotTimelines entry, which is stored even when they are empty, unlike a bone timeline.
Result<void> ReadSlotTimelines(const json& slots, const SkeletonDefinition& skeleton, AnimationData& animation,
                               float& lastTime) {
    for (const auto& entry : slots.items()) {
        const std::string& slotId = entry.key();
        const json& timelines = entry.value();
        const auto fail = [&](const std::string& what) { return Fail(fmt::format("slot '{}': {}", slotId, what)); };
        const int index = SlotById(skeleton, slotId);
        if (index < 0) return fail("no slot has this id");
        if (!timelines.is_object()) return fail("is not an object");
        const SlotData* found = &skeleton.slots[index];
        SlotTimelines slot;
        slot.slot = index;
        auto attachment = ReadKeys<AttachmentKey>(timelines, "attachment", lastTime,
                                                  [&](const json& item, float time) -> Result<AttachmentKey> {
            auto name = Text(item, "name", false);
            if (!name) return Fail(name.Error());
            // An empty, null or missing name hides the slot with -1. FindAttachment gives -1 for
            // an unknown name as well, so the next line tests the name again to tell a wish to
            // hide from a mistake.
            AttachmentKey key{time, name.Value().empty() ? -1 : found->FindAttachment(name.Value())};
            if (!name.Value().empty() && key.attachment < 0) return Fail(fmt::format("no attachment '{}'", name.Value()));
            return key;
        });
        // A key without "color" means white at that time, not the slot's setup colour, as ColorOf
        // knows nothing of the slot.
        auto color = ReadKeys<ValueKey>(timelines, "color", lastTime, [&](const json& item, float time) -> Result<ValueKey> {
            auto stepped = Stepped(item);
            auto value = ColorOf(item, "color");
            if (!stepped || !value) return Fail(stepped ? value.Error() : stepped.Error());
            const engine::Color c = value.Value();
            return ValueKey{time, {c.r, c.g, c.b, c.a}, stepped.Value()};
        });
        if (!attachment || !color) return fail(attachment ? color.Error() : attachment.Error());
        slot.attachment = std::move(attachment.Value());
        slot.color = std::move(color.Value());
        animation.slots.push_back(std::move(slot));
    }
    return {};
}

Result<DrawOrderKey> ReadDrawOrderKey(const json& item, float time, const SkeletonDefinition& skeleton) {
    DrawOrderKey key;
    key.time = time;
    const json* order = Member(item, "order");
    // No order means a return to the setup order, which DrawOrderKey expresses as an empty list.
    if (!order || order->is_null()) return key;
    if (!order->is_array() || order->size() != skeleton.slots.size())
        return Fail(fmt::format("'order' is not a list of all {} slots", skeleton.slots.size()));
    // The length matches the slot count, each id must exist and none may repeat, so together the
    // checks make the result a permutation of all slot indexes. With slots a, b, c the order ["c",
    // "a", "b"] becomes {2, 0, 1}, while ["a", "a", "b"] fails at its second item.
    std::vector<bool> seen(skeleton.slots.size());
    for (const json& id : *order) {
        // An item that isn't text takes the same path as an unknown id; the message prints it as
        // JSON, whatever its type.
        const int index = id.is_string() ? SlotById(skeleton, id.get<std::string>()) : -1;
        if (index < 0) return Fail(fmt::format("'order' names no slot {}", id.dump()));
        if (seen[index]) return Fail(fmt::format("'order' names slot {} twice", id.dump()));
        seen[index] = true;
        key.order.push_back(index);
    }
    return key;
}

Result<EventKey> ReadEventKey(const json& item, float time) {
    EventKey key;
    key.time = time;
    auto name = Text(item, "name", true);
    auto number = Number(item, "float", 0);
    auto text = Text(item, "string", false);
    for (const std::string* error : {&name.Error(), &number.Error(), &text.Error()})
        if (!error->empty()) return Fail(*error);
    if (const json* integer = Member(item, "int")) {
        // The parser stores non-negative integers as unsigned, so these are compared as such:
        // 18446744073709551615 read as a signed 64-bit number would turn into -1 and pass.
        // 3000000000 fails against 2147483647. A number written 1.0 is a float to the parser and
        // is refused.
        if (!integer->is_number_integer() ||
            (integer->is_number_unsigned() ? integer->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                           : integer->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                                 integer->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
            return Fail("'int' is not a 32-bit integer");
        key.intValue = integer->get<std::int32_t>();
    }
    key.name = std::move(name.Value());
    key.floatValue = number.Value();
    key.stringValue = std::move(text.Value());
    return key;
}

// Needs bones and slots complete, since timelines are stored by index into them. The timelines
// come before the duration because they determine lastTime, its default and lower bound.
Result<void> ReadAnimation(const json& item, SkeletonDefinition& skeleton) {
    AnimationData animation;
    auto name = Text(item, "name", true);
    if (!name) return Fail(name.Error());
    animation.name = std::move(name.Value());
    const auto fail = [&](const std::string& what) { return Fail(fmt::format("animation '{}': {}", animation.name, what)); };
    if (Taken(skeleton.animations, animation.name)) return fail("is defined twice");
    float lastTime = 0;
    auto bones = Table(item, "bones");
    auto slots = Table(item, "slots");
    if (!bones || !slots) return fail(bones ? slots.Error() : bones.Error());
    if (auto read = ReadBoneTimelines(*bones.Value(), skeleton, animation, lastTime); !read) return fail(read.Error());
    if (auto read = ReadSlotTimelines(*slots.Value(), skeleton, animation, lastTime); !read) return fail(read.Error());
    auto drawOrder = ReadKeys<DrawOrderKey>(item, "drawOrder", lastTime, [&](const json& key, float time) {
        return ReadDrawOrderKey(key, time, skeleton);
    });
    auto events = ReadKeys<EventKey>(item, "events", lastTime, ReadEventKey);
    if (!drawOrder || !events) return fail(drawOrder ? events.Error() : drawOrder.Error());
    animation.drawOrder = std::move(drawOrder.Value());
    animation.events = std::move(events.Value());
    // Keys ending at 1.2 s without a "duration" give 1.2; a duration of 2 is kept, and 1 fails
    // because keys would lie beyond the end. An animation without keys or duration gets 0.
    auto duration = Number(item, "duration", lastTime);
    if (!duration) return fail(duration.Error());
    if (duration.Value() < lastTime || duration.Value() > MaxSeconds)
        return fail(fmt::format("'duration' is outside its last key's {} s to {} s", lastTime, MaxSeconds));
    animation.duration = duration.Value();
    skeleton.animations.push_back(std::move(animation));
    return {};
}

// Runs after the animations, as both names of a pair must be among them. Without a "mix" object
// the default time is 0 and there are no pairs.
Result<void> ReadMixes(const json& root, SkeletonDefinition& skeleton) {
    auto mix = Table(root, "mix");
    if (!mix) return Fail(mix.Error());
    auto fallback = Number(*mix.Value(), "default", 0);
    auto pairs = List(*mix.Value(), "pairs", MaxAnimations * 4);
    if (!fallback || !pairs) return Fail(fmt::format("mix: {}", fallback ? pairs.Error() : fallback.Error()));
    if (fallback.Value() < 0 || fallback.Value() > MaxSeconds) return Fail("mix: 'default' is outside 0 to 3600 s");
    skeleton.defaultMix = fallback.Value();
    return EachItem(*pairs.Value(), "mix: pairs", [&](const json& item) -> Result<void> {
        auto from = Text(item, "from", true);
        auto to = Text(item, "to", true);
        auto duration = Number(item, "duration", 0);
        for (const std::string* error : {&from.Error(), &to.Error(), &duration.Error()})
            if (!error->empty()) return Fail(*error);
        for (const std::string* animation : {&from.Value(), &to.Value()})
            if (!Taken(skeleton.animations, *animation)) return Fail(fmt::format("no animation '{}'", *animation));
        if (duration.Value() < 0 || duration.Value() > MaxSeconds) return Fail("'duration' is outside 0 to 3600 s");
        // A repeated pair is kept; MixTime answers with the earlier one.
        skeleton.mixes.push_back({std::move(from.Value()), std::move(to.Value()), duration.Value()});
        return {};
    });
}

Result<SkeletonDefinition> ReadSkeleton(std::string_view text, const engine::AssetResolver& resolver) {
    // Depth is checked on the raw text, before the parser builds a tree from it.
    if (!engine::JsonNestingWithin(text, MaxNesting)) return Fail(fmt::format("JSON nests deeper than {}", MaxNesting));
    // With exceptions off, malformed text comes back as a discarded value, so this failure travels
    // as a Result like the others.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return Fail("not JSON");
    if (!root.is_object()) return Fail("not a JSON object");
    SkeletonDefinition skeleton;
    // The lists are pointers into root (or the shared empty value), so root has to stay alive
    // until all of them have been read.
    auto atlas = Text(root, "atlas", false);
    auto bones = List(root, "bones", MaxBones);
    auto slots = List(root, "slots", MaxSlots);
    auto animations = List(root, "animations", MaxAnimations);
    for (const std::string* error : {&atlas.Error(), &bones.Error(), &slots.Error(), &animations.Error()})
        if (!error->empty()) return Fail(*error);
    // Catches a missing "bones" too, which List turns into an empty list.
    if (bones.Value()->empty()) return Fail("'bones' is empty: a skeleton needs its root bone");
    // The order is fixed by the references: slots look up bones, animations look up both, mixes
    // look up animations. Each step runs only if the one before succeeded, and a failure discards
    // the partly filled skeleton.
    Result<void> read = EachItem(*bones.Value(), "bones", [&](const json& item) { return ReadBone(item, skeleton); });
    if (read) read = EachItem(*slots.Value(), "slots", [&](const json& item) {
        return ReadSlot(item, atlas.Value(), resolver, skeleton);
    });
    if (read) read = EachItem(*animations.Value(), "animations", [&](const json& item) { return ReadAnimation(item, skeleton); });
    if (read) read = ReadMixes(root, skeleton);
    if (!read) return Fail(read.Error());
    return skeleton;
}

}  // namespace

// In here json is the file's text and hides the alias of that name. A failure gives the message
// with the file name in front and creates no data object; on success the asset is named from the
// file name and its scale is still the initial 1.
Result<std::shared_ptr<SkeletonData>> SkeletonData::Parse(std::string_view json, std::string_view fileName,
                                                          const engine::AssetResolver& resolver) {
    auto definition = ReadSkeleton(json, resolver);
    if (!definition) return Fail(fmt::format("skeleton '{}': {}", fileName, definition.Error()));
    auto data = std::make_shared<SkeletonData>(std::move(definition.Value()));
    data->SetName(engine::AssetNameOf(fileName));
    return data;
}

}  // namespace platform
