#pragma once
// The failure of work posted to the main thread, carrying the stack of the thread that posted it.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tessera {

class MainThreadDispatcherException : public std::runtime_error {
public:
    /// The message is the caught exception's; inner is the caught exception itself.
    MainThreadDispatcherException(std::string stackTrace, std::exception_ptr inner, const std::string& message)
        : std::runtime_error(message), stackTrace_(std::move(stackTrace)), inner_(std::move(inner)) {}

    /// Where the work was posted, not where it failed.
    const std::string& StackTrace() const { return stackTrace_; }
    const std::exception_ptr& InnerException() const { return inner_; }
    /// "Tessera.MainThreadDispatcherException: " + message, then the stack lines.
    std::string ToString() const;

    /// ToString for this class, the message for any other exception.
    static std::string Describe(const std::exception& e);

private:
    std::string stackTrace_;
    std::exception_ptr inner_;
};

}  // namespace Tessera
