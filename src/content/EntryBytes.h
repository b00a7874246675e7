#pragma once
// The bytes of an extracted archive entry: a text, or a buffer that its writer fills without its
// being cleared first (a table's text is megabytes).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class EntryBytes {
public:
    EntryBytes() = default;
    explicit EntryBytes(std::string text) : text_(std::move(text)) {}

    /// size bytes whose values are undefined until written through Data().
    static EntryBytes Uninitialised(std::size_t size) {
        EntryBytes bytes;
        bytes.buffer_.reset(new char[std::max<std::size_t>(size, 1)]);
        bytes.size_ = size;
        return bytes;
    }

    char* Data() { return buffer_ ? buffer_.get() : text_.data(); }
    std::size_t Size() const { return buffer_ ? size_ : text_.size(); }
    std::string_view View() const { return buffer_ ? std::string_view(buffer_.get(), size_) : std::string_view(text_); }
    /// Keeps the first size bytes.
    void Shrink(std::size_t size) {
        if (buffer_) size_ = std::min(size_, size);
        else if (size < text_.size()) text_.resize(size);
    }
    std::string ToString() && { return buffer_ ? std::string(View()) : std::move(text_); }

private:
    std::string text_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
};
