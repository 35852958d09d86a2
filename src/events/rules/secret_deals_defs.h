#pragma once

#include "core/defs/record_sizes.h"
#include "core/records/player_data.h"

#include <array>
#include <optional>
#include <string_view>

namespace Quorvel {
class Random;
}

/// The secret deals: a list of deals in each festive window of the year.
namespace Quorvel::Casino::EventRules {

struct SecretDealsDefs {
    enum class Variant { Ad, IAP, Free };
    struct Item {
        std::string_view chipsText;
        std::int32_t chips = 0;
        int diamonds = 0, emoji = 0, wheels = 0, tickets = 0, royalWheels = 0, royalTickets = 0;
        int piggyBanks = 0, vipCards = 0, tokens = 0;
        Variant variant = Variant::Free;
        float price = 0;
        int productIndex = -1;
    };
    struct Offer {
        std::string_view name;
        /// Start day, start month, end day, end month; the end day belongs to the window.
        std::array<int, 4> date;
        int type;
    };

    static constexpr int TOTAL_FESTIVE_OFFERS = 11;
    static constexpr int TOTAL_TYPES = 4;
    static constexpr int AVAILABLE_REWARDS = 1;
    static constexpr std::array<int, TOTAL_TYPES> TOTAL_DEALS_ITEMS{7, 14, 7, 14};
    static constexpr std::array<bool, TOTAL_TYPES> TYPE_CONTAINS_EMOJI{true, false, false, false};
    static const std::array<Offer, TOTAL_FESTIVE_OFFERS> FESTIVE_OFFERS;
    /// By type - 1.
    static const std::array<std::array<Item, 14>, TOTAL_TYPES> ITEMS;
    /// {type, item}
    static constexpr std::array<std::array<int, 2>, 1> LONG_REWARD{{{2, 9}}};

    static bool IsLongReward(int type, int item);
    /// Nothing for a type or an item out of range.
    static const Item* GetItem(int type, int item);
    static int ItemCount(int type) { return type >= 1 && type <= TOTAL_TYPES ? TOTAL_DEALS_ITEMS[type - 1] : 0; }
    /// The item of the type that is sold as that product, if any.
    static std::optional<int> ItemOfProduct(int type, int productIndex);
};

/// The window of the offer in the year of `now`, as ticks from its first midnight to the midnight after its end day.
std::array<std::int64_t, 2> OfferWindow(int offer, std::int64_t now);

struct SecretDealsState {
    bool active = false;
    double countdown = 0;
    /// A new offer began.
    bool started = false;
    /// A running one was taken off.
    bool deleted = false;
};

/// The check when the clock can be used. The window takes the year of the device's own date.
SecretDealsState CheckSecretDeals(PlayerData& data, std::int64_t now, std::int64_t deviceNow, Random& random);
/// An item with a take left.
bool HasDealsLeft(const PlayerData& data);
/// The emoji that a new offer gives away: one that the player lacks, not the last one drawn unless it is the only
/// one left.
int DrawDealsEmoji(const PlayerData& data, Random& random);

} // namespace Quorvel::Casino::EventRules
