#pragma once
// A small skeleton for the runtime's tests: a chain of three bones, two slots, and animations that
// key each kind of timeline. Its atlas is one texture of two texels: "red" and "white".

#include "engine/Asset.h"
#include "platform/SkeletonData.h"
#include "support/MapAssetResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skeleton_fixture {

/// Root at (10, 20) turned 90°; b1 100 along it, turned back by 90° and stretched twice along its x;
/// b2 at (50, 10) of b1, turned 45°. Slot "a" (on b1) shows the region "a1" (10 × 20) and can show
/// "a2"; slot "b" (on b2, grey) a point; a second slot named "a" (id "a_other", on root) shows nothing.
inline const char* Json() {
    return R"({
 "atlas": "atlas.png",
 "bones": [{"name": "root", "x": 10, "y": 20, "rotation": 90},
           {"name": "b1", "parent": "root", "x": 100, "rotation": -90, "scaleX": 2},
           {"name": "b2", "parent": "b1", "x": 50, "y": 10, "rotation": 45}],
 "slots": [{"name": "a", "bone": "b1", "attachment": "a1",
            "attachments": {"a1": {"type": "region", "sprite": "red", "width": 10, "height": 20},
                            "a2": {"type": "region", "sprite": "white", "x": 5, "rotation": 90, "width": 4, "height": 2}}},
           {"name": "b", "bone": "b2", "color": [0.5, 0.5, 0.5], "attachment": "p", "attachments": {"p": {"type": "point"}}},
           {"name": "a", "id": "a_other", "bone": "root", "attachments": {"a1": {"type": "point"}}}],
 "animations": [
  {"name": "keys", "duration": 3,
   "bones": {"b1": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10, "curve": "stepped"}, {"time": 2, "value": 30}],
                    "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 10, "y": -10}],
                    "scale": [{"time": 1, "x": 2, "y": 3}]}}},
  {"name": "slots", "duration": 2,
   "slots": {"a": {"attachment": [{"time": 0.5, "name": "a2"}, {"time": 1, "name": null}],
                   "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [0, 0, 0, 0.5]}]},
             "a_other": {"attachment": [{"time": 0.5, "name": "a1"}]}},
   "drawOrder": [{"time": 0.5, "order": ["b", "a_other", "a"]}, {"time": 1.5, "order": null}]},
  {"name": "events", "duration": 1,
   "events": [{"time": 0.2, "name": "x", "int": 3}, {"time": 0.8, "name": "y", "float": 0.5, "string": "why"}]},
  {"name": "from", "bones": {"b1": {"rotate": [{"time": 0, "value": 0}], "translate": [{"time": 0, "x": 0}]}}},
  {"name": "to", "bones": {"b1": {"rotate": [{"time": 0, "value": 40}], "translate": [{"time": 0, "x": 20}]}},
   "slots": {"a": {"attachment": [{"time": 0, "name": "a2"}]}}}
 ],
 "mix": {"pairs": [{"from": "from", "to": "to", "duration": 0.2}]}
})";
}

/// The atlas: a 2 × 1 texture, red left, white right, with a sprite on each texel.
inline testing_support::MapAssetResolver Resolver() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 2;
    texture->height = 1;
    texture->rgba = {255, 0, 0, 255, 255, 255, 255, 255};
    testing_support::MapAssetResolver resolver;
    for (const auto& [name, x] : {std::pair{"red", 0.0f}, std::pair{"white", 1.0f}}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName(name);
        sprite->texture = texture;
        sprite->rect = {x, 0, 1, 1};
        resolver.Add("atlas.png", sprite, name);
    }
    return resolver;
}

inline std::shared_ptr<platform::SkeletonData> Data(const std::string& json = Json()) {
    auto parsed = platform::SkeletonData::Parse(json, "Skeleton/test.skel.json", Resolver());
    EXPECT_TRUE(parsed.Ok()) << parsed.Error();
    return parsed ? parsed.Value() : nullptr;
}

}  // namespace skeleton_fixture
