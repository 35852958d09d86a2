/*
 * Holds the festive offers with their lists of deals, and decides which offer runs.
 * CheckSecretDeals keeps a running offer, starts the first one whose window holds the present
 * time, or ends the old one. It works on the window, type and stock saved in the player's record,
 * so the tables matter to saved data too: offers and items are stored by their position. Types
 * count from 1, while the arrays that they index count from 0.
 */
#include "events/rules/secret_deals_defs.h"

#include "core/defs/emoji_defs.h"
#include "core/time/ticks.h"
#include "engine/base/random.h"

#include <algorithm>
#include <vector>

namespace Quorvel::Casino::EventRules {
namespace {

using Defs = SecretDealsDefs;
using V = Defs::Variant;
using Item = Defs::Item;

// The text and the amount are given apart and have to be kept in step by hand. Amounts are 32-bit,
// so 1'000'000'000 fits but 3'000'000'000 would not. A product of -1 means that the item is not
// sold.
Item Chips(std::string_view text, std::int32_t chips, V variant, float price = 0, int product = -1) {
    return {.chipsText = text, .chips = chips, .variant = variant, .price = price, .productIndex = product};
}
Item Diamonds(int diamonds, V variant = V::Free) {
    return {.diamonds = diamonds, .variant = variant};
}
// Takes a copy of the item and makes it one for sale, whatever variant it had.
Item Bought(Item item, float price, int product) {
    item.variant = V::IAP, item.price = price, item.productIndex = product;
    return item;
}

// Seven of the fourteen places are filled and the rest are default items, so walks through a list
// go by ItemCount and not by the size of the array. An item's place is also its index in the saved
// stock and in LONG_REWARD; one inserted in the middle would shift both.
std::array<Item, 14> Type1() {
    return {Item{.emoji = 1},
            Chips("50K", 50'000, V::Ad),
            Chips("500K", 500'000, V::IAP, 0.99f, 0),
            Diamonds(5),
            Bought(Item{.chipsText = "1M", .chips = 1'000'000, .diamonds = 10}, 2.49f, 1),
            Item{.wheels = 1},
            Bought(Item{.chipsText = "100M", .chips = 100'000'000, .tokens = 150}, 29.99f, 2)};
}

// Product indices count from 0 within each type, so they mean nothing without it: product 2 is the
// 100M pack here and the 25M pack in Type4.
std::array<Item, 14> Type2() {
    return {Item{},
            Chips("50K", 50'000, V::Ad),
            Chips("500K", 500'000, V::IAP, 0.99f, 0),
            Diamonds(5),
            Bought(Item{.chipsText = "1M", .chips = 1'000'000, .diamonds = 10}, 2.49f, 1),
            Item{.wheels = 1},
            Item{.tickets = 1, .variant = V::Ad},
            Bought(Item{.chipsText = "100M", .chips = 100'000'000, .tokens = 150}, 29.99f, 2),
            Diamonds(100),
            Bought(Item{.chipsText = "1B", .chips = 1'000'000'000, .diamonds = 100, .tokens = 400}, 79.99f, 3),
            Item{.tickets = 10},
            Bought(Item{.royalWheels = 1}, 1.99f, 4),
            Item{.piggyBanks = 1},
            Bought(Item{.vipCards = 1, .tokens = 200}, 39.99f, 5)};
}

std::array<Item, 14> Type3() {
    return {Item{.tickets = 1},
            Chips("50K", 50'000, V::Ad),
            Chips("1M", 1'000'000, V::IAP, 1.99f, 0),
            Diamonds(5),
            Bought(Item{.chipsText = "2M", .chips = 2'000'000, .diamonds = 10}, 5.99f, 1),
            Item{.wheels = 1, .tickets = 1},
            Bought(Item{.chipsText = "100M", .chips = 100'000'000, .tokens = 150}, 29.99f, 2)};
}

std::array<Item, 14> Type4() {
    return {Item{.tickets = 1},
            Chips("50K", 50'000, V::Ad),
            Chips("5M", 5'000'000, V::IAP, 4.99f, 0),
            Diamonds(5),
            Bought(Item{.chipsText = "2M", .chips = 2'000'000, .diamonds = 10}, 5.99f, 1),
            Item{.wheels = 1, .tickets = 1, .variant = V::Ad},
            Bought(Item{.chipsText = "25M", .chips = 25'000'000, .tokens = 75}, 14.99f, 2),
            Diamonds(2, V::Ad),
            Chips("100K", 100'000, V::Free),
            Bought(Item{.royalWheels = 1}, 1.99f, 3),
            Bought(Item{.royalTickets = 10}, 9.99f, 4),
            Item{.piggyBanks = 1, .variant = V::Ad},
            Bought(Item{.chipsText = "100M", .chips = 100'000'000, .tokens = 130}, 25.99f, 5),
            Bought(Item{.chipsText = "1B", .chips = 1'000'000'000, .tokens = 300}, 59.99f, 6)};
}

} // namespace

// The dates are first day, month, last day, month, with both days included, and the last number is
// the type. Both ends are placed in one year, so a window must not run across New Year. The
// windows do not overlap; if they did, the earlier row would win.
const std::array<Defs::Offer, Defs::TOTAL_FESTIVE_OFFERS> Defs::FESTIVE_OFFERS{{
    {"SANTA", {18, 12, 31, 12}, 2},
    {"LUNAR YEAR", {20, 1, 3, 2}, 4},
    {"VALENTINE", {8, 2, 14, 2}, 1},
    {"ST'S PATRICK", {12, 3, 18, 3}, 3},
    {"EASTER", {1, 4, 14, 4}, 4},
    {"MAY", {1, 5, 7, 5}, 1},
    {"JUNE", {1, 6, 14, 6}, 2},
    {"SUMMER", {26, 7, 8, 8}, 4},
    {"AUTUMN", {24, 9, 30, 9}, 3},
    {"HALLOWEEN", {20, 10, 2, 11}, 2},
    {"THANKSGIVING", {21, 11, 27, 11}, 1},
}};

const std::array<std::array<Item, 14>, Defs::TOTAL_TYPES> Defs::ITEMS{Type1(), Type2(), Type3(), Type4()};

bool Defs::IsLongReward(int type, int item) {
    return std::ranges::any_of(LONG_REWARD, [&](const auto& pair) { return pair[0] == type && pair[1] == item; });
}

const Item* Defs::GetItem(int type, int item) {
    return item >= 0 && item < ItemCount(type) ? &ITEMS[type - 1][item] : nullptr;
}

// Without the test for a negative index, -1 would match the first item that is not sold. In type
// 1, product 1 gives item 4.
std::optional<int> Defs::ItemOfProduct(int type, int productIndex) {
    for (int item = 0; item < ItemCount(type); ++item)
        if (ITEMS[type - 1][item].productIndex == productIndex && productIndex >= 0) return item;
    return std::nullopt;
}

std::array<std::int64_t, 2> OfferWindow(int offer, std::int64_t now) {
    const auto& date = Defs::FESTIVE_OFFERS[offer].date;
    const int year = Ticks::ToDate(now).year;
    // The end is the midnight after the last day: 12 to 18 March runs until 19 March at 0:00.
    // SANTA asks for 32 December, which FromDate has to carry into January.
    return {Ticks::FromDate({year, date[1], date[0]}), Ticks::FromDate({year, date[3], date[2] + 1})};
}

// Stock of -1, left by an ended offer, counts as nothing left, just as 0 does.
bool HasDealsLeft(const PlayerData& data) {
    for (int item = 0; item < Defs::ItemCount(data.secretDealsType); ++item)
        if (data.secretDealsAvailable[item] > 0) return true;
    return false;
}

// Returns a position in SECRET_DEALS_EMOJI_ID, not the emoji's own id. Emojis still locked come
// first, and the whole list serves only when all are unlocked.
int DrawDealsEmoji(const PlayerData& data, Random& random) {
    const auto& list = EmojiDefs::SECRET_DEALS_EMOJI_ID;
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(list); ++i) {
        const auto [set, id] = list[i];
        if (!data.emojiUnlocked[set][id]) candidates.push_back(i);
    }
    if (candidates.empty())
        for (int i = 0; i < std::ssize(list); ++i) candidates.push_back(i);
    // The previous emoji is not drawn again if there is another choice; the size test keeps the
    // list from becoming empty.
    if (candidates.size() > 1) std::erase(candidates, data.secretDealsEmojiId);
    return candidates[random.Range(0, int(candidates.size()))];
}

SecretDealsState CheckSecretDeals(PlayerData& data, std::int64_t now, std::int64_t deviceNow, Random& random) {
    SecretDealsState state;
    // 1. A deal still running goes on. The saved window is kept whole; only a new one takes the device's year.
    if (data.secretDealsActive && data.secretDealsStartDate <= now && now <= data.secretDealsEndDate &&
        data.secretDealsType >= 1 && HasDealsLeft(data)) {
        state.active = true;
        state.countdown = double(data.secretDealsEndDate - now) / Ticks::PER_SECOND;
        // Places marked -1 get their full stock, while those at 0 stay taken.
        for (int& left : data.secretDealsAvailable)
            if (left == -1) left = Defs::AVAILABLE_REWARDS;
        return state;
    }
    // 2. Otherwise the first festive offer whose window holds now begins, with every deal in stock. The window is
    //    formed in the device's year and tested against the network clock.
    const std::int64_t shift =
        Ticks::FromDate({Ticks::ToDate(deviceNow).year, 1, 1}) - Ticks::FromDate({Ticks::ToDate(now).year, 1, 1});
    for (int offer = 0; offer < Defs::TOTAL_FESTIVE_OFFERS; ++offer) {
        // Neither the running offer nor one that was taken whole comes again within its own window.
        const bool same = offer == data.secretDealsOffer;
        // An offer still marked active has run out or been taken whole if it gets here. One left
        // active since last year is therefore ended first by step 3, and a later check can start
        // it for this year.
        if (same && (data.secretDealsActive || (data.secretDealsStartDate <= now && now <= data.secretDealsEndDate)))
            continue;
        auto [start, end] = OfferWindow(offer, now);
        // The shift is 0 while both clocks read the same year. With the device in 2026 and the
        // network clock already in 2027, it moves the windows back 365 days.
        start += shift, end += shift;
        if (start > now || now > end) continue;
        state.active = state.started = true;
        state.countdown = double(end - now) / Ticks::PER_SECOND;
        data.secretDealsOffer = offer;
        data.secretDealsType = Defs::FESTIVE_OFFERS[offer].type;
        data.secretDealsActive = true;
        data.secretDealsStartDate = start;
        data.secretDealsEndDate = end;
        data.secretDealsAvailable.fill(Defs::AVAILABLE_REWARDS);
        // The type must be stored before this, and the record must still hold the last offer's
        // emoji, which the draw avoids.
        if (Defs::TYPE_CONTAINS_EMOJI[data.secretDealsType - 1]) data.secretDealsEmojiId = DrawDealsEmoji(data, random);
        return state;
    }
    // 3. No window holds now: a deal that was running ends, and its stock is forgotten.
    if (data.secretDealsActive) {
        // The offer and its dates stay in the record: the skip in the loop needs them to keep an
        // offer taken whole from starting again before its window closes.
        data.secretDealsActive = false;
        data.secretDealsAvailable.fill(-1);
        state.deleted = true;
    }
    return state;
}

} // namespace Quorvel::Casino::EventRules
