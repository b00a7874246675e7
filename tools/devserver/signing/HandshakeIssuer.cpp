/*
 * Draws a fresh random key per call and returns it twice, raw for the server and masked for the
 * client; nothing is stored here, so the caller must keep the raw key.
 */
#include "devserver/signing/HandshakeIssuer.h"

#include "devserver/signing/WireBytes.h"

namespace devserver {

IssuedKey HandshakeIssuer::Register(std::string_view randomString) {
    IssuedKey issued{RandomBytes(CommonKeyLength), {}};
    issued.masked = EncodeBase64(MaskWith(issued.key, randomString));
    return issued;
}

IssuedKey HandshakeIssuer::Login(const std::vector<std::uint8_t>& commonKey, std::string_view randomString) {
    IssuedKey issued{RandomBytes(SessionKeyLength), {}};
    // The pad is passed as text, so the key's bytes are copied one for one; zero bytes do not cut
    // it short.
    const std::string commonPad(commonKey.begin(), commonKey.end());
    issued.masked = EncodeBase64(MaskWith(MaskWith(issued.key, commonPad), randomString));
    return issued;
}

}  // namespace devserver
