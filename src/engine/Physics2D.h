#pragma once
// The 2D colliders of one runtime: point and segment queries, and trigger contacts found once a frame.
// Reach it with runtime.Service<Physics2D>().

#include "engine/Math.h"
#include "engine/RaycastHit2D.h"

#include <cstddef>
#include <vector>

namespace engine {

class Collider2D;
class Runtime;

class Physics2D {
public:
    /// Every layer; otherwise bit n of a mask selects the objects of layer n.
    static constexpr int AllLayers = -1;

    /// Steps the trigger contacts in the runtime's Late phase of every frame.
    explicit Physics2D(Runtime& runtime);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// The colliders whose shape holds the point (outlines included), in the order they were enabled.
    std::vector<Collider2D*> OverlapPoint(Vector2 point, int layerMask = AllLayers) const;
    /// Every collider the segment meets, one hit each where it enters, nearest to start first.
    std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = AllLayers) const;
    /// LinecastAll from origin along direction (any length but zero) for distance world units.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                         int layerMask = AllLayers) const;

    /// Compares the overlaps of pairs with at least one trigger (colliders of one object excepted)
    /// with the last step's, and tells both objects: exits first, then enters and stays.
    void Step();
    std::size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class Collider2D;
    struct Contact {
        Collider2D* a;
        Collider2D* b;
        bool entered;
    };

    void Add(Collider2D& collider);
    /// Ends the collider's contacts at once, so that no contact outlives one of its colliders.
    void Remove(Collider2D& collider);
    Contact* FindContact(const Collider2D* a, const Collider2D* b);
    static bool InMask(const Collider2D& collider, int layerMask);

    std::vector<Collider2D*> colliders_;  // enabled in an active hierarchy, in the order they were
    std::vector<Contact> contacts_;
};

}  // namespace engine
