/*
 * Compile-time tables of what the shop gives and charges. The tables of a group run in parallel:
 * one index picks the reward, its text, its price and its timing, so an entry has to be added,
 * moved or removed in the whole group at once. The display strings are typed by hand and do not
 * follow a change to the number they show.
 */
#pragma once

#include "core/defs/record_sizes.h"

#include <array>
#include <cstdint>

namespace Quorvel::Casino {

/// All that the shop offers, also known as `Shop::...`. Card 0 of each row is not for sale. Prices are in euros.
struct ShopOffers {
    template <class T>
    using ByReward = std::array<T, RecordSizes::HAPPY_SLOT_REWARDS>;
    template <class T>
    using ByCard = std::array<T, RecordSizes::TOTAL_VIP_CARDS>;

    static constexpr int TOTAL_HAPPY_SLOT_REWARDS = RecordSizes::HAPPY_SLOT_REWARDS;
    static constexpr int HAPPY_SLOT_TYPE_WHEEL = 0;
    static constexpr int HAPPY_SLOT_TYPE_TICKET = 1;
    static constexpr int HAPPY_SLOT_TYPE_DIAMOND = 2;
    static constexpr int HAPPY_SLOT_TYPE_CHIPS = 3;
    static constexpr int HAPPY_SLOT_TYPE_CRAZY_DEAL = 4;
    // Element i of the four reward tables describes one reward: at index 5 the type is 3, chips,
    // the value 10'000, the share 10 and the text 10K.
    static constexpr ByReward<int> HAPPY_SLOT_REWARD_TYPE{0, 1, 0, 1, 2, 3, 3, 2, 3, 3, 4};
    static constexpr ByReward<int> HAPPY_SLOT_REWARD_VALUE{1, 1, 2, 2, 1, 10'000, 20'000, 2, 40'000, 50'000, 100'000};
    // The shares add up to 100, so raising one means lowering another.
    static constexpr ByReward<int> HAPPY_SLOT_REWARD_PERCENTAGE{10, 10, 5, 5, 5, 10, 20, 5, 20, 5, 5};
    static constexpr ByReward<const char*> HAPPY_SLOT_REWARD_INFO{"",    "",   "2X",  "2X",  "", "10K",
                                                                  "20K", "2X", "40K", "50K", ""};
    static constexpr int HAPPY_SLOT_REWARD_FREE_COOLDOWN_IN_HOURS = 24;
    /// By reward type; the wheel and the ticket are royal.
    static constexpr std::array HAPPY_SLOT_CRAZY_DEAL_REWARD{1, 1, 10, 100'000};

    static constexpr int TOTAL_VIP_CARDS = RecordSizes::TOTAL_VIP_CARDS;
    static constexpr ByCard<int> VIP_CARD_DAYS{0, 30, 30, 60, 60, 90};
    static constexpr ByCard<std::int64_t> VIP_CARD_REWARD{2000, 200'000, 500'000, 1'000'000, 2'500'000, 5'000'000};
    static constexpr ByCard<const char*> VIP_CARD_REWARD_STRING{"2K", "200K", "500K", "1M", "2,5M", "5M"};
    static constexpr ByCard<int> VIP_CARD_PERIODICITY_IN_HOURS{2, 24, 24, 24, 24, 24};
    // The reward times the number of claims in the period: card 3 gives 1'000'000 every 24 hours
    // for 60 days, hence 60'000'000. Card 0 has no period and holds -1.
    static constexpr ByCard<std::int64_t> VIP_CARD_TOTAL_REWARD{-1,         6'000'000,   15'000'000,
                                                                60'000'000, 150'000'000, 450'000'000};
    static constexpr ByCard<const char*> VIP_CARD_TOTAL_REWARD_STRING{"", "6M", "15M", "60M", "150M", "450M"};
    static constexpr ByCard<float> VIP_CARD_PRICE{0, 4.99f, 9.99f, 24.99f, 49.99f, 99.99f};

    // The pack tables are sized by the number of VIP cards, so this count must not exceed that
    // one, or loops over the packs would read past their end.
    static constexpr int TOTAL_PACK_CARDS = 6;
    static constexpr ByCard<std::int64_t> CHIPS_REWARD{5000, 100'000, 1'000'000, 10'000'000, 30'000'000, 100'000'000};
    static constexpr ByCard<const char*> CHIPS_REWARD_STRING{"5K", "100K", "1M", "10M", "30M", "100M"};
    static constexpr ByCard<float> CHIPS_PRICE{0, 1.99f, 4.99f, 25.99f, 49.99f, 99.99f};
    static constexpr int CHIPS_REWARD_FREE_COOLDOWN_IN_HOURS = 24;
    static constexpr std::array<std::int64_t, 5> CHIPS_AD_REWARD{25'000, 20'000, 15'000, 10'000, 5000};
    static constexpr std::array CHIPS_AD_REWARD_STRING{"25K", "20K", "15K", "10K", "5K"};

    static constexpr ByCard<std::int64_t> DIAMONDS_REWARD{1, 10, 100, 1000, 5000, 10'000};
    static constexpr ByCard<float> DIAMONDS_PRICE{0, 2.99f, 19.99f, 39.99f, 79.99f, 99.99f};
    static constexpr int DIAMONDS_REWARD_FREE_COOLDOWN_IN_HOURS = 48;
};

} // namespace Quorvel::Casino
