#pragma once
// The parameters of a URL query: names in the order first added, each with its values in order.

#include <tsl/ordered_map.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera {

class QueryParameter {
public:
    using ParameterMap = tsl::ordered_map<std::string, std::vector<std::string>>;
    using ValueMap = tsl::ordered_map<std::string, std::string>;

    QueryParameter() = default;
    /// Adopts the map as it is, empty value lists included.
    explicit QueryParameter(ParameterMap parameters) : parameters_(std::move(parameters)) {}

    /// A leading "?" is dropped; items are split at '&' and '=' (text after a second '=' is dropped,
    /// an item without '=' has the empty value, an item with an empty name is skipped) and
    /// percent-decoded, '+' kept.
    static QueryParameter ParseQuery(std::string_view query);

    void AddParam(const std::string& name, const std::string& value, std::initializer_list<std::string> moreValues = {});
    void AddParam(const QueryParameter& other);
    void AddParam(const ValueMap& pairs);
    void AddParam(const ParameterMap& lists);

    /// The first value; the empty text for an absent name or one without values.
    std::string GetParam(const std::string& name) const;
    /// A copy of the name's values; empty for an absent name.
    std::vector<std::string> GetParams(const std::string& name) const;
    ParameterMap GetAllParams() const { return parameters_; }
    bool IsEmpty() const { return parameters_.empty(); }

    /// "n=x&n=z&m=y", escaped with UriHelper; a name without values writes nothing.
    std::string ToString() const;
    /// "?" and ToString(), or the empty text when nothing would follow it.
    std::string ToQuery() const;

private:
    ParameterMap parameters_;
};

}  // namespace Tessera
