/*
 * Parses query text into an insertion-ordered map from name to value list, and writes it back. The
 * AddParam overloads all end in the one that appends to a name's list, so a repeated name gathers
 * values instead of replacing them. Decoding happens on the way in and escaping on the way out;
 * the map holds plain text.
 */
#include "sdk/core/QueryParameter.h"

#include "sdk/core/UriHelper.h"

#include <algorithm>

namespace Tessera {

QueryParameter QueryParameter::ParseQuery(std::string_view query) {
    QueryParameter parameters;
    if (query.starts_with('?')) query.remove_prefix(1);
    if (query.empty()) return parameters;
    std::size_t start = 0;
    // For "?a=1&b=2=3&=x&c" this stores a with "1", b with "2", nothing for "=x", and c with the
    // empty value. The last item ends at size(), so start becomes size() + 1 and the loop stops.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view item = query.substr(start, end - start);
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = item.substr(equals + 1);
            value = value.substr(0, value.find('='));
        }
        // Unescaping comes after the splitting, so an encoded "%26" or "%3D" stays part of the
        // text and is not taken for a separator.
        if (!name.empty()) parameters.AddParam(UriHelper::Unescape(name), UriHelper::Unescape(value));
        start = end + 1;
    }
    return parameters;
}

void QueryParameter::AddParam(const std::string& name, const std::string& value, std::initializer_list<std::string> moreValues) {
    auto& values = parameters_[name];
    values.push_back(value);
    values.insert(values.end(), moreValues.begin(), moreValues.end());
}

void QueryParameter::AddParam(const QueryParameter& other) {
    // Appending to the lists while iterating over them would invalidate the iterators, so adding
    // an object to itself works from a copy and doubles each list: [1] becomes [1, 1].
    if (&other == this) {
        const QueryParameter copy = other;
        AddParam(copy);
        return;
    }
    for (const auto& [name, values] : other.parameters_)
        for (const std::string& value : values) AddParam(name, value);
}

void QueryParameter::AddParam(const ValueMap& pairs) {
    for (const auto& [name, value] : pairs) AddParam(name, value);
}

// Merges value by value, so a name with an empty list is not added, unlike in the constructor that
// adopts a map.
void QueryParameter::AddParam(const ParameterMap& lists) {
    for (const auto& [name, values] : lists)
        for (const std::string& value : values) AddParam(name, value);
}

std::string QueryParameter::GetParam(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() || found->second.empty() ? std::string() : found->second.front();
}

std::vector<std::string> QueryParameter::GetParams(const std::string& name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? std::vector<std::string>() : found->second;
}

std::string QueryParameter::ToString() const {
    std::string query;
    for (const auto& [name, values] : parameters_) {
        for (const std::string& value : values) {
            // Depends on the text written so far, so a name without values leaves no stray '&'.
            if (!query.empty()) query += '&';
            query += UriHelper::Escape(name) + "=" + UriHelper::Escape(value);
        }
    }
    return query;
}

std::string QueryParameter::ToQuery() const {
    const std::string query = ToString();
    return query.empty() ? query : "?" + query;
}

}  // namespace Tessera
