// The browser service the desktop web view starts: renders the pages of one web view into frames and
// answers its actions on loopback HTTP.

#include "browser-service/BrowserSession.h"
#include "browser-service/FontBook.h"
#include "browser-service/ServiceArguments.h"
#include "browser-service/ServiceOutput.h"
#include "browser-service/ServiceServer.h"
#include "browser-service/ServiceSettings.h"

#include <curl/curl.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

class StandardOutput final : public browserservice::ServiceOutput {
public:
    void Print(const std::string& line) override {
        std::lock_guard lock(mutex_);
        // The web view reads the lines as they come: each is flushed through the pipe at once.
        std::cout << line << std::endl;
    }

private:
    std::mutex mutex_;
};

}  // namespace

int main(int argc, char** argv) {
    // The service ends with the web view's process, however that ends.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return 1;

    auto arguments = browserservice::ServiceArguments::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments) {
        std::cerr << "browser service: " << arguments.Error() << std::endl;
        return 2;
    }
    auto settings = browserservice::ServiceSettings::Load(arguments->settingsFile);
    if (!settings) {
        std::cerr << "browser service: " << settings.Error() << std::endl;
        return 2;
    }
    if (auto font = browserservice::FontBook::Check(settings->font); !font) {
        std::cerr << "browser service: " << font.Error() << std::endl;
        return 2;
    }
    const char* token = std::getenv("BROWSER_SERVICE_TOKEN");
    curl_global_init(CURL_GLOBAL_DEFAULT);

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    StandardOutput output;
    browserservice::BrowserSession session(std::move(*settings), output, arguments->cookiesFile);
    browserservice::ServiceServer server(session, token ? token : "");
    if (!server.Bind(arguments->host, arguments->port)) {
        std::cerr << "browser service: cannot listen on " << arguments->host << ":" << arguments->port << std::endl;
        return 1;
    }
    std::thread stopper([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
    });
    output.Print("service: isReady");
    server.Listen();
    // Listening ends only on a stop signal, after which the stopper is done.
    stopper.join();
    curl_global_cleanup();
    return 0;
}
