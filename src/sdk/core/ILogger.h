#pragma once
// A named SDK logger: five severities, each as a text form and an object form (a value and more
// values, either a composite format with its arguments or values joined with ", ").

#include "sdk/core/FormatArg.h"

#include <concepts>
#include <optional>
#include <span>
#include <string_view>

namespace Tessera {

class ILogger {
public:
    using Text = std::optional<std::string_view>;  // nullopt is the absent text

    virtual ~ILogger() = default;

    virtual void Debug(Text message) = 0;
    virtual void Debug(const FormatArg& obj, std::span<const FormatArg> moreObjects) = 0;
    virtual void Info(Text message) = 0;
    virtual void Info(const FormatArg& obj, std::span<const FormatArg> moreObjects) = 0;
    virtual void Warn(Text message) = 0;
    virtual void Warn(const FormatArg& obj, std::span<const FormatArg> moreObjects) = 0;
    virtual void Error(Text message) = 0;
    virtual void Error(const FormatArg& obj, std::span<const FormatArg> moreObjects) = 0;
    virtual void Fatal(Text message) = 0;
    virtual void Fatal(const FormatArg& obj, std::span<const FormatArg> moreObjects) = 0;

    // The object form with its further values as arguments: Debug("Execute context: {0}", id).
    template <class... More> requires(sizeof...(More) > 0)
    void Debug(const FormatArg& obj, const More&... more) { const FormatArg all[] = {FormatArg(more)...}; Debug(obj, std::span<const FormatArg>(all)); }
    template <class... More> requires(sizeof...(More) > 0)
    void Info(const FormatArg& obj, const More&... more) { const FormatArg all[] = {FormatArg(more)...}; Info(obj, std::span<const FormatArg>(all)); }
    template <class... More> requires(sizeof...(More) > 0)
    void Warn(const FormatArg& obj, const More&... more) { const FormatArg all[] = {FormatArg(more)...}; Warn(obj, std::span<const FormatArg>(all)); }
    template <class... More> requires(sizeof...(More) > 0)
    void Error(const FormatArg& obj, const More&... more) { const FormatArg all[] = {FormatArg(more)...}; Error(obj, std::span<const FormatArg>(all)); }
    template <class... More> requires(sizeof...(More) > 0)
    void Fatal(const FormatArg& obj, const More&... more) { const FormatArg all[] = {FormatArg(more)...}; Fatal(obj, std::span<const FormatArg>(all)); }
};

}  // namespace Tessera
