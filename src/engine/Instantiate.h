#pragma once
// Copies of live subtrees.

namespace engine {

class Object;

/// Copies the original and its subtree by writing each component's fields and reading them into
/// its copy, in tree order, inside one creation batch. Node references inside the subtree point to
/// the copies; references outside it stay. The copy is named after the original plus "(Clone)" and
/// keeps its local placement under parent (a scene root when nullptr). Components of unregistered
/// types are logged and skipped.
Object& Instantiate(const Object& original, Object* parent = nullptr);

}  // namespace engine
