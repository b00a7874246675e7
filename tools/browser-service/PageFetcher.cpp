/*
 * Fetch runs one curl transfer to its end on the calling thread, with a handle of its own. The
 * callbacks reach the request and the answer through a Transfer on Fetch's stack, filling in the
 * body and the location as they arrive. They can also end the transfer early, when the body is too
 * long, the load is abandoned or no certificate store is to be had. Status and content type are
 * read from the handle afterwards.
 */
#include "browser-service/PageFetcher.h"

#include "sdk/net/TrustStore.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>

namespace browserservice {

namespace {

// Borrowed pointers: they hold because curl calls back only while Fetch is still running.
struct Transfer {
    const FetchRequest* request;
    FetchAnswer* answer;
    const std::string* extraCaFile;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::string& body = transfer->answer->body;
    // The min keeps the unsigned subtraction from wrapping. With maxBytes 10 and 8 bytes held, 5
    // more find room for 2: those are kept, the answer is marked cut and the transfer ends. A body
    // of exactly 10 bytes is not cut.
    const std::size_t room = transfer->request->maxBytes - std::min(transfer->request->maxBytes, body.size());
    body.append(data, std::min(bytes, room));
    if (bytes <= room) return bytes;
    transfer->answer->cut = true;
    return 0;  // ends the transfer
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    // curl gives a length and no terminating zero, so the string is built from both.
    const std::string line(data, size * count);
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        value.erase(value.begin(), std::find_if(value.begin(), value.end(), notSpace));
        // Trimming the end also removes the line break that curl leaves on each header.
        value.erase(std::find_if(value.rbegin(), value.rend(), notSpace).base(), value.end());
        if (name == "location") transfer->answer->location = value;
    }
    // Any other count would make curl end the transfer with an error.
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<Transfer*>(user);
    // A value other than 0 makes curl abort, which leaves the status at 0. An empty function is
    // not called.
    return transfer->request->abandoned && transfer->request->abandoned() ? 1 : 0;
}

CURLcode OnSslContext(CURL*, void* context, void* user) {
    const auto* transfer = static_cast<Transfer*>(user);
    X509_STORE* store = Tessera::Network::TrustStore::Acquire(*transfer->extraCaFile);
    if (!store) return CURLE_SSL_CACERT_BADFILE;
    // The context takes over this reference to the store and frees it with itself, so it must not
    // be freed here.
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(context), store);
    return CURLE_OK;
}

}  // namespace

FetchAnswer PageFetcher::Fetch(const FetchRequest& request) const {
    FetchAnswer answer;
    CURL* handle = curl_easy_init();
    if (!handle) {
        answer.error = "no transfer handle";
        return answer;
    }
    Transfer transfer{&request, &answer, &extraCaFile_};
    curl_slist* headers = nullptr;
    // curl copies each string, so the temporary may go, but not the list: that has to live until
    // the transfer is over.
    for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for time-outs, which would not suit several threads fetching
    // at once.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (!request.cookies.empty()) curl_easy_setopt(handle, CURLOPT_COOKIE, request.cookies.c_str());
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    // Without this curl never calls OnProgress, and an abandoned load would run on.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &transfer);
    const CURLcode result = curl_easy_perform(handle);
    // Stopping in OnBody shows up as a write error, yet a cut body still counts as an answer and
    // gets its status and type.
    if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && answer.cut)) {
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
        const char* type = nullptr;
        // The text belongs to the handle and is copied before the cleanup; it is null when the
        // server named no type.
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) answer.contentType = type;
    } else {
        // The status stays 0 here, though the body may hold what came before the failure.
        answer.error = curl_easy_strerror(result);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(handle);
    return answer;
}

}  // namespace browserservice
