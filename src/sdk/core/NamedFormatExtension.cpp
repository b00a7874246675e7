/*
 * Expands a format text by scanning it once, copying plain text, folding doubled braces and
 * handing placeholders to an Evaluation made for that one call. The Evaluation tries the
 * registered prefixes first and the source after them. Handlers live in one process-wide table
 * that the registration methods change through ChangeHandlers, while formatting reads a snapshot
 * taken at its start, so a handler added during a call takes effect from the next one.
 */
#include "sdk/core/NamedFormatExtension.h"

#include "sdk/core/CopyOnWrite.h"
#include "sdk/core/FormatException.h"
#include "sdk/core/Logger.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/KeyNotFoundException.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Tessera::Extensions {

namespace {

using Handlers = std::vector<std::pair<std::string, NamedFormatDelegate>>;

// Registration replaces the table; a formatting call keeps the table it started with.
CopyOnWrite<Handlers>& HandlerTable() {
    static CopyOnWrite<Handlers> table;
    return table;
}

std::shared_ptr<const Handlers> Snapshot() { return HandlerTable().Snapshot(); }

template <class Change>
void ChangeHandlers(Change&& change) {
    HandlerTable().Change(std::forward<Change>(change));
}

const std::shared_ptr<ILogger>& FormatLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get("Tessera.Extensions.NamedFormatExtension");
    return logger;
}

// Borrows the source, which must outlive it, and pins one handler snapshot for the whole call.
class Evaluation {
public:
    explicit Evaluation(const NamedSource* source) : source_(source), handlers_(Snapshot()) {}

    std::string Placeholder(const std::string& text) {
        // A text seen before is answered from the cache, failures included, so a placeholder used
        // three times runs its handler once and logs at most one error.
        if (const auto cached = cache_.find(text); cached != cache_.end()) return cached->second;
        std::string result;
        try {
            result = Evaluate(text);
        } catch (const std::exception& e) {
            FormatLogger()->Error(e.what());
            result = text;
        }
        cache_.emplace(text, result);
        return result;
    }

private:
    std::string Evaluate(const std::string& text) const {
        // The first match in registration order wins: with "da" registered before "date", "{date}"
        // goes to "da" with "te" as the rest.
        for (const auto& [prefix, handler] : *handlers_)
            if (text.starts_with(prefix)) return handler(prefix, text.substr(prefix.size()), source_);
        // Without a source the name itself stays, minus its braces, and nothing is logged.
        if (!source_) return text;
        const auto found = source_->find(text);
        if (found == source_->end()) throw KeyNotFoundException();
        return found->second;
    }

    const NamedSource* source_;
    std::shared_ptr<const Handlers> handlers_;
    NamedSource cache_;
};

// Also true for an empty text, since all_of holds for an empty range.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

std::string NamedFormatExtension::NamedFormat(std::string_view self, const NamedSource* source) {
    if (self.empty()) return {};
    const auto invalid = [self] { return FormatException("Invalid Format: " + std::string(self)); };
    Evaluation evaluation(source);
    std::string out;
    std::size_t i = 0;
    while (i < self.size()) {
        const char c = self[i];
        const bool last = i + 1 == self.size();
        if (c == RightLiteralChar) {
            // A '}' outside a placeholder must be half of a pair: "{name}}" fails, because the
            // placeholder ends at the first '}' and leaves the second alone.
            if (last || self[i + 1] != RightLiteralChar) throw invalid();
            out += RightLiteralChar;
            i += 2;
        } else if (c != LeftLiteralChar) {
            out += c;
            ++i;
        } else if (last) {
            throw invalid();
        } else if (self[i + 1] == LeftLiteralChar) {
            out += LeftLiteralChar;
            i += 2;
        } else {
            // Everything up to the first '}' is the placeholder text, '{' and blanks included.
            const std::size_t close = self.find(RightLiteralChar, i + 1);
            if (close == std::string_view::npos) throw invalid();
            // In "ab{cd}e" i is 2 and close is 5, so two characters from index 3 give "cd" and the
            // scan resumes at 6.
            out += evaluation.Placeholder(std::string(self.substr(i + 1, close - i - 1)));
            i = close + 1;
        }
    }
    return out;
}

NamedSource NamedFormatExtension::SourceOf(std::span<const NamedProperty> properties) {
    NamedSource map;
    // A name listed twice keeps its last value.
    for (const NamedProperty& property : properties) map[property.name] = property.value.value_or("Null");
    return map;
}

void NamedFormatExtension::AddHandler(std::string_view prefix, NamedFormatDelegate handler) {
    if (prefix.empty() || Blank(prefix))
        throw ArgumentException("expected prefix is not empty, but was " + std::string(prefix));
    if (prefix.find_first_of("{}") != std::string_view::npos)
        throw ArgumentException("cannot set literal string to prefix, but was " + std::string(prefix));
    // The prefix has been checked by now, so a bad one throws even with an empty handler.
    if (!handler) return;
    ChangeHandlers([&](Handlers& handlers) {
        const auto held = std::find_if(handlers.begin(), handlers.end(), [prefix](const auto& entry) { return entry.first == prefix; });
        if (held != handlers.end()) held->second = std::move(handler);
        else handlers.emplace_back(std::string(prefix), std::move(handler));
    });
}

bool NamedFormatExtension::HandlerContains(std::string_view prefix) {
    const auto handlers = Snapshot();
    return std::any_of(handlers->begin(), handlers->end(), [prefix](const auto& entry) { return entry.first == prefix; });
}

void NamedFormatExtension::RemoveHandler(std::string_view prefix) {
    ChangeHandlers([prefix](Handlers& handlers) {
        std::erase_if(handlers, [prefix](const auto& entry) { return entry.first == prefix; });
    });
}

void NamedFormatExtension::RemoveAllHandlers() {
    ChangeHandlers([](Handlers& handlers) { handlers.clear(); });
}

}  // namespace Tessera::Extensions
