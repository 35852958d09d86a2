/*
 * Gathers switches, percentages, a delay and chip tables in a plain struct whose member
 * initializers supply the values, so a default-constructed object is complete at once.
 */
#pragma once

#include <array>

namespace Quorvel::Casino {

/// The values that a remote configuration could change. Nothing is fetched, so these hold.
struct MyRemoteConfig {
    bool config_bool_crosspromo_active = false;
    bool config_bool_start_active = false;
    bool config_bool_start_every_session = false;
    bool config_bool_no_chips_active = false;
    bool first_purchase_bonus = false;
    bool chips_event = false;
    bool cancel_cooldown_for_shop_ads = false;
    int crosspromo_percentage_tessal = 50;
    int crosspromo_percentage_blackjack = 50;
    double config_double_no_chips_delay = 2;
    double special_offer_lifetime_total_percentage = 10;
    double chips_event_percentage = 25;
    std::array<bool, 5> chips_event_item{true, true, true, true, true};
    std::array<int, 3> rewarded_video_ads_chips{50, 100, 150};
    std::array<int, 16> lucky_wheel_chips{50,  100, 200, 300, 350,  400,  500,  550,
                                          600, 700, 800, 900, 1000, 1100, 1300, 1500};
    // Copies the wheel's table, so it must stay declared after it, since members are initialized
    // in declaration order. A later change to an object's wheel table does not reach its ticket
    // table.
    std::array<int, 16> lucky_ticket_chips = lucky_wheel_chips;
    std::array<int, 5> daily_reward_chips{200, 400, 600, 800, 1000};
    std::array<int, 4> daily_reward_happy_slot_chips{200, 400, 600, 800};
};

} // namespace Quorvel::Casino
