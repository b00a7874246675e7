#pragma once
// The layout sizes of an object, combined from its enabled layout sources.

namespace engine {

class Object;

class LayoutUtility {
public:
    static float MinSize(const Object& object, int axis);
    /// Never below the minimum size.
    static float PreferredSize(const Object& object, int axis);
    static float FlexibleSize(const Object& object, int axis);
    /// Whether an enabled layout element takes the object out of its parent's layout.
    static bool IgnoresLayout(const Object& object);
};

}  // namespace engine
