/*
 * Makes both history queries throw NotImplementedException rather than answer false, so callers
 * must expect the exception.
 */
#include "sdk/core/WebViewStub.h"

#include "sdk/core/NotImplementedException.h"

namespace Tessera::Web {

bool WebViewStub::CanGoBack() { throw NotImplementedException("CanGoBack is not implemented"); }
bool WebViewStub::CanGoForward() { throw NotImplementedException("CanGoForward is not implemented"); }

}  // namespace Tessera::Web
