#pragma once
// The day's login-bonus sequence on the home screen: the regular board, then one board for each event
// bonus granted today over a black cover, under a music cue of its own, then the home music again.

#include "engine/SingletonComponent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LoginBonusBoardTablesReadAhead;
class SaveLoginBonusEvent;
struct LoginBonusBoardTables;

/// Placed once by the home scene's content. Main thread only. The regular board (LoginBonus) is made
/// with LoginBonus::Create and LoginBonus::Init(close action) and, when one of its tables or period
/// dates cannot be read, calls TableFailure instead of its close action.
class LoginBonusManager : public SingletonComponent<LoginBonusManager> {
public:
    static constexpr const char* LoginBonusBgm = "bgm035";
    /// Seconds of the cross-fade back to the saved music.
    static constexpr float BgmReturnFade = 0.3f;

    /// The music cue that was playing when the last sequence began; shared by every manager.
    static std::string& BGM();
    /// Whether a sequence runs now; false without a manager.
    static bool IsOpen();
    /// The bundles whose templates the regular board instantiates when Check starts a sequence now;
    /// none without a granted login bonus. Their templates can be decoded ahead of the board's frame.
    static std::vector<std::string> BoardBundles();

    LoginBonusManager();
    ~LoginBonusManager() override;

    /// With a granted login bonus, starts reading the regular board's tables on a worker thread, so
    /// that the board's frame finds them read; nothing without one.
    void ReadBoardTablesAhead();
    bool BoardTablesReading() const;
    /// The tables read ahead, when that read succeeded and its archives are still current; nullptr
    /// otherwise. Taken once.
    std::shared_ptr<LoginBonusBoardTables> TakeBoardTables();

    /// The single entry. Without a granted login bonus runs closeAction (may be empty) at once;
    /// otherwise starts the sequence and runs closeAction once at its end.
    void Check(std::function<void()> closeAction);
    /// The regular board's close action: goes on to the event boards, or ends the sequence.
    void LoginBonusClose();
    /// Ends the sequence at once: clears the open flag and runs the close action.
    void EventClose();
    /// Ends the sequence as the regular board's close does without event boards, after a login-bonus
    /// table or a period date could not be read; the message is logged. For the regular board.
    void TableFailure(const std::string& message);

    bool Open() const { return m_Open; }
    /// The event bonuses of the current sequence, in display order.
    const std::vector<std::shared_ptr<SaveLoginBonusEvent>>& PlayEventBonus() const { return m_PlayEventBonus; }

private:
    engine::Routine EventBoardRoutine();
    /// The saved music back with the fade, open flag cleared, then the close action once.
    void EndSequence();

    std::vector<std::shared_ptr<SaveLoginBonusEvent>> m_PlayEventBonus;
    bool m_Open = false;
    std::function<void()> CloseAction;
    std::unique_ptr<LoginBonusBoardTablesReadAhead> boardTables_;
};
