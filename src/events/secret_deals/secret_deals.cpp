/*
 * Runs the panel of secret deals: checks the offer in the player's data against the clock, builds
 * one item per deal and pays out the rewards. A check refreshes m_active and the countdown, then
 * has the list rebuilt by a coroutine and the background chosen. A press comes from the item to
 * PressedClaimReward, which locks the panel and branches by the deal's price. Success goes through
 * ClaimReady to the item, which lowers its count and calls ClaimReward back here; a cancel goes
 * through ClaimCanceled. The lock ends in AfterClaim or ClaimCanceled.
 */
#include "events/secret_deals/secret_deals.h"
#include "events/secret_deals/secret_deals_item.h"

#include "core/defs/emoji_defs.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "core/time/ticks.h"
#include "core/util/format.h"
#include "core/widgets/decimal_mark.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/text/texts.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "events/rules/secret_deals_defs.h"
#include "kit/faced_button.h"
#include "lobby/shop/rules/countdown.h"
#include "lobby/shop/rules/products.h"
#include "lobby/shop/shop_controller.h"

#include <fmt/format.h>

namespace Quorvel::Casino {
namespace {

using namespace EventRules;
using Defs = SecretDealsDefs;
// Longer than the delay of 2 after which the item refreshes its own button, so the button is up to
// date before the panel unlocks.
constexpr float AFTER_CLAIM = 2.75f;

// Types other than 1 to 3 read the fourth list. The index is not checked here, so it has to fit
// the list of its type.
std::string_view ProductId(int type, int index) {
    switch (type) {
    case 1: return ProductIds::productIdSecretDeal1[index];
    case 2: return ProductIds::productIdSecretDeal2[index];
    case 3: return ProductIds::productIdSecretDeal3[index];
    default: return ProductIds::productIdSecretDeal4[index];
    }
}

} // namespace

void SecretDeals::Start() {
    EventPanel::Start();
    m_shopController->onSecretDealPurchased.Connect(*this, &SecretDeals::PurchaseCompleted);
    m_shopController->onSecretDealFailed.Connect(*this, &SecretDeals::PurchasedFailed);
}

void SecretDeals::Init() {
    m_time->SetText("0:00:00");
    m_active = false;
    m_countdown.Stop();
    // Emptied before the check, which may return early while the clock is not ready; the old deals
    // would otherwise stay on show.
    InitItems();
    CheckSecretDeals();
}

void SecretDeals::InitItems() {
    m_itemsContent->DestroyChildren();
    // The refs go together with the objects they point at, because UpdateItemsScale and
    // SetNotification walk these lists later.
    m_items.clear();
    m_itemsScript.clear();
    m_navigation->SetActive(false);
}

void SecretDeals::CheckSecretDeals() {
    if (!WaitForClock()) return;
    PlayerData& data = The::Data();
    const std::int64_t now = NetworkTools::nowTicks;
    const SecretDealsState state =
        EventRules::CheckSecretDeals(data, now, Ticks::DeviceNow(), Random::Stream("events"));
    m_active = state.active;
    m_countdown.Set(state.countdown);
    m_time->SetText(CountdownTexts::GetTimeString(m_countdown.Left(), false, true));
    // A check that finds the same offer still running writes nothing.
    if (state.started || state.deleted) The::SaveData();
    if (!state.active) {
        Console::Line("delete active secret deal");
        Console::Line("festive offer X");
        // Both read the player's data rather than the state above: with no offer the list shows
        // its empty note and the background is picture 0.
        SetItems();
        SetBg();
        return;
    }
    Console::Line("festive offer {}> type: {}", data.secretDealsOffer, data.secretDealsType);
    SetItems();
    SetBg();
    m_topBar->InitSecretDeals();
}

void SecretDeals::OnCountdownEnded() {
    // The exchange clears the flag and returns its old value, so data is saved only if the offer
    // was still marked as active.
    if (std::exchange(The::Data().secretDealsActive, false)) The::SaveData();
    Set();
}

Routine SecretDeals::SetItemsCoroutine() {
    InitItems(); // a second check builds the list afresh rather than twice
    const PlayerData& data = The::Data();
    const int n = data.secretDealsActive ? Defs::ItemCount(data.secretDealsType) : 0;
    if (m_emptyNote) m_emptyNote->SetActive(n == 0);
    if (n == 0) {
        // Drops the length left by an earlier, longer list.
        m_itemsContent->SetWidth(0);
        co_return;
    }
    m_navigation->SetActive(true);
    for (int i = 0; i < n; ++i) {
        Object& item = Instantiate(*m_itemsContent, m_itemPrefab);
        item.SetName("Deal" + std::to_string(i + 1)).SetScale(1).SetActive(true);
        m_items.emplace_back(item);
        SecretDealsItem& script = item.Get<SecretDealsItem>();
        m_itemsScript.emplace_back(script);
        // The place in the list becomes the item's id, which also indexes m_items, m_itemsScript
        // and the saved counts, so all of them must keep the table's order.
        script.Init(i, data.secretDealsType, *this);
    }
    // The list's row gives the content its length once it has placed the items.
    co_await EndOfFrame();
    Set();
}

void SecretDeals::SetBg() {
    const PlayerData& data = The::Data();
    const bool running =
        data.secretDealsActive && data.secretDealsOffer >= 0 && data.secretDealsOffer < Defs::TOTAL_FESTIVE_OFFERS;
    // Pictures are shifted by one, as 0 means no offer: offer 3 takes m_sprBg[4]. An offer out of
    // range takes 0 too. The array of 12 is enough for a TOTAL_FESTIVE_OFFERS of up to 11.
    m_bg->SetSprite(m_sprBg[running ? data.secretDealsOffer + 1 : 0]);
}

void SecretDeals::Set() {
    if (!m_active) m_time->SetText("0:00:00");
    SetNotification();
}

void SecretDeals::SetNotification() {
    int count = 0;
    // A deal adds one at most, however many it has left: deals with 3, 0 and 1 left make a badge
    // of 2.
    for (const Ref<SecretDealsItem>& item : m_itemsScript) count += item && item->GetAvailableRewards() > 0;
    SetBadge(count);
}

bool SecretDeals::IsItemInteractable(int id) const {
    // Spacing needs two items to measure; a lone deal can be pressed wherever it stands.
    if (id < 0 || id >= std::ssize(m_items) || m_items.size() < 2) return !m_items.empty();
    const float spacing = std::abs(m_items[0]->WorldPosition().x - m_items[1]->WorldPosition().x);
    // With items 400 apart the limit is 500 from the middle, so a centred deal and its direct
    // neighbours pass and the next ones, at 800, don't.
    return std::abs(m_items[id]->WorldPosition().x - m_content->WorldPosition().x) < 1.25f * spacing;
}

void SecretDeals::SetListLocked(bool locked) {
    m_contentScrollRect->SetEnabled(!locked);
    m_contentScrollRect->StopMovement();
    m_navigationScrollbar->SetInteractable(!locked);
}

void SecretDeals::PressedClaimReward(int id) {
    const PlayerData& data = The::Data();
    const Defs::Item* item = Defs::GetItem(data.secretDealsType, id);
    if (!item) return;
    m_selectedItemId = id;
    // Locked before the switch, since a branch may cancel at once and unlock; locking afterwards
    // would leave the panel stuck.
    m_interactionsDisabled = true;
    SetListLocked(true);
    switch (item->variant) {
    case Defs::Variant::Free:
        Console::Line("Free> id: {}", id);
        ClaimReady(id);
        break;
    case Defs::Variant::IAP:
        m_shopController->OnPurchaseCompleted(ProductId(data.secretDealsType, item->productIndex));
        break;
    case Defs::Variant::Ad:
        // No advert can be shown, so the take ends as if it had been cancelled.
        PlaySound("ui/denied");
        ClaimCanceled(id);
        break;
    }
}

void SecretDeals::ClaimReady(int id) {
    if (id < 0) id = m_selectedItemId;
    // Still needed after the fallback: the last press is -1 until there has been one, and the list
    // may have been rebuilt shorter.
    if (id < 0 || id >= std::ssize(m_itemsScript)) return;
    m_itemsScript[id]->ClaimReady();
}

void SecretDeals::ClaimCanceled(int id) {
    if (id < 0) id = m_selectedItemId;
    if (id >= 0 && id < std::ssize(m_itemsScript)) m_itemsScript[id]->ClaimCanceled();
    // Outside the check on the id, so the panel unlocks even when no item matches.
    m_interactionsDisabled = false;
    SetListLocked(false);
}

int SecretDeals::GetItemId(int productId) const {
    return Defs::ItemOfProduct(The::Data().secretDealsType, productId).value_or(-1);
}

void SecretDeals::PurchaseCompleted(int productId) {
    const int id = GetItemId(productId);
    // The check keeps -1 from ClaimReady, which would take it as the last pressed deal and pay
    // that one out for a product that isn't in the list.
    if (id >= 0) ClaimReady(id);
}

void SecretDeals::PurchasedFailed(int productId) {
    const int id = GetItemId(productId);
    if (id >= 0) ClaimCanceled(id);
}

Sprite SecretDeals::GetEmojiSprite() const {
    // The emoji's own picture where the game has one, else a smiling face.
    const int emoji = The::Data().secretDealsEmojiId;
    if (emoji >= 0 && emoji < std::ssize(EmojiDefs::SECRET_DEALS_EMOJI_ID)) {
        const auto [set, id] = EmojiDefs::SECRET_DEALS_EMOJI_ID[emoji];
        // A pair of 2 and 7 looks for "emoji/2_7".
        const std::string own = fmt::format("emoji/{}_{}", set, id);
        if (Sprite::Exists(own)) return Sprite(own);
    }
    return m_emojiSprite;
}

void SecretDeals::ClaimReward(int id, const Object& iconChip, const Object& iconDiamond, const Object& content) {
    const Defs::Item* found = Defs::GetItem(The::Data().secretDealsType, id);
    if (!found) return;
    const Defs::Item& item = *found;
    PlaySound("events/claim");
    // The icons come out of the deal's reward where it stands as each appears.
    const FlightEnd from{content};
    if (item.chips > 0) m_shopController->AddChipsToTotal(item.chips, "secret deal", iconChip);
    if (item.diamonds > 0) m_shopController->AddDiamondsToTotal(item.diamonds, "secret deal", iconDiamond);
    if (item.emoji > 0) {
        const int emoji = The::Data().secretDealsEmojiId;
        if (emoji >= 0) m_topBar->AddEmoji(EmojiDefs::SECRET_DEALS_EMOJI_ID[emoji]);
        ShowRewards(GetEmojiSprite(), 1, from, RewardType::Emoji);
    }
    // The flag and the leading 0 or 1 both tell plain from royal, here and in the three lines
    // below, and have to agree.
    if (item.wheels > 0) m_topBar->AddWheels(item.wheels, false), ShowWheels(0, item.wheels, from);
    if (item.tickets > 0) m_topBar->AddTickets(item.tickets, false), ShowTickets(0, item.tickets, from);
    if (item.royalWheels > 0) m_topBar->AddWheels(item.royalWheels, true), ShowWheels(1, item.royalWheels, from);
    if (item.royalTickets > 0) m_topBar->AddTickets(item.royalTickets, true), ShowTickets(1, item.royalTickets, from);
    // Granted with the take; the icons alone take their time.
    if (item.piggyBanks > 0) m_topBar->AddPiggyBank(item.piggyBanks), ShowPiggyBank(item.piggyBanks, from);
    if (item.vipCards > 0) m_topBar->AddVipCard(item.vipCards, 5), ShowVIPcard(item.vipCards, from);
    if (item.tokens > 0) {
        m_topBar->AddTokens(item.tokens);
        // All tokens are credited above, but the display is capped: 250 tokens ask for 10 icons.
        ShowRewards(m_imageToken, std::min(item.tokens, 10), from, RewardType::General);
    }
    // The item has lowered its count before calling here, so a deal just used up no longer adds to
    // the badge.
    SetNotification();
    Invoke(AFTER_CLAIM, &SecretDeals::AfterClaim);
}

void SecretDeals::AfterClaim() {
    SetListLocked(false);
    m_interactionsDisabled = false;
    if (!HasDealsLeft(The::Data())) Console::Line("SECRET DEALS COMPLETED");
}

void SecretDeals::Hide() {
    // Refused while a claim is under way, so the panel stays until AfterClaim or ClaimCanceled.
    if (m_interactionsDisabled) return;
    m_navigationValue = m_navigationScrollbar->Value();
    EventPanel::Hide();
}

void SecretDeals::Update() {
    RunCountdown(true);
    RunClockPoll();
    UpdateNavigation();
    UpdateItemsScale();
}

void SecretDeals::UpdateNavigation() {
    // Holds the scrollbar at the place saved by Hide for as long as the content is scaled below
    // full size.
    if (m_content->Scale().x < 1) m_navigationScrollbar->SetValueWithoutNotify(m_navigationValue);
}

void SecretDeals::UpdateItemsScale() {
    if (m_items.size() <= 2 || !IsOpen()) return;
    const float a = std::abs(m_items[0]->WorldPosition().x - m_items[1]->WorldPosition().x);
    const float middle = m_content->WorldPosition().x;
    for (const Ref<Object>& item : m_items) {
        const float b = std::abs(item->WorldPosition().x - middle);
        // Full size up to one spacing from the middle, 0.8 beyond 1.75 spacings, linear between.
        // With a = 400, a distance of 550 gives 1 - 150 * 0.2 / 300 = 0.9. If a is 0, the first or
        // last case applies, so nothing is divided by zero.
        const float s = b > 1.75f * a ? 0.8f : b > a ? 1 - (b - a) * 0.2f / (0.75f * a) : 1;
        item->SetScale({s, s});
    }
}

} // namespace Quorvel::Casino
