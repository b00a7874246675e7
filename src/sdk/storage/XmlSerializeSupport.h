#pragma once
// The XML bytes in which a dictionary from text to any value is saved (the game-services shared data):
// UTF-8 with a byte-order mark, no declaration, no indentation, then zero bytes up to the capacity of the
// buffer it was written in.

#include "engine/Result.h"
#include "sdk/storage/StoredValue.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessera {

/// Value types with an XML form: std::string, bool, int32_t, int64_t, float, double, and null.
class XmlSerializeSupport {
public:
    /// Entries in the dictionary's iteration order. Fails for a value of another type, or for text that
    /// XML cannot carry (control characters).
    template <class TDictionary>
    static engine::Result<std::vector<uint8_t>> ToXml(const TDictionary& dictionary);

    /// Assigns every entry of buffer into dictionary (entries under other keys stay); reading stops at the
    /// first zero byte. Accepts only the value types above. Entries read before a structural fault stay
    /// assigned; text that is not well-formed XML assigns nothing.
    template <class TDictionary>
    static engine::Result<void> WriteFromXml(TDictionary& dictionary, std::span<const uint8_t> buffer);

private:
    using Entry = std::pair<std::string_view, const StoredValue*>;
    using Assign = std::function<void(std::string key, StoredValue value)>;

    static engine::Result<std::vector<uint8_t>> Write(std::span<const Entry> entries);
    static engine::Result<void> Read(std::span<const uint8_t> buffer, const Assign& assign);
};

template <class TDictionary>
engine::Result<std::vector<uint8_t>> XmlSerializeSupport::ToXml(const TDictionary& dictionary) {
    std::vector<Entry> entries;
    for (const auto& [key, value] : dictionary) entries.emplace_back(key, &value);
    return Write(entries);
}

template <class TDictionary>
engine::Result<void> XmlSerializeSupport::WriteFromXml(TDictionary& dictionary, std::span<const uint8_t> buffer) {
    return Read(buffer, [&dictionary](std::string key, StoredValue value) {
        dictionary.insert_or_assign(std::move(key), std::move(value));
    });
}

}  // namespace Tessera
