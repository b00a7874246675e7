/*
 * Turns calls such as showing, loading, setting margins and disposing into lines of text, so a
 * test can compare what happened and in which order. Navigation, script and cache calls leave no
 * line. Visibility and scaling are also stored, so the getters return what was last set.
 */
#pragma once
// A web view back-end for tests that writes its calls into a shared log.

#include "sdk/core/IWebView.h"

#include <memory>
#include <string>
#include <vector>

namespace sdk_core_test {

class RecordingWebView final : public Tessera::Web::IWebView {
public:
    using Log = std::vector<std::string>;

    /// Shared: the runtime, which disposes the last back-ends, may outlive the test's own members.
    explicit RecordingWebView(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    bool Visible() override { return visible_; }
    // Logs on every call, even when the value doesn't change, so repeated calls show up as
    // repeated lines.
    void SetVisible(bool visible) override { visible_ = visible; log_->push_back(visible ? "show" : "hide"); }
    bool ScaleToFit() override { return scaleToFit_; }
    void SetScaleToFit(bool scaleToFit) override { scaleToFit_ = scaleToFit; }
    bool CanGoBack() override { return true; }
    bool CanGoForward() override { return true; }
    // Ignores the message receiver, so this view sends nothing back. The two overloads leave
    // different lines, but the value of the flag isn't recorded.
    void Initialize(Tessera::Web::IWebViewMessageReceiver&) override { log_->push_back("init"); }
    void Initialize(Tessera::Web::IWebViewMessageReceiver&, bool) override { log_->push_back("init cache"); }
    void LoadUrl(const std::string& url) override { log_->push_back("load " + url); }
    void GoBack() override {}
    void GoForward() override {}
    void Reload() override {}
    void EvaluateJs(const std::string&) override {}
    void SetMargins(int32_t l, int32_t t, int32_t r, int32_t b) override {
        log_->push_back("margins " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(r) + " " +
                        std::to_string(b));
    }
    void SetDefaultHeaders(const Headers& headers) override {
        std::string line = "headers";
        // Headers appear in the order the container yields them; a single header A with value 1
        // gives "headers A=1".
        for (const auto& [name, value] : headers) line += " " + name + "=" + value;
        log_->push_back(line);
    }
    void ClearCache() override {}
    // Releases nothing and doesn't check for repeats: a second call would add a second line.
    void Dispose() override { log_->push_back("dispose"); }

private:
    std::shared_ptr<Log> log_;
    // Visible from the start, without a "show" line in the log.
    bool visible_ = true;
    bool scaleToFit_ = false;
};

}  // namespace sdk_core_test
