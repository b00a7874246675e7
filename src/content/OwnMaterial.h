#pragma once
// The per-object material copy of a graphic, through which every tint and texture write goes, so
// that objects built from one shared material keep their own look.

#include <string_view>

namespace engine {
class Graphic;
class Material;
class Object;
}  // namespace engine

class OwnMaterial {
public:
    /// The graphic's own copy, ready for a write of the property; made on the first write. Under a
    /// scroll view every write takes a fresh copy (named as the old one) and destroys the old one.
    /// nullptr, and nothing copied, when the graphic's material lacks the property.
    static engine::Material* ForWrite(engine::Graphic& graphic, std::string_view property);
    /// Destroys the copy of the object's first graphic, and when recursive those of the whole tree.
    /// Graphics whose destruction has begun count too, so that a view cleans its tree as it goes.
    static void DestroyCopies(engine::Object& object, bool recursive);
};
