#pragma once
// What a subtree fade changes: anything drawn with an alpha (images, texts, canvas groups).

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
