/*
 * Answers who sits at the table and changes that occupancy directly in the record. Each seat has a
 * human flag and a computer-player flag, and the number of players is kept beside them; adding and
 * removing move flag and count together, and the seat choice gives names and buttons only while
 * the two agree. The tutorial overrides the flags: it deals one human seat and lets no computer
 * player bet.
 */
#include "blackjack/rules/seat_rules.h"

#include <algorithm>

namespace Quorvel::Casino::Blackjack {

int CountHumanSeats(const BlackjackPlayerData& table) {
    return int(std::ranges::count(table.playerYouActive, true));
}

int CountBotSeats(const BlackjackPlayerData& table) {
    return int(std::ranges::count(table.playerBotActive, true));
}

int LowestHumanSeat(const BlackjackPlayerData& table) {
    for (int seat = 0; seat < SEATS; ++seat)
        if (table.playerYouActive[std::size_t(seat)]) return seat;
    return -1;
}

int TutorialSeat(const BlackjackPlayerData& table) {
    return table.playerYouActive[1] ? 1 : LowestHumanSeat(table);
}

bool IsDealt(const BlackjackPlayerData& table, int seat) {
    // The dealer's id equals SEATS, so asking about the dealer gives false instead of reading past
    // the flags.
    if (seat < 0 || seat >= SEATS) return false;
    // Without a human TutorialSeat is −1, which no seat that got this far equals, so nobody is
    // dealt.
    if (table.tutorial) return seat == TutorialSeat(table);
    return table.playerYouActive[std::size_t(seat)] || table.playerBotActive[std::size_t(seat)];
}

bool BotsBet(const BlackjackPlayerData& table) {
    const int players = table.tutorial ? 1 : table.numberOfPlayers;
    return players != 1 && !table.tutorial && CountBotSeats(table) > 0 && CountHumanSeats(table) > 0;
}

int PickHumanSeat(const BlackjackPlayerData& table, Random& random) {
    // Drawing again, instead of stepping to the next seat, gives each human seat the same chance
    // wherever the others sit.
    int human = random.Range(0, SEATS);
    while (!table.playerYouActive[std::size_t(human)]) human = random.Range(0, SEATS);
    return human;
}

SeatChoice ChooseSeatButtons(const BlackjackPlayerData& table) {
    SeatChoice choice;
    const int humans = CountHumanSeats(table), bots = CountBotSeats(table);
    const int players = table.numberOfPlayers;
    // Only a table whose count matches its seats gets names and buttons; a lone human seat never offers Remove.
    if (humans == 0 || players < 1 || players > SEATS || humans + bots != players) return choice;
    int botNumber = 0;
    for (int seat = 0; seat < SEATS; ++seat) {
        const auto index = std::size_t(seat);
        if (table.playerYouActive[index]) {
            choice.nameKeys[index] = "player_you";
            choice.buttons[index] = humans == 1 ? SeatButton::Hidden : SeatButton::Remove;
        } else if (table.playerBotActive[index]) {
            choice.nameKeys[index] = "player_bot";
            // Numbers appear only for two computer players: in seats 0 and 2 they become 1 and 2.
            if (bots == 2) choice.numbers[index] = ++botNumber;
            choice.buttons[index] = SeatButton::Remove;
        } else {
            choice.buttons[index] = SeatButton::Add;
        }
    }
    return choice;
}

bool AddPlayer(BlackjackPlayerData& table, int seat) {
    const auto index = std::size_t(seat);
    if (table.playerYouActive[index]) return false;
    // A seat holds one occupant: a computer player there gives way.
    if (table.playerBotActive[index]) RemovePlayer(table, seat);
    table.playerYouActive[index] = true;
    // The count stops at three and a negative one counts as zero: −1 becomes 1, 2 becomes 3.
    // Replacing a computer player at a full table goes from 3 to 2 and back to 3.
    if (table.numberOfPlayers <= 2) table.numberOfPlayers = std::max(table.numberOfPlayers, 0) + 1;
    return true;
}

bool AddBot(BlackjackPlayerData& table, int seat, std::int64_t freshStake) {
    const auto index = std::size_t(seat);
    if (table.playerBotActive[index] || table.playerYouActive[index]) return false;
    table.playerBotActive[index] = true;
    // A total of 1 or more left from an earlier stay is kept; otherwise the fresh stake applies,
    // raised to at least 1.
    if (table.playerBotTotal[index] < 1) table.playerBotTotal[index] = std::max<std::int64_t>(freshStake, 1);
    if (table.numberOfPlayers <= 2) table.numberOfPlayers = std::max(table.numberOfPlayers, 0) + 1;
    return true;
}

bool RemovePlayer(BlackjackPlayerData& table, int seat) {
    const auto index = std::size_t(seat);
    if (table.playerYouActive[index])
        table.playerYouActive[index] = false;
    else if (table.playerBotActive[index])
        table.playerBotActive[index] = false;
    else
        return false;
    if (table.numberOfPlayers > 0) --table.numberOfPlayers;
    table.leftBetFieldMoney[index] = table.rightBetFieldMoney[index] = 0;
    return true;
}

void DeleteTempTotals(BlackjackPlayerData& table) {
    // AddBot keeps leftover totals, so only this clearing lets a later computer player start with
    // a fresh stake.
    for (int seat = 0; seat < SEATS; ++seat)
        if (!table.playerBotActive[std::size_t(seat)]) table.playerBotTotal[std::size_t(seat)] = 0;
}

} // namespace Quorvel::Casino::Blackjack
