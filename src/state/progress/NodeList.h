#pragma once
// A list of nodes of the quest-progress tree held weakly. One build owns all of its nodes together, so
// the links between them must not own: a node held from outside keeps its whole build, and with it
// every link, alive.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

template <typename Node>
class NodeList {
public:
    /// Yields each node as a shared_ptr; empty for a node whose owner is gone (only hand-made nodes).
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::shared_ptr<Node>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::shared_ptr<Node>;

        Iterator() = default;
        explicit Iterator(typename std::vector<std::weak_ptr<Node>>::const_iterator at) : at_(at) {}
        std::shared_ptr<Node> operator*() const { return at_->lock(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        typename std::vector<std::weak_ptr<Node>>::const_iterator at_;
    };

    void push_back(const std::shared_ptr<Node>& node) { nodes_.push_back(node); }
    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    Iterator begin() const { return Iterator(nodes_.begin()); }
    Iterator end() const { return Iterator(nodes_.end()); }

private:
    std::vector<std::weak_ptr<Node>> nodes_;
};
