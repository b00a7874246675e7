/*
 * Renders an exception as text, with Describe using a dynamic cast to recover the posting stack
 * when the caller holds just a std::exception reference.
 */
#include "sdk/core/MainThreadDispatcherException.h"

namespace Tessera {

std::string MainThreadDispatcherException::ToString() const {
    std::string text = std::string("Tessera.MainThreadDispatcherException: ") + what();
    if (!stackTrace_.empty()) text += "\n" + stackTrace_;
    return text;
}

std::string MainThreadDispatcherException::Describe(const std::exception& e) {
    if (const auto* dispatched = dynamic_cast<const MainThreadDispatcherException*>(&e)) return dispatched->ToString();
    return e.what();
}

}  // namespace Tessera
