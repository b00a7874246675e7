#pragma once
// The server's control paths for tests and development runs: injected faults, the quest in progress,
// the server clock, master versions, the data link's next unlink and the log of received requests.

#include <string>
#include <string_view>

namespace devserver {

class FaultTable;
class GameApi;
class RequestLog;

struct ControlAnswer {
    int status = 200;  ///< 400 for a body the path cannot use, 404 for an unknown control path
    std::string body;  ///< JSON on success, the reason as plain text otherwise
    bool IsJson() const { return status == 200; }
};

class ControlApi {
public:
    /// The arguments must outlive the interface.
    ControlApi(GameApi& api, FaultTable& faults, RequestLog& requests);

    /// method "GET" or "POST"; path with its leading "/" ("/control/quest").
    /// - POST "/control/fault" (FaultTable::Set), "/control/clear" (every fault)
    /// - POST "/control/quest" {"searchId": text, "questId": text, "" clears}
    /// - POST "/control/party" {"searchId": text}: the characters and teams of the party fixture
    /// - POST "/control/loginBonus" {"searchId": text, "sheetId", "loopCnt", "days": integers (1, 1, 1
    ///   when absent), "events": [{"login_bonus_event_id", "days": integers}]}: the next login bonus
    /// - POST "/control/clock" {"offsetSeconds": integer}
    /// - POST "/control/master" {"id": integer, "version": integer}
    /// - POST "/control/tutorial/fresh": the next registration plays the whole tutorial
    /// - POST "/control/dataLink/relogin": the next "data_link/unlink" answers 1003 (sign in again)
    /// - POST "/control/player" {"player": text}: registrations from then on start as that fixture
    ///   player ("" the starter alone)
    /// - POST "/control/purchase" {"searchId": text, "resultCode", "count": integers}: the user's next
    ///   count receipt checks answer resultCode and credit nothing
    /// - POST "/control/presents" {"searchId": text, "presents": [{"type", "id", "number": integers,
    ///   "expire": text ("" or absent: none), "text": text}]}: presents into the user's box
    /// - POST "/control/treasure" {"searchId": text, "point": integer, "new": integer or absent}: the
    ///   user's treasure-hunt steps reached and how many the next answer lists as new
    /// - POST "/control/enhancement" {"searchId": text, "skillRise", "greatSuccess": true or false (false
    ///   when absent)}: the user's next enhancement that succeeds raises the skill level and is a great
    ///   success as said (EnhancementRules)
    /// - POST "/control/alchemy" {"searchId": text, "survivor": integer}: the user's next combine that
    ///   succeeds keeps that piece when it is among the ten (AlchemyRules)
    /// - POST "/control/event" {"searchId": text, "eventId": integer, "points": integer of at least 0,
    ///   "joined": true or false, each of the last two when given}: the user's standing in the event
    ///   (EventTopRules)
    /// - POST "/control/user" {"searchId": text}: the state the server keeps for the user
    /// - GET "/control/requests", POST "/control/requests/clear"
    ControlAnswer Handle(std::string_view method, std::string_view path, std::string_view body);

private:
    GameApi& api_;
    FaultTable& faults_;
    RequestLog& requests_;
};

}  // namespace devserver
