#pragma once
// The soak's own account of what the player holds: it starts from the registration's fixture and moves
// on by the game's rules for each call the client made, with the master tables and the fixtures. Where
// the rules leave a choice to the server (which reward a draw gives, how a gem price splits, the ids it
// assigns), it takes the choice from the answer the client received and checks that the choice is
// allowed; without an answer it predicts the choice from the request and the fixtures. It never asks
// the server for its state.

#include "SoakCallLog.h"
#include "SoakHoldings.h"
#include "SoakTables.h"

#include "net/DateTime.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app_test {

class SoakLedger {
public:
    explicit SoakLedger(const SoakTables& tables);

    /// Applies the call. `applied` says whether the server took it when no answer reached the client
    /// (the fault injected on it says so); `serverNow` is the server's clock then. What the rules find
    /// wrong with an answer is kept as an objection.
    void Apply(const SoakCall& call, bool applied, DateTime serverNow);
    /// The objections found since the last call, each naming the call.
    std::vector<std::string> TakeObjections();
    /// The holdings at `now`, action points recovered.
    SoakHoldings Holdings(DateTime now) const;
    /// Whether the client's paid balance is to be compared: an answer carrying balances has come since
    /// the last paid gems given by a reward, which the client does not take.
    bool PaidGemsComparable() const { return !paidGemsStale_; }
    /// Whether the client's total of the event period is to be compared: no clear's answer has been lost
    /// since an answer (a clear's, the event top's) last told it.
    bool EventPointsComparable(std::int64_t period) const { return !staleEventPoints_.contains(period); }

    /// Whether the player was registered.
    bool Registered() const { return registered_; }

    // What the player can afford, for the actions' choices.
    std::int64_t ActionPoints(DateTime now) const;
    std::int64_t Gems() const { return paid_ + free_; }
    std::int64_t FreeGems() const { return free_; }
    std::int64_t ItemCount(std::int64_t item) const;
    std::int64_t Glint() const { return ItemCount(GlintItem); }
    std::size_t PresentCount() const { return presents_.size(); }
    std::size_t PieceCount() const { return pieces_.size(); }
    std::int64_t Inventory() const { return inventory_; }
    /// The offer of the server's exchange fixtures; none when no shop lists it.
    std::optional<nlohmann::json> ExchangeOffer(std::int64_t offerId) const;
    /// Whether the server may refuse the exchange: its offer unknown, outside its period or past a limit.
    bool ExchangeRefusable(const SoakCall& call, DateTime now) const;
    /// The items that may pay for an awakening of the base, each with the number it takes.
    std::map<std::int64_t, std::int64_t> AwakeningItems(bool character, std::int64_t masterId) const;
    /// The ids of the pieces an alchemy may combine, by rarity, for the rarities that have ten of them
    /// and whose cost the glint pays.
    std::map<std::int64_t, std::vector<std::int64_t>> CombinablePieces() const;
    /// The pieces a player who means to combine keeps back from sales and enhancements once a combine is
    /// in reach: ten of the rarity that holds the most pieces an alchemy may combine (the lower rarity
    /// on a tie), when it holds ten; none before.
    std::set<std::int64_t> KeptForAlchemy() const;
    /// The glint the kept pieces' combine costs, which the player keeps back too; 0 when none are kept.
    std::int64_t GlintKeptForAlchemy() const;
    /// The glint an enhancement with the pieces as its materials costs.
    std::int64_t EnhancementCost(const std::vector<std::int64_t>& materialIds) const;
    /// The categories of the server fixture's challenges that are cleared and whose reward was not yet
    /// received.
    std::vector<std::int64_t> WaitingChallengeCategories() const;
    bool QuestCleared(std::int64_t quest) const { return cleared_.contains(quest); }
    /// Whether the player may start the quest at `now`: its action points and its unlock item held.
    bool MayStart(std::int64_t questId, DateTime now) const;
    /// The player's point total of the event period.
    std::int64_t EventPoints(std::int64_t period) const;
    /// The presents the event's point rewards sent to the box, and those of them received.
    std::int64_t PointRewardsSent() const { return pointRewardsSent_; }
    std::int64_t PointRewardsReceived() const { return pointRewardsReceived_; }
    /// Draws of the gacha on the server day of `now`.
    std::int64_t DrawsToday(std::int64_t gacha, DateTime now) const;
    /// Purchases of the product counted against its limits (total, and today's).
    bool ProductSoldOut(const std::string& platformProductId, DateTime now) const;

    static constexpr std::int64_t PaidGemItem = 1;
    static constexpr std::int64_t FreeGemItem = 2;
    static constexpr std::int64_t GlintItem = 3;

    /// The ledger's records, with the server's ids once an answer named them (0 until then).
    struct Character {
        std::int64_t id = 0;
        std::int64_t charaId = 0;
        std::int64_t level = 1;
        std::int64_t experience = 0;
        std::int64_t awakening = 1;
        std::array<std::int64_t, 6> extensions{};
    };
    struct Stone {
        std::int64_t id = 0;
        std::int64_t stoneId = 0;
        std::int64_t awakening = 1;
        std::int64_t skillLevel = 1;
        std::array<std::int64_t, 3> passives{};
    };
    struct Piece {
        std::int64_t id = 0;
        std::int64_t equipmentId = 0;
        std::int64_t level = 1;
        std::int64_t experience = 0;
        std::int64_t skillLevel = 1;
        std::int64_t combined = 0;
        bool locked = false;
    };
    struct Present {
        std::int64_t id = 0;
        SoakThing thing;
        std::string expiry;  ///< "yyyy-MM-dd HH:mm:ss"; empty for none
        bool pointReward = false;  ///< sent by an event's point reward
    };
    struct Slot {
        std::int64_t id = 0;
        std::int64_t team = 0;
        std::int64_t character = 0;  ///< user ids; 0 for none
        std::int64_t stone = 0;
        std::array<std::int64_t, 3> pieces{};
    };

    const std::vector<Character>& Characters() const { return characters_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    const std::vector<Present>& Presents() const { return presents_; }

private:
    /// How a reward reached the player: into a possession, as its replacement item, or into the box.
    enum class Granted { Possession, ReplacementItem, Box, Nothing };
    struct Grant {
        Granted how = Granted::Nothing;
        std::int64_t replacementItem = 0;
    };

    void Object(const SoakCall& call, const std::string& what);
    /// Gives the thing by the reward rule (a holding cap sends it to the box); the answered row, when
    /// there is one, must say the same and names the ids.
    Grant GiveOrSend(const SoakThing& thing, const nlohmann::json* row, const SoakCall& call, DateTime now,
                     const std::string& paidStore = "google");
    /// Gives the thing as a present received: none when a cap (or a duplicate without a replacement
    /// item) keeps it in the box.
    Grant Give(const SoakThing& thing, const nlohmann::json* row, const SoakCall& call, const std::string& paidStore);
    bool PassesCap(const SoakThing& thing) const;
    std::optional<std::int64_t> ReplacementItem(const SoakThing& thing) const;
    bool HeldAlready(const SoakThing& thing) const;
    void AddPresent(const SoakThing& thing, const nlohmann::json* record);
    void AddStack(std::map<std::int64_t, std::int64_t>& stacks, std::int64_t id, std::int64_t number);

    /// The action points at the time by the recovery rule.
    std::int64_t CurrentActionPoints(DateTime now) const;
    /// An answer's profile: its action points must be what the ledger counts at the answer's time; its
    /// recovery time is the server's to choose and is taken.
    void TakeProfile(const nlohmann::json& master, const SoakCall& call, DateTime answered);
    /// Records of the answer whose ids the ledger lacks take them (the server assigns ids).
    void TakeIds(const nlohmann::json& data);

    void Register(const SoakCall& call, const nlohmann::json& payload);
    void LoginBonus(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    void ReceivePresents(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    void Draw(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    void StartQuest(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    void EndQuest(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    /// The points, point rewards and character of an event quest's clear; `fixture` is the quest's end
    /// fixture, whose choices stand for an answer that was lost.
    void EndEventQuest(const SoakCall& call, const nlohmann::json* payload, std::int64_t questId, const nlohmann::json& fixture);
    /// The event top's answer tells the client the period's total: checked against the ledger's.
    void TakeEventTop(const SoakCall& call, const nlohmann::json& payload);
    void PrePurchase(const SoakCall& call, const nlohmann::json* payload);
    void Sell(const SoakCall& call, const nlohmann::json* payload);
    void ExpandStorage(const SoakCall& call, const nlohmann::json* payload);
    void SaveTeams(const SoakCall& call);
    void Enhance(const SoakCall& call, const nlohmann::json* payload);
    void Awaken(const SoakCall& call, const nlohmann::json* payload);
    void Exchange(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    /// Whether the piece may enter an alchemy: not combined yet, no material of enhancements alone, not
    /// locked (a worn one may).
    bool Combinable(const Piece& piece) const;
    /// The ids of every piece an alchemy may combine, by rarity.
    std::map<std::int64_t, std::vector<std::int64_t>> CombinableByRarity() const;
    /// Why the rules refuse the combine the call asks; empty when they allow it.
    std::string CombineRefusal(const SoakCall& call) const;
    void Combine(const SoakCall& call, const nlohmann::json* payload);
    void ReceiveChallenges(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    /// Takes a gem price, its split between free and paid gems from the answer's balances when there is
    /// one (checked), else free gems first.
    void PayGems(const SoakCall& call, std::int64_t price, bool paidOnly, const nlohmann::json* payload);
    bool Worn(std::int64_t pieceId) const;
    void Purchase(const SoakCall& call, const nlohmann::json* payload, DateTime now);
    /// A refusal the rules did not expect is an objection; one they expected changes nothing.
    void Refused(const SoakCall& call, std::int64_t code, bool expected);

    const SoakTables& tables_;
    bool registered_ = false;
    std::vector<std::string> objections_;

    std::int64_t paid_ = 0;
    std::int64_t free_ = 0;
    bool paidGemsStale_ = false;
    std::int64_t storedActionPoints_ = 0;
    DateTime recoveryTime_ = ZeroDateTime();
    std::int64_t rank_ = 1;
    std::int64_t experience_ = 0;
    std::int64_t inventory_ = 0;
    std::map<std::int64_t, std::int64_t> items_;
    std::map<std::int64_t, std::int64_t> materials_;
    std::vector<Character> characters_;
    std::vector<Stone> stones_;
    std::vector<Piece> pieces_;
    std::vector<Slot> slots_;
    std::vector<Present> presents_;

    // The login bonus: the server day it last gave, its sheet, loop and day.
    std::string bonusDay_;
    std::int64_t bonusDays_ = 0;
    // Quests: the cleared ones, the one in progress and the characters that fight it.
    std::set<std::int64_t> cleared_;
    std::optional<std::int64_t> questInProgress_;
    std::vector<std::int64_t> fighters_;
    /// Event points by period.
    std::map<std::int64_t, std::int64_t> eventPoints_;
    /// The periods whose total the client was last told before a clear whose answer it never received.
    std::set<std::int64_t> staleEventPoints_;
    std::int64_t pointRewardsSent_ = 0;
    std::int64_t pointRewardsReceived_ = 0;
    // Draws by gacha: the server day of the last draw and the draws that day; all draws.
    std::map<std::int64_t, std::pair<std::string, std::int64_t>> drawsByDay_;
    std::map<std::int64_t, std::int64_t> draws_;
    // The shop: payloads issued and open, purchase tokens credited, purchases by product.
    std::set<std::string> openPayloads_;
    std::set<std::string> creditedPurchases_;
    std::map<std::string, std::vector<std::string>> purchaseDays_;
    std::set<std::int64_t> challengesReceived_;
    /// The server days of each offer's exchanges.
    std::map<std::int64_t, std::vector<std::string>> exchanges_;
};

}  // namespace app_test
