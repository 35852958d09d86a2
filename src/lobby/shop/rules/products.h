/*
 * Names what can be bought and defines the form in which a purchase is recognised. FindProduct
 * looks an id up in these lists and returns a Product, whose index is the position in the list.
 * The order of the entries therefore carries meaning: inserting or swapping ids changes which item
 * a purchase stands for.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quorvel::Casino {

/// The ids of all that can be bought, also known as `IAPurchaser::...`. Entry k of a list of cards is card k + 1.
struct ProductIds {
    static constexpr std::string_view productIdPiggyBank = "quorvel_casino_piggy_bank";
    static constexpr std::string_view productIdCrazyDeal = "quorvel_casino_crazy_deal";
    // Lucky comes first and royal second, here and in the tickets, so index 1 is the royal one.
    static constexpr std::array<std::string_view, 2> productIdWheel{"quorvel_casino_lucky_wheel",
                                                                    "quorvel_casino_royal_wheel"};
    static constexpr std::array<std::string_view, 2> productIdTicket{"quorvel_casino_lucky_ticket",
                                                                     "quorvel_casino_royal_ticket"};
    // VIP card 0 is free and has no id, so entry 0 sells card 1.
    static constexpr std::array<std::string_view, 5> productIdVipCard{
        "quorvel_casino_vip_card_1", "quorvel_casino_vip_card_2", "quorvel_casino_vip_card_3",
        "quorvel_casino_vip_card_4", "quorvel_casino_vip_card_5"};
    static constexpr std::array<std::string_view, 5> productIdChipsCard{
        "quorvel_casino_chips_card_1", "quorvel_casino_chips_card_2", "quorvel_casino_chips_card_3",
        "quorvel_casino_chips_card_4", "quorvel_casino_chips_card_5"};
    static constexpr std::array<std::string_view, 5> productIdDiamondsCard{
        "quorvel_casino_diamonds_card_1", "quorvel_casino_diamonds_card_2", "quorvel_casino_diamonds_card_3",
        "quorvel_casino_diamonds_card_4", "quorvel_casino_diamonds_card_5"};
    // The letters follow the index, a for 0, b for 1 and so on. The lists differ in length, so an
    // index that is valid in one may be too high for another.
    static constexpr std::array<std::string_view, 3> productIdSecretDeal1{
        "quorvel_casino_secret_deal_1a", "quorvel_casino_secret_deal_1b", "quorvel_casino_secret_deal_1c"};
    static constexpr std::array<std::string_view, 6> productIdSecretDeal2{
        "quorvel_casino_secret_deal_2a", "quorvel_casino_secret_deal_2b", "quorvel_casino_secret_deal_2c",
        "quorvel_casino_secret_deal_2d", "quorvel_casino_secret_deal_2e", "quorvel_casino_secret_deal_2f"};
    static constexpr std::array<std::string_view, 3> productIdSecretDeal3{
        "quorvel_casino_secret_deal_3a", "quorvel_casino_secret_deal_3b", "quorvel_casino_secret_deal_3c"};
    static constexpr std::array<std::string_view, 7> productIdSecretDeal4{
        "quorvel_casino_secret_deal_4a", "quorvel_casino_secret_deal_4b", "quorvel_casino_secret_deal_4c",
        "quorvel_casino_secret_deal_4d", "quorvel_casino_secret_deal_4e", "quorvel_casino_secret_deal_4f",
        "quorvel_casino_secret_deal_4g"};
};

namespace ShopRules {

// The result of a lookup. A default one is Unknown with index 0, so `kind` has to be checked
// before `index` means anything.
struct Product {
    enum class Kind { Unknown, PiggyBank, CrazyDeal, Wheel, Ticket, VipCard, ChipsCard, DiamondsCard, SecretDeal };
    Kind kind = Kind::Unknown;
    int index = 0; // In its own list.

    // Two products are equal only if both kind and index match.
    bool operator==(const Product&) const = default;
};

// Matches the whole id, including upper and lower case.
Product FindProduct(std::string_view id);

/// "4.99 €", with the current language's decimal mark.
std::string PriceText(float euros);

} // namespace ShopRules
} // namespace Quorvel::Casino
