#pragma once
// The client's side of its game-server calls, read from its own log (engine::SetLogSink): the answer
// envelope it received for each call, by the call's request id; and the error lines it logged.

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app_test {

/// One call as the ledger takes it: the request the server logged and the answer the client received.
struct SoakCall {
    std::string path;
    std::string requestId;
    nlohmann::json body;
    /// The envelope ({"r", "d", "t"}) the client read; none when no answer reached it.
    std::optional<nlohmann::json> answer;
};

class SoakCallLog {
public:
    /// A line of the client's log; any thread.
    void Take(engine::LogLevel level, std::string_view line);
    /// The envelopes received since the last call, by request id: the last one of each id.
    std::map<std::string, nlohmann::json> TakeAnswers();
    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();
    /// The last lines of the log, for a failure's report.
    std::vector<std::string> Recent() const;

private:
    static constexpr std::size_t RecentLines = 60;

    mutable std::mutex mutex_;
    std::optional<std::string> answering_;  ///< the id of the call whose answer body comes next
    std::map<std::string, nlohmann::json> answers_;
    std::vector<std::string> errors_;
    std::deque<std::string> recent_;
};

}  // namespace app_test
