/*
 * Carries engine web requests over the SDK's WebClient. Get and Post wrap one transfer each in a
 * TransferRequest, which reads its state from the client and decodes the body when a result is
 * first asked for. LoadFromCacheOrDownload looks in a map shared with its requests: a hit gives a
 * KeptBundleRequest, a miss a TransferRequest that carries a BundleTarget. That request writes the
 * map when its AssetBundle is first read, not when the transfer ends, so a bundle nobody reads is
 * not kept.
 */
#include "sdk/accounts/WebClientTransport.h"

#include "engine/Asset.h"
#include "engine/Bundle.h"
#include "engine/PngDecoder.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/WebClient.h"
#include "sdk/net/WebException.h"
#include "sdk/net/WebResponse.h"

#include <zlib.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace Tessera::Network {

namespace {

constexpr const char* NotDoneError = "The transfer has not ended.";

/// One web-client transfer as an engine request. What it decodes is decoded once.
class TransferRequest final : public EngineWebRequest {
public:
    // Where a downloaded bundle is to be kept. The map is held weakly, so a running request does
    // not keep it alive after the transport has gone.
    struct BundleTarget {
        std::weak_ptr<WebClientTransport::BundleCache> cache;
        std::string url;
        std::int32_t version = 0;
        // Zero means that the body is not checked.
        std::uint32_t checksum = 0;
    };

    TransferRequest(const std::string& url, HTTPMethod method, const HeaderTable& headers,
                    std::vector<std::uint8_t> body, std::optional<BundleTarget> bundle = std::nullopt)
        : bundleTarget_(std::move(bundle)) {
        auto request = std::make_shared<HTTPRequest>(url, method, HTTPRequestType::Binary);
        for (const auto& [name, value] : headers) request->SetHeader(name, value);
        // A body given with another method is dropped; Get passes an empty one.
        if (method == HTTPMethod::Post) request->SetRawBody(std::move(body));
        // The worker bounds each attempt itself.
        request->SetTimeout(Config::MaxTimeout());
        client_ = WebClient::Create(std::move(request));
    }

    bool IsDone() const override { return client_->Completed(); }
    bool WaitDone(std::chrono::steady_clock::time_point until) const override { return client_->WaitForCompletion(until); }

    // Empty while the transfer runs as well as after a success, so ask IsDone before taking an
    // empty text for success.
    std::string Error() const override {
        if (!IsDone() || !client_->HasError()) return {};
        // The client holds its failure as an exception pointer, and rethrowing it is the way to
        // reach its type and text.
        try {
            std::rethrow_exception(client_->Error());
        } catch (const std::exception& failure) {
            return failure.what();
        } catch (...) {
            return "The transfer failed.";
        }
    }

    float UploadProgress() const override { return Progress(); }
    float DownloadProgress() const override { return Progress(); }

    // The bytes are taken over as they are, with no character set conversion.
    std::string Text() const override {
        const auto& bytes = Body();
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<std::uint8_t> Bytes() const override { return Body(); }

    // The first successful call decodes and the later ones return the same texture. A failed
    // decode stores nothing, so the next call tries again.
    std::shared_ptr<engine::Texture> Texture() const override {
        if (!texture_) {
            const auto& bytes = Body();
            auto decoded = engine::DecodePng(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            if (!decoded) throw std::runtime_error(decoded.Error());
            texture_ = std::move(*decoded);
        }
        return texture_;
    }

    std::shared_ptr<engine::Bundle> AssetBundle() const override {
        if (!bundle_) {
            const auto& bytes = Body();
            // Checked before the bundle is opened, so a body that does not match never reaches the
            // shared map. For example, the nine bytes "123456789" have the CRC-32 0xCBF43926. An
            // empty body gives 0 and so fails against a checksum other than zero.
            if (bundleTarget_ && bundleTarget_->checksum != 0 &&
                crc32(0, bytes.data(), static_cast<uInt>(bytes.size())) != bundleTarget_->checksum)
                throw std::runtime_error(WebClientTransport::ChecksumError);
            auto opened = engine::Bundle::FromBytes(std::string(bytes.begin(), bytes.end()));
            if (!opened) throw std::runtime_error(opened.Error());
            bundle_ = std::move(*opened);
            // Once the transport has gone the lock gives null: the caller still gets its bundle,
            // but nothing is kept. If versions 3 and 4 of one address are both loading, the one
            // whose bundle is first read later stays in the map.
            if (bundleTarget_)
                if (const auto cache = bundleTarget_->cache.lock())
                    (*cache)[bundleTarget_->url] = {bundleTarget_->version, bundle_};
        }
        return bundle_;
    }

    // Takes the headers from the client's last response or, without one, from the response inside
    // the failure. A failure that carries no response ends in the throw at the bottom.
    HeaderTable ResponseHeaders() const override {
        if (!IsDone()) throw std::runtime_error(NotDoneError);
        if (client_->LastResponse()) return client_->GetResponseHeaders();
        // An answer of status 400 or above travels with the failure.
        try {
            if (client_->HasError()) std::rethrow_exception(client_->Error());
        } catch (const WebException& failure) {
            if (const auto& head = failure.Response()) {
                HeaderTable headers = head->LastValues();
                // The status line is no header of its own, so it is added under StatusKey, where
                // KeptBundleRequest puts its status line too.
                headers[HTTPResponse::StatusKey] = head->StatusLine();
                return headers;
            }
        } catch (...) {
        }
        throw std::runtime_error("The transfer got no answer.");
    }

private:
    // The one way to the downloaded bytes: it throws while the transfer runs or after it failed.
    // The reference points into the client's result, so callers must not hold it longer than this
    // request.
    const std::vector<std::uint8_t>& Body() const {
        if (!IsDone()) throw std::runtime_error(NotDoneError);
        if (client_->HasError() || !client_->Result()) throw std::runtime_error(Error());
        return *client_->Result();
    }
    // The client counts in percent, so 25 becomes 0.25. A transfer that has ended reports 1, a
    // failed one included.
    float Progress() const { return IsDone() ? 1.0f : static_cast<float>(client_->RequestProgress()) / 100.0f; }

    std::unique_ptr<WebClient> client_;
    std::optional<BundleTarget> bundleTarget_;
    mutable std::shared_ptr<engine::Texture> texture_;
    mutable std::shared_ptr<engine::Bundle> bundle_;
};

/// A bundle kept from an earlier load: done at once.
class KeptBundleRequest final : public EngineWebRequest {
public:
    explicit KeptBundleRequest(std::shared_ptr<engine::Bundle> bundle) : bundle_(std::move(bundle)) {}

    bool IsDone() const override { return true; }
    bool WaitDone(std::chrono::steady_clock::time_point) const override { return true; }
    std::string Error() const override { return {}; }
    float UploadProgress() const override { return 1; }
    float DownloadProgress() const override { return 1; }
    // Just the opened bundle is kept, not the bytes it came from, so the other readers have
    // nothing to return.
    std::string Text() const override { throw std::runtime_error("A kept bundle has no text."); }
    std::vector<std::uint8_t> Bytes() const override { throw std::runtime_error("A kept bundle has no bytes."); }
    std::shared_ptr<engine::Texture> Texture() const override { throw std::runtime_error("A kept bundle is no texture."); }
    std::shared_ptr<engine::Bundle> AssetBundle() const override { return bundle_; }
    HeaderTable ResponseHeaders() const override { return {{HTTPResponse::StatusKey, "HTTP/1.1 200 OK"}}; }

private:
    // Shared ownership lets this request go on using its bundle after another version has replaced
    // it in the map.
    std::shared_ptr<engine::Bundle> bundle_;
};

}  // namespace

WebClientTransport::WebClientTransport() : bundles_(std::make_shared<BundleCache>()) {}
WebClientTransport::~WebClientTransport() = default;

std::unique_ptr<EngineWebRequest> WebClientTransport::Get(const std::string& url, const HeaderTable& headers) {
    return std::make_unique<TransferRequest>(url, HTTPMethod::Get, headers, std::vector<std::uint8_t>{});
}

std::unique_ptr<EngineWebRequest> WebClientTransport::Post(const std::string& url, const std::vector<std::uint8_t>& body,
                                                           const HeaderTable& headers) {
    // The body is copied into the request, so the caller may change or free its own at once.
    return std::make_unique<TransferRequest>(url, HTTPMethod::Post, headers, body);
}

std::unique_ptr<EngineWebRequest> WebClientTransport::LoadFromCacheOrDownload(const std::string& url,
                                                                              std::int32_t version,
                                                                              std::uint32_t checksum) {
    // Versions are compared for equality, not order: with 5 kept, asking for 4 downloads again.
    // The checksum plays no part in a hit.
    if (const auto kept = bundles_->find(url); kept != bundles_->end() && kept->second.version == version)
        return std::make_unique<KeptBundleRequest>(kept->second.bundle);
    return std::make_unique<TransferRequest>(url, HTTPMethod::Get, HeaderTable{}, std::vector<std::uint8_t>{},
                                             TransferRequest::BundleTarget{bundles_, url, version, checksum});
}

}  // namespace Tessera::Network
