/*
 * Gives the outcomes of a game-server call fixed numbers, which serve as keys of the handler table
 * and can appear in popup texts.
 */
#pragma once
// The result of one game-server call: the server's codes from the envelope and the client's own.

#include <cstdint>

// The int32_t base can hold a number that has no name here, so code that looks up a value must be
// ready for an unlisted one.
enum class NetworkErrorCode : int32_t {
    None = 0,
    UnknownError = 1,
    InvalidAuthCount = 3,
    LoginRequestSignatureUnmatched = 4,
    RequestSignatureUnmatched = 5,
    BanWord = 13,
    Maintenance = 40,
    AppUpdate = 50,
    MasterUpdate = 51,
    ResourceUpdate = 52,
    NotEnoughNumber = 202,
    ApNotEnough = 300,
    IllegalRequest = 302,
    QuestEpisodeClearLimitOver = 311,
    FollowOver = 400,
    FollowerOver = 401,
    AlreadyFollow = 402,
    AlreadyUnfollow = 403,
    AlreadyUnfollower = 404,
    UndefinedUser = 405,
    NotSearchMyself = 406,
    OutsidePeriodError = 700,
    ExchangeOutsidePeriod = 801,
    ChallengeOutsidePeriod = 1101,
    BadRequest = 9993,
    TermWebView = 9994,
    LoginResponseSignatureUnmatched = 9995,
    ResponseSignatureUnmatched = 9996,
    HttpStatusCodeIsNot2xx = 9997,
    JsonExtractFrailed = 9998,
    Timeout = 9999,
};
