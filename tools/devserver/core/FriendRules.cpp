/*
 * Answers the friend calls and the profile update from the fixture's player lists and the user's
 * JSON state. Answer parses the body and hands it to the function for the path, which returns a
 * payload or a refusal with its code. The follow lists are rebuilt from the state for each call
 * that needs them, or from the fixture while the state holds none. Only ChangeFollow and Update
 * write to the state, and they do so after their last check, so a refused call leaves it
 * unchanged.
 */
#include "devserver/core/FriendRules.h"

#include "devserver/core/JsonMembers.h"
#include "devserver/core/WholeNumber.h"

#include <algorithm>
#include <array>
#include <utility>

namespace devserver {
namespace {

using nlohmann::json;
using Ids = std::vector<std::int64_t>;

// The order decides which record Detail returns for a player who is in several lists: the one from
// the earliest list.
constexpr std::array<const char*, 5> ListNames{"FollowListOrderFollowTime", "FollowListOrderLoginAt",
                                               "FollowerListOrderFollowerTime", "FollowerListOrderLoginAt",
                                               "RecommendList"};
// The two flags are bits of one number, so 3 means that both follow each other.
constexpr std::int32_t FollowsFlag = 1;
constexpr std::int32_t FollowerFlag = 2;

// Returns a reference into `players`, or to a static empty list when the name is missing or holds
// no list, so callers can loop without a check.
const json& List(const json& players, const char* name) {
    static const json none = json::array();
    if (!players.is_object()) return none;
    const auto found = players.find(name);
    return found != players.end() && found->is_array() ? *found : none;
}

// 0 stands for a record without a readable id; AddOnce and Detail both ignore it.
std::int64_t SearchIdOf(const json& detail) {
    const json master = Member(detail, "FriendMaster");
    return master.contains("search_id") ? WholeNumber(master["search_id"]).value_or(0) : 0;
}

std::int32_t StatusOf(const json& detail) {
    return detail.is_object() && detail.contains("FriendStatus")
               ? static_cast<std::int32_t>(WholeNumber(detail["FriendStatus"]).value_or(0))
               : 0;
}

/// Each player's first record in the fixture's lists, by search id.
std::optional<json> Detail(const json& players, std::int64_t searchId) {
    // Without this test a search for 0 would match the first record that has no readable id.
    if (searchId == 0) return std::nullopt;
    for (const char* name : ListNames)
        for (const json& detail : List(players, name))
            if (SearchIdOf(detail) == searchId) return detail;
    return std::nullopt;
}

// An id keeps the place where it was first seen: adding 5, 9, 5 and 0 leaves 5, 9.
void AddOnce(Ids& ids, std::int64_t id) {
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

struct FollowState {
    Ids follow;    // the latest follow first
    Ids follower;  // the latest follower first
};

/// The user's follow state; a user without one has the fixture's.
FollowState ReadState(const json& players, const json& state) {
    FollowState read;
    const json kept = Member(state, "Friends");
    // Both keys must be present, otherwise the fixture's lists are used for both directions. An
    // empty list counts as kept, so a user who has unfollowed everyone does not get the fixture's
    // follows back.
    if (kept.contains("Follow") && kept.contains("Follower")) {
        for (const auto& [key, ids] : {std::pair{"Follow", &read.follow}, std::pair{"Follower", &read.follower}})
            if (kept[key].is_array())
                for (const json& id : kept[key]) AddOnce(*ids, WholeNumber(id).value_or(0));
        return read;
    }
    // The list ordered by follow time goes first because the order of the ids is the follow order;
    // the login list only appends ids that are still missing.
    for (const char* name : {"FollowListOrderFollowTime", "FollowListOrderLoginAt"})
        for (const json& detail : List(players, name)) AddOnce(read.follow, SearchIdOf(detail));
    for (const char* name : {"FollowerListOrderFollowerTime", "FollowerListOrderLoginAt"})
        for (const json& detail : List(players, name)) AddOnce(read.follower, SearchIdOf(detail));
    // Picks up relations that show only in a record's status: a recommended player with status 2
    // becomes a follower, one with 3 goes into both lists. They are appended last and so count as
    // the oldest.
    for (const char* name : ListNames)
        for (const json& detail : List(players, name)) {
            if (StatusOf(detail) & FollowsFlag) AddOnce(read.follow, SearchIdOf(detail));
            if (StatusOf(detail) & FollowerFlag) AddOnce(read.follower, SearchIdOf(detail));
        }
    return read;
}

// Both keys are written each time, because ReadState goes back to the fixture if either is
// missing.
void WriteState(const FollowState& follows, json& state) {
    state["Friends"] = {{"Follow", follows.follow}, {"Follower", follows.follower}};
}

bool Holds(const Ids& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Takes a copy, so the fixture's record keeps its own status. The new one comes from the user's
// lists and is written as text: followed and following back gives "3", a follower only "2".
json WithStatus(json detail, const FollowState& follows) {
    const std::int64_t id = SearchIdOf(detail);
    detail["FriendStatus"] =
        std::to_string((Holds(follows.follow, id) ? FollowsFlag : 0) | (Holds(follows.follower, id) ? FollowerFlag : 0));
    return detail;
}

// Ids that the fixture has no record for are left out, so the result can be shorter than `ids`.
json Records(const json& players, const Ids& ids, const FollowState& follows) {
    json records = json::array();
    for (const std::int64_t id : ids)
        if (auto detail = Detail(players, id)) records.push_back(WithStatus(std::move(*detail), follows));
    return records;
}

/// Newest "login_at" first; the texts are "YYYY-MM-DD hh:mm:ss", so they order as written.
json ByLogin(json records) {
    // The stable sort keeps players with equal login times in follow order, so pages do not shift
    // between calls.
    std::stable_sort(records.begin(), records.end(), [](const json& a, const json& b) {
        return TextOf(Member(a, "FriendMaster"), "login_at") > TextOf(Member(b, "FriendMaster"), "login_at");
    });
    return records;
}

// Offset 1 and limit 2 give the records at index 1 and 2. A negative offset counts as 0; an offset
// past the end or a limit of 0 or less gives an empty page.
json Page(const json& records, std::int64_t offset, std::int64_t limit) {
    json page = json::array();
    for (std::int64_t i = std::max<std::int64_t>(offset, 0); i < static_cast<std::int64_t>(records.size()) &&
                                                              static_cast<std::int64_t>(page.size()) < limit;
         ++i)
        page.push_back(records[static_cast<std::size_t>(i)]);
    return page;
}

// Counts the ids themselves, not the records on a page, so paging does not change the numbers.
json Counts(const FollowState& follows) {
    return {{"FollowCount", follows.follow.size()}, {"FollowerCount", follows.follower.size()}};
}

std::int64_t Number(const json& sent, const char* key, std::int64_t fallback) {
    return sent.contains(key) ? WholeNumber(sent[key]).value_or(fallback) : fallback;
}

// The code is returned beside the error text; a caller that does not need it may pass null.
engine::Result<json> Refused(std::int32_t code, std::string message, std::int32_t* refusal) {
    if (refusal) *refusal = code;
    return engine::Fail(std::move(message));
}

// `target` is a bit mask of the wanted lists: 5 is 1 + 4 and gives both lists in time order, 0
// gives the counts alone.
json ListAnswer(const json& sent, const json& players, const FollowState& follows) {
    const std::int64_t target = Number(sent, "target", 0);
    const std::int64_t offset = Number(sent, "offset", 0);
    const std::int64_t limit = Number(sent, "limit", 20);
    json payload = Counts(follows);
    if (target & 1) payload["FollowListOrderFollowTime"] = Page(Records(players, follows.follow, follows), offset, limit);
    if (target & 2) payload["FollowListOrderLoginAt"] = Page(ByLogin(Records(players, follows.follow, follows)), offset, limit);
    if (target & 4)
        payload["FollowerListOrderFollowerTime"] = Page(Records(players, follows.follower, follows), offset, limit);
    if (target & 8)
        payload["FollowerListOrderLoginAt"] = Page(ByLogin(Records(players, follows.follower, follows)), offset, limit);
    if (target & 16) {
        json recommended = json::array();
        for (const json& detail : List(players, "RecommendList")) recommended.push_back(WithStatus(detail, follows));
        payload["RecommendList"] = Page(recommended, offset, limit);
    }
    return payload;
}

engine::Result<json> ChangeFollow(std::string_view path, const json& sent, const json& players, json& state,
                                  std::int32_t* refusal) {
    const std::int64_t id = Number(sent, "SearchId", 0);
    // Comes before all other checks, so an id without a record in the fixture is refused this way
    // even when it is still in the user's lists.
    if (!Detail(players, id)) return Refused(FriendRules::UndefinedUser, "指定されたユーザーは存在しません。", refusal);
    FollowState follows = ReadState(players, state);
    if (path == "friend/follow") {
        if (Holds(follows.follow, id)) return Refused(FriendRules::AlreadyFollow, "既にフォローしています。", refusal);
        // A missing limit reads as 0 and refuses every follow. With a limit of 2, the second
        // follow passes and the third is refused.
        const std::int64_t limit = Number(Member(state, "UserMaster"), "max_follow_cnt", 0);
        if (static_cast<std::int64_t>(follows.follow.size()) >= limit)
            return Refused(FriendRules::FollowOver, "フォロー数が上限に達しています。", refusal);
        // Inserted at the front, since the list runs from the latest follow to the oldest.
        follows.follow.insert(follows.follow.begin(), id);
    } else if (path == "friend/unFollow") {
        if (!Holds(follows.follow, id)) return Refused(FriendRules::AlreadyUnfollow, "フォローしていません。", refusal);
        std::erase(follows.follow, id);
    } else {
        // Any path other than the two above ends up here, so the path should have passed Serves
        // first.
        if (!Holds(follows.follower, id))
            return Refused(FriendRules::AlreadyUnfollower, "フォロワーではありません。", refusal);
        std::erase(follows.follower, id);
    }
    // The first change stores the complete lists, including those taken from the fixture; from
    // then on the fixture's relations no longer count for this user.
    WriteState(follows, state);
    return Counts(follows);
}

engine::Result<json> Search(const json& sent, const json& players, const json& state, std::int32_t* refusal) {
    const std::int64_t id = Number(sent, "SearchId", 0);
    const json master = Member(state, "UserMaster");
    // Tested before the lookup, so the user's own id gets this refusal whether or not the fixture
    // lists it.
    if (id != 0 && master.contains("search_id") && WholeNumber(master["search_id"]) == id)
        return Refused(FriendRules::NotSearchMyself, "自分自身は検索できません。", refusal);
    const auto detail = Detail(players, id);
    if (!detail) return Refused(FriendRules::UndefinedUser, "指定されたユーザーは存在しません。", refusal);
    return json{{"FriendDetail", WithStatus(*detail, ReadState(players, state))}};
}

engine::Result<json> Update(const json& sent, const std::vector<std::string>& banWords, json& state,
                            std::int32_t* refusal) {
    const json name = sent.value("Name", json());
    const json comment = sent.value("Comment", json());
    // The name is required, while a missing or null comment is accepted and stored as empty text,
    // replacing the earlier one.
    if (!name.is_string() || !(comment.is_string() || comment.is_null()))
        return Refused(FriendRules::IllegalRequest, "user/update: 'Name' and 'Comment' must be texts", refusal);
    const std::string nameText = name.get<std::string>();
    const std::string commentText = comment.is_string() ? comment.get<std::string>() : "";
    if (nameText.find_first_not_of(" \t\r\n") == std::string::npos)
        return Refused(FriendRules::BanWord, "名前を入力してください。", refusal);
    for (const std::string& word : banWords)
        if (!word.empty() && (nameText.find(word) != std::string::npos || commentText.find(word) != std::string::npos))
            return Refused(FriendRules::BanWord, "使用できない言葉が含まれています。", refusal);
    // Starts from the stored record so that its other members, such as "search_id" and
    // "max_follow_cnt", are kept.
    json master = Member(state, "UserMaster");
    master["name"] = nameText;
    master["comment"] = commentText;
    state["UserMaster"] = master;
    return json{{"UserMaster", master}};
}

}  // namespace

// Must list the same paths that Answer dispatches, as Answer does not refuse an unknown path by
// itself.
bool FriendRules::Serves(std::string_view path) {
    return path == "friend/list" || path == "friend/follow" || path == "friend/unFollow" || path == "friend/unFollower" ||
           path == "friend/search" || path == "user/update";
}

engine::Result<json> FriendRules::Answer(std::string_view path, std::string_view body, const json& players,
                                         const std::vector<std::string>& banWords, json& state, std::int32_t* refusal) {
    const json sent = json::parse(body, nullptr, false);
    // Unparsable text gives a discarded value, which is no object, so it is refused here together
    // with lists and plain values.
    if (!sent.is_object()) return Refused(IllegalRequest, std::string(path) + ": the body is no JSON object", refusal);
    if (path == "friend/list") return ListAnswer(sent, players, ReadState(players, state));
    if (path == "friend/search") return Search(sent, players, state, refusal);
    if (path == "user/update") return Update(sent, banWords, state, refusal);
    return ChangeFollow(path, sent, players, state, refusal);
}

std::optional<json> FriendRules::Player(const json& players, std::int64_t searchId) {
    const auto detail = Detail(players, searchId);
    if (!detail) return std::nullopt;
    return Member(*detail, "FriendMaster");
}

// Also holds before the user's first change, when the answer comes from the fixture's lists.
bool FriendRules::Follows(const json& players, const json& state, std::int64_t searchId) {
    return Holds(ReadState(players, state).follow, searchId);
}

std::size_t FriendRules::FollowCount(const json& players, const json& state) {
    return ReadState(players, state).follow.size();
}

}  // namespace devserver
