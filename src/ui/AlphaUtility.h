#pragma once
// Alpha of images and texts; a text's rich-text colour tags fade with it.

namespace engine {
class Object;
}  // namespace engine

class AlphaUtility {
public:
    /// The image's alpha; or the text's alpha together with every "<alpha in hex>>" of its content
    /// (the alpha byte closing an eight-digit colour tag). Other objects are left unchanged.
    static void SetAlpha(engine::Object& target, float alpha);
    /// SetAlpha on the target and every descendant; nothing for nullptr.
    static void AlphaObj(engine::Object* target, float alpha);
};
