#pragma once
// The siblings of a node of the quest-progress tree: the other children of its parent, in their order.

#include <memory>
#include <vector>

/// Empty when the parent is gone or unknown.
template <typename Node, typename Parent>
std::vector<std::shared_ptr<Node>> SiblingNodes(const std::weak_ptr<Parent>& parent, const Node* self) {
    std::vector<std::shared_ptr<Node>> siblings;
    if (const auto node = parent.lock())
        for (const auto& child : node->children)
            if (child && child.get() != self) siblings.push_back(child);
    return siblings;
}
