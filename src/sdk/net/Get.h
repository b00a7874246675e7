#pragma once
// A GET request whose query lives in its parameters: the URI is rebuilt from its base and the
// parameters at every send, so sending it again never repeats the query.

#include "sdk/core/QueryParameter.h"
#include "sdk/net/HTTPRequest.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Tessera::Network {

class Get : public HTTPRequest {
public:
    /// The URL's query moves into the parameters; throws UriFormatException for a malformed URL.
    explicit Get(const std::string& url, HTTPRequestType type = HTTPRequestType::Text);

    void AddParam(const std::string& name, const std::string& value, std::initializer_list<std::string> moreValues = {}) {
        parameters_.AddParam(name, value, moreValues);
    }
    void AddParam(const QueryParameter::ValueMap& pairs) { parameters_.AddParam(pairs); }
    void AddParam(const QueryParameter::ParameterMap& lists) { parameters_.AddParam(lists); }
    std::string GetParam(const std::string& name) const { return parameters_.GetParam(name); }
    std::vector<std::string> GetParams(const std::string& name) const { return parameters_.GetParams(name); }
    QueryParameter::ParameterMap GetAllParams() const { return parameters_.GetAllParams(); }
    bool ParamsIsEmpty() const { return parameters_.IsEmpty(); }

protected:
    void OnBeforeSend() override;

private:
    QueryParameter parameters_;
    std::string base_;     // the URI without the query
    std::string sentUri_;  // what the last send made of it
};

}  // namespace Tessera::Network
