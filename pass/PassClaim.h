#pragma once
#include <optional>
#include <string>
#include <vector>

struct PassRewardDataSO;

// Pays one rank's pass reward: the free reward (category, coins, gems or
// hard mode) and every chest's coins and gems go into the player record and
// are saved, then the rank is marked claimed, all before anything is shown.
// The record (save file) and the mark (preference store) cannot be written
// in one step, so a journal note in the preference store brackets the
// payment; the next start-up settles a note left by a kill from the save
// file: paid there -> claimed; not paid -> claimable again. A rank is
// therefore paid exactly once whenever the game is stopped.
class PassClaim {
public:
    // The plain preference key of the journal note.
    static inline const std::string JournalKey = "qvx_trivia_pass_claim_journal";

    // What a claim paid, for the carousel to show.
    struct Payout {
        int Rank = 0;
        int Coins = 0;           // the free reward's coins
        int Gems = 0;            // the free reward's gems
        int CategoryIndex = 0;   // the category opened, or 0
        bool HardMode = false;
        std::vector<int> ChestGrades;
        std::vector<int> ChestCoins;
        std::vector<int> ChestGems;
        int TotalCoins() const;
        int TotalGems() const;
    };

    // The reward state of a rank: 0 ahead, 1 claimable, 2 claimed (an
    // unreadable value reads as 0).
    static int StateOf(int rank);
    static void SetState(int rank, int state);

    // Pays `asset` if its rank is claimable and the asset valid; nothing
    // (and nothing changed) when it is not, or when the record could not be
    // saved (logged; the rank stays claimable).
    static std::optional<Payout> Pay(const PassRewardDataSO& asset);
    // What `asset` pays, without paying it.
    static Payout PayoutOf(const PassRewardDataSO& asset);

    // Settles a journal note left by a stop in the middle of a payment.
    static void Settle();
};
