#pragma once
// A currency of the store's prices: its ISO 4217 code and the symbol shown beside amounts.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tessera::Billing {

class Currency {
public:
    Currency(std::string code, std::string symbol) : code_(std::move(code)), symbol_(std::move(symbol)) {}

    const std::string& Code() const { return code_; }
    const std::string& Symbol() const { return symbol_; }

    /// The currency of an upper-case code from the symbol table; the default for an absent or empty
    /// code, a code not in the table (lower case included) and one whose symbol is empty.
    static std::optional<Currency> Resolve(std::optional<std::string_view> code,
                                           std::optional<Currency> defaultValue = std::nullopt);

    friend bool operator==(const Currency&, const Currency&) = default;

private:
    std::string code_;
    std::string symbol_;
};

}  // namespace Tessera::Billing
