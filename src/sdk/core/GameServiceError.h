/*
 * Pairs a message with one of six kinds, so callers can branch on the kind instead of parsing
 * text. Each static factory moves its string into the constructor together with the matching kind.
 * The predicates compare that stored kind, and ToString uses it to choose a label. No setter
 * changes the message or the kind.
 */
#pragma once
// The failure value of every game-service callback: a message and its kind.

#include <cstdint>
#include <string>
#include <utility>

namespace Tessera::Social::GameService {

// The numbers are written out, so adding or reordering names does not shift the values of the
// others.
enum class GameServiceErrorType : int32_t {
    FailedAuthentication = 0,
    FailedReportAchievement = 1,
    FailedReportLeaderboard = 2,
    FailedLoadSharedData = 3,
    FailedSaveSharedData = 4,
    NotImplemented = 5,
};

class GameServiceError {
public:
    GameServiceError(std::string message, GameServiceErrorType type) : message_(std::move(message)), type_(type) {}

    // The braced return in these factories calls the two-argument constructor implicitly; making
    // that constructor explicit would stop them compiling.
    static GameServiceError FailedAuthentication(std::string message) { return {std::move(message), GameServiceErrorType::FailedAuthentication}; }
    static GameServiceError FailedReportAchievement(std::string message) { return {std::move(message), GameServiceErrorType::FailedReportAchievement}; }
    static GameServiceError FailedReportLeaderboard(std::string message) { return {std::move(message), GameServiceErrorType::FailedReportLeaderboard}; }
    static GameServiceError FailedLoadSharedData(std::string message) { return {std::move(message), GameServiceErrorType::FailedLoadSharedData}; }
    static GameServiceError FailedSaveSharedData(std::string message) { return {std::move(message), GameServiceErrorType::FailedSaveSharedData}; }
    static GameServiceError NotImplemented(std::string message) { return {std::move(message), GameServiceErrorType::NotImplemented}; }

    // The reference is valid only as long as this error object lives; copy the string to keep it
    // longer.
    const std::string& Message() const { return message_; }
    GameServiceErrorType Type() const { return type_; }

    bool IsFailedAuthentication() const { return type_ == GameServiceErrorType::FailedAuthentication; }
    bool IsFailedReportAchievement() const { return type_ == GameServiceErrorType::FailedReportAchievement; }
    bool IsFailedLoadSharedData() const { return type_ == GameServiceErrorType::FailedLoadSharedData; }
    bool IsFailedSaveSharedData() const { return type_ == GameServiceErrorType::FailedSaveSharedData; }
    bool IsNotImplemented() const { return type_ == GameServiceErrorType::NotImplemented; }

    /// The kind is named only for the two failures the game logs; "IsFailedReportAchievement" as it stands.
    std::string ToString() const;

private:
    std::string message_;
    GameServiceErrorType type_;
};

}  // namespace Tessera::Social::GameService
