/*
 * Collects name and value pairs and encodes them as a form body.
 */
#include "sdk/accounts/WWWForm.h"

#include "sdk/core/UriHelper.h"

namespace Tessera::Network {

HeaderTable WWWForm::Headers() const { return HeaderTable{{"Content-Type", ContentType}}; }

std::vector<std::uint8_t> WWWForm::Data() const {
    std::string text;
    for (const auto& [name, value] : fields_) {
        // Each field adds at least "=", so non-empty text means a field came before.
        if (!text.empty()) text += '&';
        text += UriHelper::Escape(name) + "=" + UriHelper::Escape(value);
    }
    return {text.begin(), text.end()};
}

}  // namespace Tessera::Network
