/*
 * Serves localized text through the named-format engine by registering Handle under a configurable
 * prefix. A placeholder reaches Handle, whose first character picks a gender choice, a plural
 * choice or a plain message. Choices turn the selected part back into a placeholder, and messages
 * are formatted with the same source, so the two can nest through NamedFormat. The pack, prefix
 * and initialized flag are process-wide behind one mutex, while the chain of keys being resolved
 * is kept per thread. Initialize has to come before Resolve.
 */
#include "sdk/core/LocalizedMessage.h"

#include "sdk/core/FormatException.h"
#include "sdk/core/Gender.h"
#include "sdk/core/Logger.h"
#include "sdk/core/TryParseInt32.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/InvalidOperationException.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace Tessera::Localization {

using Extensions::NamedFormatExtension;
using Extensions::NamedSource;

namespace {

struct Service {
    std::mutex lock;
    bool initialized = false;
    std::shared_ptr<ILogger> logger;
    std::shared_ptr<const LangpackDelegate> langpack;
    std::string currentPrefix;
};

Service& MessageService() {
    static Service service;
    return service;
}

// Hands out shared ownership, so the pack is called without the lock held and stays alive even if
// Initialize or Reset replaces it during the call.
std::shared_ptr<const LangpackDelegate> Langpack() {
    Service& service = MessageService();
    std::lock_guard lock(service.lock);
    return service.langpack;
}

// Cuts at each separator and keeps empty parts: "n//x" gives "n", "" and "x", and the empty text
// gives one empty part. There is no escape, so a choice written inline within another choice is
// cut up too; put the inner one in its own message and name its key.
std::vector<std::string> Split(const std::string& format) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = format.find(LocalizedMessage::Separator); at != std::string::npos;
         at = format.find(LocalizedMessage::Separator, start)) {
        parts.push_back(format.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(format.substr(start));
    return parts;
}

// Wrapping the part in braces is what makes nesting work: under the prefix "@", the part "@key"
// becomes "{@key}" and comes back through Handle.
std::string Placeholder(const std::string& text, const NamedSource* source) {
    return NamedFormatExtension::NamedFormat("{" + text + "}", source);
}

// The selector is formatted to text first and then parsed, so the source may supply anything whose
// text reads as a 32-bit integer.
int32_t Selector(const std::string& selector, const NamedSource* source) {
    const auto value = TryParseInt32(Placeholder(selector, source));
    if (!value) throw FormatException("Input string was not in a correct format.");
    return *value;
}

// For "n/one/other" with n = 3 the parts are "n", "one" and "other"; 3 is above 1, so the result
// is that of "{other}". The values -1, 0 and 1 take the middle part.
std::string Plural(const std::string& format, const NamedSource* source) {
    if (format.empty()) throw InvalidOperationException("invalid format: " + format);
    const std::vector<std::string> parts = Split(format);
    if (parts.size() != 3) throw InvalidOperationException("invalid plural format: " + format);
    // Widened to 64 bits so that the absolute value of the smallest 32-bit integer still fits.
    const int64_t count = Selector(parts[0], source);
    return Placeholder(std::llabs(count) <= 1 ? parts[1] : parts[2], source);
}

std::string GenderChoice(const std::string& format, const NamedSource* source) {
    if (format.empty()) throw InvalidOperationException("invalid format: " + format);
    const std::vector<std::string> parts = Split(format);
    if (parts.size() < 2) throw InvalidOperationException("invalid gender format: " + format);
    const Gender& gender = Enumeration<>::FromValueStrictly<Gender>(Selector(parts[0], source));
    // The first choice is the fallback. With "g/he/she" there are three parts, so Female takes
    // index 2, while Neuter would need a fourth part and stays at index 1.
    std::size_t chosen = 1;
    if (gender.Equals(&Gender::Female) && parts.size() > 2) chosen = 2;
    if (gender.Equals(&Gender::Neuter) && parts.size() > 3) chosen = 3;
    return Placeholder(parts[chosen], source);
}

// The keys being resolved on this thread, outermost first: a message that reaches itself again,
// directly or through others, fails instead of recursing without end.
thread_local std::vector<std::string> resolving;

// Looks up the pack's text and formats it while the key is on this thread's chain. If message "a"
// contains "{@b}" and "b" contains "{@a}", the second visit to "a" finds its key and throws.
std::string Message(const std::string& key, const NamedSource* source) {
    if (std::find(resolving.begin(), resolving.end(), key) != resolving.end())
        throw InvalidOperationException("message refers to itself: " + key);
    const auto langpack = Langpack();
    if (!langpack) throw InvalidOperationException("should be initialize");
    const std::string text = (*langpack)(key);
    resolving.push_back(key);
    // Removes the key on return and on an exception alike; a key left behind would make the next
    // lookup of it on this thread fail as a self-reference.
    struct Pop {
        ~Pop() { resolving.pop_back(); }
    } pop;
    return NamedFormatExtension::NamedFormat(text, source);
}

std::string Handle(const std::string& /*prefix*/, const std::string& format, const NamedSource* source) {
    // Has to precede the front() calls, which are undefined on an empty string.
    if (format.empty()) throw InvalidOperationException("invalid format: " + format);
    if (format.front() == LocalizedMessage::GenderPrefix) return GenderChoice(format.substr(1), source);
    if (format.front() == LocalizedMessage::PluralPrefix) return Plural(format.substr(1), source);
    return Message(format, source);
}

}  // namespace

void LocalizedMessage::Initialize(LangpackDelegate langpackDelegate) {
    Initialize(DefaultNamedFormatPrefix, std::move(langpackDelegate));
}

void LocalizedMessage::Initialize(const std::string& prefix, LangpackDelegate langpackDelegate) {
    // The arguments are checked before any state changes, so a rejected call leaves the earlier
    // registration working.
    if (!langpackDelegate) throw ArgumentNullException("langpackDelegate");
    if (prefix.empty()) throw ArgumentNullException("prefix");
    if (prefix.find(Separator) != std::string::npos)
        throw ArgumentException("Cannot contain separaptor character '" + std::string(1, Separator) +
                                    "'. prefix: " + prefix,
                                "prefix");
    Service& service = MessageService();
    std::shared_ptr<ILogger> logger;
    {
        std::lock_guard lock(service.lock);
        // The previous prefix is released before the duplicate check below, so initializing again
        // with the same prefix does not warn about our own handler.
        if (service.initialized) NamedFormatExtension::RemoveHandler(service.currentPrefix);
        if (!service.logger) service.logger = Logger::Get("Tessera.Localization.LocalizedMessage");
        service.langpack = std::make_shared<const LangpackDelegate>(std::move(langpackDelegate));
        logger = service.logger;
    }
    // Done with the lock released: the warning runs log handlers, and one that resolves a message
    // would need this non-recursive mutex.
    if (NamedFormatExtension::HandlerContains(prefix))
        logger->Warn("Duplicate NamedFormat prefix: {0}. It will overwritten by LocalizedMessage.", prefix);
    NamedFormatExtension::AddHandler(prefix, Handle);
    std::lock_guard lock(service.lock);
    service.currentPrefix = prefix;
    service.initialized = true;
}

bool LocalizedMessage::IsInitialized() {
    Service& service = MessageService();
    std::lock_guard lock(service.lock);
    return service.initialized;
}

std::string LocalizedMessage::Resolve(const std::string& key, const NamedSource* source) {
    // A Reset arriving after this check is still caught, since Message tests the pack itself.
    if (!IsInitialized()) throw InvalidOperationException("should be initialize");
    return Message(key, source);
}

// The logger is kept, so a later Initialize reuses it.
void LocalizedMessage::Reset() {
    Service& service = MessageService();
    std::lock_guard lock(service.lock);
    if (service.initialized) NamedFormatExtension::RemoveHandler(service.currentPrefix);
    service.initialized = false;
    service.langpack.reset();
    service.currentPrefix.clear();
}

}  // namespace Tessera::Localization
