/*
 * Plays a poker Table through its rule functions alone. GetNextStep names the step that is due,
 * TakeStep makes the matching call, and RunTo repeats this until a wanted step is due but not yet
 * taken. Begin sets up a chosen hand in place of a random one, and Act replaces the computer's
 * decision for one turn. All of them work on the same table and random source, so the calls made
 * earlier shape what comes later.
 */
#pragma once

#include "poker/table/rules/computer_player.h"
#include "poker/table/rules/dealer_draw.h"
#include "poker/table/rules/hand_flow.h"
#include "poker/table/rules/pots.h"
#include "poker/table/rules/seating.h"

#include <algorithm>
#include <sstream>

namespace Quorvel::Casino::Poker {

/// "Ah Td 2c" as card numbers.
inline std::vector<int> ParseCards(const std::string& text) {
    // A card's rank and suit are its letters' positions in the two strings: "Td" gives rank 8 and
    // suit 3.
    std::vector<int> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        cards.push_back(CardNumber(int(std::string_view("23456789TJQKA").find(word[0])),
                                   int(std::string_view("hscd").find(word[1]))));
    return cards;
}

/// Plays a table without a screen.
struct TablePlayer {
    Table table;
    Random random;
    bool playerPresent = true;

    // The fixed seed makes a failing run repeatable. The tutorial is turned off because a fresh
    // Table has it on.
    explicit TablePlayer(std::uint64_t seed = 1) : random(seed) { table.tutorial = false; }

    /// A hand about to begin, with a big blind of 100. `top` are the first cards of the deck.
    void Begin(BySeat<std::int64_t> stacks, int dealer, const std::string& top = "") {
        table.playersTotal = stacks;
        table.settledTotal = stacks[PokerDefs::PLAYER_ID];
        for (int seat = 0; seat < PokerDefs::MAX_PLAYERS; ++seat) table.actualPlayingPlayers[seat] = stacks[seat] > 0;
        table.actualTotalPlayers = CountSeats(table, IsSeated);
        table.savedGame = true;
        table.bigBlindValue = 100;
        // The dealer must be set before the hand starts. The deck is stacked last, so that nothing
        // StartNextHand does to the card order can undo it.
        SetDealer(table, dealer);
        StartNextHand(table, random);
        StackDeck(top);
    }

    void StackDeck(const std::string& top) {
        // The top of the deck is the back of cardsOrder. Swapping keeps the deck complete, with no
        // card doubled. The listed cards must differ, as a repeated one would be pulled out of the
        // place it was given first.
        auto place = table.cardsOrder.rbegin();
        for (int card : ParseCards(top)) std::iter_swap(place++, std::ranges::find(table.cardsOrder, card));
    }

    /// In a turn, any seat decides as a computer player would.
    void TakeStep() {
        switch (GetNextStep(table)) {
        // A table at rest is seated anew with the same number of players, so a long run goes on.
        case Step::Rest: SeatNewTable(table, table.actualTotalPlayers, random); break;
        case Step::DealInitialDrawCard: DealInitialDrawCard(table); break;
        case Step::FindHighestCard: FindHighestCard(table); break;
        case Step::FinishInitialDraw: FinishInitialDraw(table, random); break;
        case Step::PostBlind: PostBlind(table); break;
        case Step::DealHoleCard: DealHoleCard(table); break;
        case Step::BurnCard: BurnBeforeStreet(table); break;
        case Step::DealCommunityCard: DealCommunityCard(table); break;
        case Step::StartBettingRound: StartBettingRound(table); break;
        case Step::MakeAction:
            // The comma finishes AskForAction before actualPlayerId is read and Decide looks at
            // the table.
            AskForAction(table), MakeAction(table, table.actualPlayerId, Decide(table, random));
            break;
        case Step::NextPlayerTurn: NextPlayerTurn(table); break;
        case Step::EndOfBettingRound: EndOfBettingRound(table); break;
        case Step::ShowCards: ShowCards(table); break;
        case Step::Pay: Pay(table, FindPayout(table)); break;
        case Step::ClearTable: ClearTable(table); break;
        case Step::SeatNextHand: SeatNextHand(table, playerPresent); break;
        case Step::StartNextHand: StartNextHand(table, random); break;
        }
    }

    void RunTo(Step step) {
        for (int steps = 0; GetNextStep(table) != step; ++steps) {
            // Throwing here makes a step that cannot be reached fail the test instead of hanging
            // it.
            if (steps > 1000) throw std::runtime_error("The step never comes.");
            TakeStep();
        }
    }

    /// The next seat on turn does this.
    Action Act(PokerDefs::DirectAction action, std::int64_t value = 0) {
        // Computer decisions fill any turns before this one only if RunTo has to pass them; when a
        // turn is already due, it belongs to the seat that acts here.
        RunTo(Step::MakeAction);
        AskForAction(table);
        return MakeAction(table, table.actualPlayerId, {action, value}).value();
    }
};

} // namespace Quorvel::Casino::Poker
