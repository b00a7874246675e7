#pragma once
// The browser behind one web view: the actions it is sent, its history, the page shown and the one
// loading, and the frames it answers "render" with. Pages load on a thread of their own, so that no
// answer waits for the network.

#include "browser-service/BrowserFields.h"
#include "browser-service/CookieJar.h"
#include "browser-service/ServiceSettings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace browserservice {

class LoadedPage;
class ServiceOutput;

class BrowserSession {
public:
    /// Page units a wheel step scrolls.
    static constexpr int ScrollStep = 48;

    /// The output must outlive the session.
    BrowserSession(ServiceSettings settings, ServiceOutput& output, std::string cookiesFile);
    /// Abandons a load in progress and waits for its thread.
    ~BrowserSession();
    BrowserSession(const BrowserSession&) = delete;
    BrowserSession& operator=(const BrowserSession&) = delete;

    /// The answer's body; none for an action the service does not know. Thread-safe.
    std::optional<std::string> Handle(const std::string& action, const FormFields& fields);

private:
    struct Load {
        uint64_t generation;
        std::string url;
        std::string userAgent;
        std::vector<std::pair<std::string, std::string>> headers;
        std::vector<std::string> allowingUrls;
        CookieJar cookies;
    };
    enum class Move { Push, Stay };

    std::string Render(const BrowserInformation& information);
    void Navigate(const std::string& url, Move move);
    void GoTo(int historyIndex);
    void Click(int x, int y);
    void Press(int x, int y, bool down);
    void ShowBlank();
    void LoadPages();
    void Finish(const Load& load, std::unique_ptr<LoadedPage> page, const std::string& failure);
    /// The image point in page units, without and with the scroll.
    struct PagePoint {
        int clientX, clientY, x, y;
    };
    PagePoint ToPage(int x, int y) const;
    void ClampScroll();

    ServiceSettings settings_;
    ServiceOutput& output_;
    const std::string cookiesFile_;
    struct Impl;
    std::unique_ptr<Impl> impl_;

    std::mutex mutex_;
    std::condition_variable wake_;
    CookieJar cookies_;
    std::vector<std::string> allowingUrls_;
    std::string userAgent_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<std::string> history_;
    int historyIndex_ = -1;
    std::unique_ptr<LoadedPage> page_;
    std::optional<Load> pendingLoad_;
    std::atomic<uint64_t> generation_{0};
    bool stopping_ = false;
    /// The frame last answered and whether the page changed since.
    std::optional<BrowserInformation> shown_;
    bool changed_ = true;
    int scrollX_ = 0;
    int scrollY_ = 0;
    std::thread loader_;
};

}  // namespace browserservice
