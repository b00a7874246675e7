#include "sdk/core/WebViewStub.h"

#include <stdexcept>

namespace Tessera::Web {

bool WebViewStub::CanGoBack() { throw std::logic_error("CanGoBack is not implemented"); }
bool WebViewStub::CanGoForward() { throw std::logic_error("CanGoForward is not implemented"); }

}  // namespace Tessera::Web
