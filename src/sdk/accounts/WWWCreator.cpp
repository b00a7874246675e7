/*
 * Chooses how an HTTPRequest is sent and hands it to the installed transport. Create picks the
 * route by request type, and the route methods merge headers, encode the body where needed and
 * call the transport. The transport is one process-wide pointer shared by all creators. Without
 * it, callers still get a request object, one that is already finished with an error, so they need
 * no null check.
 */
#include "sdk/accounts/WWWCreator.h"

#include "sdk/accounts/WWWForm.h"
#include "sdk/core/Logger.h"
#include "sdk/net/HTTPRequest.h"

#include <atomic>
#include <stdexcept>

namespace Tessera::Network {

namespace {

// Not owned: replacing the pointer frees nothing. It is atomic so that installing and reading may
// happen on different threads.
std::atomic<EngineWebTransport*> installedTransport{nullptr};

/// Stands in for a transfer when no transport is installed: done at once, with an error.
class UnavailableRequest final : public EngineWebRequest {
public:
    // Done with a non-empty error leads WWWWorker into its error path. The header read throws
    // there, so after any retries the answer is BadRequest with this error text.
    bool IsDone() const override { return true; }
    bool WaitDone(std::chrono::steady_clock::time_point) const override { return true; }
    std::string Error() const override { return WWWCreator::NoTransportError; }
    float UploadProgress() const override { return 0; }
    float DownloadProgress() const override { return 0; }
    std::string Text() const override { throw std::runtime_error(WWWCreator::NoTransportError); }
    std::vector<std::uint8_t> Bytes() const override { throw std::runtime_error(WWWCreator::NoTransportError); }
    std::shared_ptr<engine::Texture> Texture() const override { throw std::runtime_error(WWWCreator::NoTransportError); }
    std::shared_ptr<engine::Bundle> AssetBundle() const override { throw std::runtime_error(WWWCreator::NoTransportError); }
    HeaderTable ResponseHeaders() const override { throw std::runtime_error(WWWCreator::NoTransportError); }
};

// Callers load the pointer once into a local, so their null check and their call use the same
// transport even if UseTransport runs in between.
EngineWebTransport* Transport() { return installedTransport.load(); }

}  // namespace

void WWWCreator::UseTransport(EngineWebTransport* transport) { installedTransport.store(transport); }

std::unique_ptr<EngineWebRequest> WWWCreator::Create(const HTTPRequest& request) const {
    switch (request.Type()) {
        case HTTPRequestType::Text:
            if (request.Method() == HTTPMethod::Get) return CreateGet(request);
            if (request.Method() != HTTPMethod::Post)
                Logger::Get<WWWCreator>()->Error("HTTP method '{0}' was not supported.", HTTPMethodName(request.Method()));
            return CreatePost(request);
        case HTTPRequestType::AssetBundle:
            return CreateAssetBundle(request.Uri(), request.BundleVersion(), 0);
        case HTTPRequestType::Texture:
        case HTTPRequestType::Binary:
        case HTTPRequestType::Download:
            // These types share the plain GET below, whatever method the request names.
            break;
    }
    return CreateGet(request);
}

std::unique_ptr<EngineWebRequest> WWWCreator::CreateGet(const HTTPRequest& request) const {
    // The form stays empty and only lends its Content-Type, which the request's own headers may
    // replace.
    const WWWForm form;
    EngineWebTransport* transport = Transport();
    if (!transport) return std::make_unique<UnavailableRequest>();
    return transport->Get(request.Uri(), MergeHeaders(&form, request.GetAllHeaders()));
}

std::unique_ptr<EngineWebRequest> WWWCreator::CreatePost(const HTTPRequest& request) const {
    WWWForm form;
    const HeaderTable headers = MergeHeaders(&form, request.GetAllHeaders());
    EngineWebTransport* transport = Transport();
    if (!transport) return std::make_unique<UnavailableRequest>();
    // Decided on the merged headers: a request that sets no Content-Type inherits the form's and
    // is sent as a form. The match is exact, so the same type with a "; charset=utf-8" suffix
    // takes the raw route.
    const auto contentType = headers.find("Content-Type");
    if (contentType != headers.end() && contentType->second == WWWForm::ContentType) {
        SetFields(&form, request);
        return transport->Post(request.Uri(), form.Data(), headers);
    }
    // An absent raw body is posted as zero bytes.
    const auto& raw = request.GetRawBody();
    return transport->Post(request.Uri(), raw ? *raw : std::vector<std::uint8_t>{}, headers);
}

std::unique_ptr<EngineWebRequest> WWWCreator::CreateAssetBundle(const std::string& url, std::int32_t version,
                                                                std::uint32_t checksum) const {
    EngineWebTransport* transport = Transport();
    if (!transport) return std::make_unique<UnavailableRequest>();
    return transport->LoadFromCacheOrDownload(url, version, checksum);
}

HeaderTable WWWCreator::MergeHeaders(const WWWForm* form, const HeaderTable& headers) {
    HeaderTable merged = form ? form->Headers() : WWWForm().Headers();
    // The request's headers are written last, which is what lets them win.
    for (const auto& [name, value] : headers) merged[name] = value;
    return merged;
}

void WWWCreator::SetFields(WWWForm* form, const HTTPRequest& request) {
    if (!form) return;
    const HTTPRequest::BodyMap fields = request.GetAllBodies();
    if (fields.empty()) {
        form->AddField("dummy", "dummy");
        return;
    }
    // A field with several values is added once per value: a with 1 and 2 becomes "a=1&a=2".
    for (const auto& [name, values] : fields)
        for (const std::string& value : values) form->AddField(name, value);
}

}  // namespace Tessera::Network
