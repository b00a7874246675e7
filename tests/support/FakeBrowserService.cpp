// A stand-in for the desktop web view's browser service: speaks its line and HTTP protocol on
// loopback and does what a scenario file (the service-script argument) says, writing every request
// it receives as one JSON line into the scenario's log.
//
// Scenario keys: "log" (path), "pages" (URL to the lines printed when it is opened; by default
// "started: " and "finished: " with the URL), "render" (the render answer), "renders" (render answers
// given in turn, the last one from then on), "token" (presented in
// place of the one it was started with), "readyWhenExists" (a path it waits for before the ready line).

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include <sys/prctl.h>

namespace {

class FakeBrowserService {
public:
    FakeBrowserService(nlohmann::json scenario, std::string token) : scenario_(std::move(scenario)), token_(std::move(token)) {
        if (scenario_.contains("token")) token_ = scenario_["token"].get<std::string>();
        log_.open(scenario_.value("log", std::string("/dev/null")), std::ios::app);
    }

    void Record(const nlohmann::json& entry) {
        std::lock_guard lock(mutex_);
        log_ << entry.dump() << '\n';
        log_.flush();
    }

    void Print(const std::string& line) {
        std::lock_guard lock(mutex_);
        std::cout << line << std::endl;
    }

    int Run(const std::string& host, int port) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::string action = request.matches[1];
            nlohmann::json fields = nlohmann::json::object();
            for (const auto& [name, value] : request.params) fields[name] = value;
            Record({{"action", action}, {"method", request.method}, {"fields", fields}});
            response.set_header("X-Browser-Service-Token", token_);
            if (action == "render") response.set_content(NextRender(), "text/plain");
            else response.set_content("ok", "text/plain");
            if (action == "open") Opened(fields.value("url", std::string()));
        };
        server_.Get(R"(/(\w+))", handle);
        server_.Post(R"(/(\w+))", handle);
        if (!server_.bind_to_port(host.c_str(), port)) {
            std::cerr << "cannot listen on " << host << ":" << port << std::endl;
            return 1;
        }
        if (scenario_.contains("readyWhenExists")) {
            const std::filesystem::path gate = scenario_["readyWhenExists"].get<std::string>();
            while (!std::filesystem::exists(gate)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Print("service: isReady");
        return server_.listen_after_bind() ? 0 : 1;
    }

private:
    std::string NextRender() {
        if (!scenario_.contains("renders")) return scenario_.value("render", std::string());
        const nlohmann::json& renders = scenario_["renders"];
        if (renders.empty()) return {};
        std::lock_guard lock(mutex_);
        const std::size_t index = std::min(rendersGiven_++, renders.size() - 1);
        return renders.at(index).get<std::string>();
    }

    void Opened(const std::string& url) {
        const nlohmann::json pages = scenario_.value("pages", nlohmann::json::object());
        if (!pages.contains(url)) {
            Print("started: " + url);
            Print("finished: " + url);
            return;
        }
        for (const auto& line : pages[url]) Print(line.get<std::string>());
    }

    nlohmann::json scenario_;
    std::string token_;
    std::mutex mutex_;
    std::size_t rendersGiven_ = 0;
    std::ofstream log_;
    httplib::Server server_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string scenarioPath;
    nlohmann::json arguments = nlohmann::json::array();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        arguments.push_back(argument);
        if (argument.starts_with("host=")) {
            const std::size_t colon = argument.rfind(':');
            host = argument.substr(5, colon - 5);
            port = std::atoi(argument.c_str() + colon + 1);
        } else if (!argument.empty() && !argument.starts_with("--")) {
            scenarioPath = argument;
        }
    }
    std::ifstream file(scenarioPath);
    nlohmann::json scenario = nlohmann::json::parse(file, nullptr, false);
    if (scenario.is_discarded()) {
        std::cerr << "no scenario at " << scenarioPath << std::endl;
        return 1;
    }
    // A test that crashed cannot kill its service: end with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const char* token = std::getenv("BROWSER_SERVICE_TOKEN");
    FakeBrowserService service(std::move(scenario), token ? token : "");
    service.Record({{"action", "start"}, {"arguments", arguments}});
    std::cerr << "fake browser service on port " << port << std::endl;
    return service.Run(host, port);
}
