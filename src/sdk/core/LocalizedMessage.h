#pragma once
// Localized messages as named-format placeholders: under the prefix ("@" by default) "{@key}" is the
// pack's message for key, formatted with the same source; "{@#n/one/other}" chooses by the plural of
// n, "{@%g/male/female/neuter}" by the Gender value g. The chosen parts are placeholders themselves.

#include "sdk/core/NamedFormatExtension.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Tessera {
class ILogger;
}

namespace Tessera::Localization {

using LangpackDelegate = std::function<std::string(const std::string& key)>;

class LocalizedMessage {
public:
    static constexpr const char* DefaultNamedFormatPrefix = "@";
    static constexpr char PluralPrefix = '#';
    static constexpr char GenderPrefix = '%';
    static constexpr char Separator = '/';

    static void Initialize(LangpackDelegate langpackDelegate);
    /// Throws ArgumentNullException for an empty pack ("langpackDelegate") or prefix ("prefix"),
    /// ArgumentException for a prefix holding the separator. Takes the prefix over from any other handler.
    static void Initialize(const std::string& prefix, LangpackDelegate langpackDelegate);
    static bool IsInitialized();

    /// The pack's message for key formatted with the source. Throws InvalidOperationException
    /// "should be initialize" before Initialize.
    static std::string Resolve(const std::string& key, const Extensions::NamedSource* source);
    template <class T>
    static std::string Resolve(const std::string& key, const T* source) {
        const Extensions::NamedSource map = source ? Extensions::NamedFormatExtension::SourceOf(source->NamedProperties())
                                                   : Extensions::NamedSource{};
        return Resolve(key, &map);
    }

    /// Tests only: unregisters the handler and forgets the pack.
    static void Reset();
};

}  // namespace Tessera::Localization
