#pragma once
// What a follower component on the same object follows; the character follower of the action-script
// engine implements it, so that markers below it can watch the followed object.

namespace engine {
class Object;
}  // namespace engine

class FollowedObject {
public:
    virtual ~FollowedObject() = default;
    /// The object being followed; nullptr when none is set.
    virtual engine::Object* Following() const = 0;
};
