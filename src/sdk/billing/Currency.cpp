/*
 * Looks up a currency's symbol by binary search in a table fixed at compile time. Resolve trusts
 * the table's order, which the assertion below it checks during the build. A new row must
 * therefore go in at its place in code order, and the array size must grow with it.
 */
#include "sdk/billing/Currency.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tessera::Billing {

namespace {

using SymbolRow = std::pair<std::string_view, std::string_view>;

// In code order. GEL and RON have no symbol of their own. The Arabic-script abbreviations end in a
// right-to-left mark (U+200F), which keeps their dots on the right side of the letters.
constexpr std::array<SymbolRow, 92> currencySymbolMap{{
    {"AED", "\u062F.\u0625.\u200F"}, {"AFN", "؋"}, {"ALL", "Lekë"}, {"AMD", "դր."},
    {"ARS", "$"}, {"AUD", "$"}, {"AZN", "man."}, {"BAM", "KM"},
    {"BDT", "৳"}, {"BGN", "лв."}, {"BHD", "\u062F.\u0628.\u200F"}, {"BOB", "Bs"},
    {"BRL", "R$"}, {"BYR", "р."}, {"BZD", "$"}, {"CAD", "$"},
    {"CHF", "CHF"}, {"CLP", "$"}, {"CNY", "¥"}, {"COP", "$"},
    {"CRC", "₡"}, {"CZK", "Kč"}, {"DKK", "kr"}, {"DOP", "$"},
    {"DZD", "\u062F.\u062C.\u200F"}, {"EGP", "\u062C.\u0645.\u200F"}, {"ETB", "ብር"}, {"EUR", "€"},
    {"GBP", "£"}, {"GEL", ""}, {"GTQ", "Q"}, {"HKD", "$"},
    {"HNL", "L"}, {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"},
    {"ILS", "₪"}, {"INR", "₹"}, {"IQD", "\u062F.\u0639.\u200F"}, {"IRR", "ریال"},
    {"ISK", "kr"}, {"JMD", "$"}, {"JOD", "\u062F.\u0623.\u200F"}, {"JPY", "￥"},
    {"KES", "Ksh"}, {"KHR", "៛"}, {"KRW", "₩"}, {"KWD", "\u062F.\u0643.\u200F"},
    {"LAK", "₭"}, {"LBP", "\u0644.\u0644.\u200F"}, {"LKR", "රු."}, {"LTL", "Lt"},
    {"LYD", "\u062F.\u0644.\u200F"}, {"MAD", "\u062F.\u0645.\u200F"}, {"MKD", "ден"}, {"MOP", "MOP$"},
    {"MXN", "$"}, {"NGN", "₦"}, {"NIO", "C$"}, {"NOK", "kr"},
    {"NPR", "नेरू"}, {"NZD", "$"}, {"OMR", "\u0631.\u0639.\u200F"}, {"PAB", "B/."},
    {"PEN", "S/."}, {"PHP", "₱"}, {"PKR", "Rs"}, {"PLN", "zł"},
    {"PYG", "₲"}, {"QAR", "\u0631.\u0642.\u200F"}, {"RON", ""}, {"RSD", "din."},
    {"RUB", "руб."}, {"RWF", "RF"}, {"SAR", "\u0631.\u0633.\u200F"}, {"SEK", "kr"},
    {"SGD", "$"}, {"SYP", "\u0644.\u0633.\u200F"}, {"THB", "฿"}, {"TJS", "сом"},
    {"TND", "\u062F.\u062A.\u200F"}, {"TRY", "₺"}, {"TTD", "$"}, {"TWD", "NT$"},
    {"UAH", "₴"}, {"USD", "$"}, {"UYU", "$"}, {"UZS", "soʻm"},
    {"VEF", "Bs."}, {"VND", "₫"}, {"YER", "\u0631.\u064A.\u200F"}, {"ZAR", "R"},
}};

// Also catches an array size larger than the number of rows: the spare rows would have empty codes
// after ZAR and break the order. Equal neighbours pass, and the search would then find the first
// of them.
static_assert(std::ranges::is_sorted(currencySymbolMap, {}, &SymbolRow::first), "the table is searched in code order");

}  // namespace

std::optional<Currency> Currency::Resolve(std::optional<std::string_view> code, std::optional<Currency> defaultValue) {
    if (!code || code->empty()) return defaultValue;
    // Gives the first row whose code is not less than the one asked for, which need not be a
    // match: EUX lands on GBP, while ZZZ and usd land on the end. The test below must check for
    // the end before it reads the row. GEL is found, but its empty symbol still gives the default.
    const auto row = std::ranges::lower_bound(currencySymbolMap, *code, {}, &SymbolRow::first);
    if (row == currencySymbolMap.end() || row->first != *code || row->second.empty()) return defaultValue;
    return Currency(std::string(row->first), std::string(row->second));
}

}  // namespace Tessera::Billing
