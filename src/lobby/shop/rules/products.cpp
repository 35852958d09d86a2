/*
 * Turns a product id into its kind and place by searching the lists of ProductIds, and formats
 * prices.
 */
#include "lobby/shop/rules/products.h"

#include "core/util/format.h"

#include <algorithm>
#include <fmt/core.h>
#include <span>

namespace Quorvel::Casino::ShopRules {

Product FindProduct(std::string_view id) {
    using enum Product::Kind;
    // The index counts within one list: "quorvel_casino_vip_card_3" gives VipCard with index 2.
    // The four secret deal lists share one kind and each starts at 0, so the index does not tell
    // them apart.
    const std::pair<Product::Kind, std::span<const std::string_view>> lists[]{
        {PiggyBank, {&ProductIds::productIdPiggyBank, 1}},
        {CrazyDeal, {&ProductIds::productIdCrazyDeal, 1}},
        {Wheel, ProductIds::productIdWheel},
        {Ticket, ProductIds::productIdTicket},
        {VipCard, ProductIds::productIdVipCard},
        {ChipsCard, ProductIds::productIdChipsCard},
        {DiamondsCard, ProductIds::productIdDiamondsCard},
        {SecretDeal, ProductIds::productIdSecretDeal1},
        {SecretDeal, ProductIds::productIdSecretDeal2},
        {SecretDeal, ProductIds::productIdSecretDeal3},
        {SecretDeal, ProductIds::productIdSecretDeal4},
    };
    for (const auto& [kind, ids] : lists)
        if (const auto found = std::ranges::find(ids, id); found != ids.end()) return {kind, int(found - ids.begin())};
    // An id found in no list gives Unknown with index 0, which CompletePurchase treats as a
    // failure.
    return {};
}

std::string PriceText(float euros) {
    return Format::GetPrice(euros);
}

} // namespace Quorvel::Casino::ShopRules
