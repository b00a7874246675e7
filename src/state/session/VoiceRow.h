#pragma once
// The part the four voice-table rows share: the speaker's resource id and one list of names per
// situation, each list the cells of the columns whose names begin with the situation's prefix.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TableCsvReader;

using VoiceNames = std::vector<std::string>;

class VoiceColumns {
public:
    /// The current row's "resource_id".
    static std::string ResourceId(const TableCsvReader& reader);
    /// The current row's cells of every column whose name begins with prefix, in header order, empty
    /// cells kept as empty texts. Columns that match no prefix are never read.
    static VoiceNames Read(const TableCsvReader& reader, std::string_view prefix);

    template <std::size_t Count>
    static std::array<VoiceNames, Count> ReadAll(const TableCsvReader& reader,
                                                 const std::array<std::string_view, Count>& prefixes) {
        std::array<VoiceNames, Count> lists;
        for (std::size_t i = 0; i < Count; ++i) lists[i] = Read(reader, prefixes[i]);
        return lists;
    }
};

/// Row is the record deriving from it; it names its prefixes in ColumnPrefixes, in property order.
template <typename Row, std::size_t Count>
class VoiceRow {
public:
    using Lists = std::array<VoiceNames, Count>;
    using Prefixes = std::array<std::string_view, Count>;

    VoiceRow(std::string resourceId, Lists lists) : resourceId_(std::move(resourceId)), lists_(std::move(lists)) {}

    /// The current row; throws what the reader's getters throw.
    static std::shared_ptr<const Row> FromRow(const TableCsvReader& reader) {
        std::string resourceId = VoiceColumns::ResourceId(reader);
        return std::make_shared<const Row>(std::move(resourceId), VoiceColumns::ReadAll(reader, Row::ColumnPrefixes));
    }

    const std::string& ResourceId() const { return resourceId_; }

protected:
    const VoiceNames& List(std::size_t index) const { return lists_[index]; }

private:
    std::string resourceId_;
    Lists lists_;
};
