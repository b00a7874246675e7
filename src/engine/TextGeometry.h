#pragma once
// Hands the character geometry of labels to their mesh modifiers after the late phase of each frame
// in which it changed, with or without a renderer. Reach it with runtime.Service<TextGeometry>();
// labels register themselves while enabled.

#include <cstddef>
#include <vector>

namespace engine {

class Runtime;
class Text;

class TextGeometry {
public:
    explicit TextGeometry(Runtime& runtime);
    TextGeometry(const TextGeometry&) = delete;
    TextGeometry& operator=(const TextGeometry&) = delete;

    /// Enabled labels in active hierarchies.
    std::size_t Count() const { return texts_.size(); }

private:
    friend class Text;
    void Add(Text& text);
    void Remove(Text& text);
    void Step();

    std::vector<Text*> texts_;
};

}  // namespace engine
