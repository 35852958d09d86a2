/*
 * Wires the bar's buttons and badges once at start, then shows or hides them by the saved data,
 * the date and the tutorials. A click is passed on through the signal of its item. The buttons of
 * the festival and the grand prize wait for Update, which settles both once the network tools are
 * ready. Wheels, tickets and piggy bank counts are changed in the shared data and saved before
 * listeners or the badge hear of them.
 */
#include "lobby/top_bar/top_bar.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "core/time/network_tools.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/rules/festival_days.h"
#include "lobby/tutorials.h"

namespace Quorvel::Casino {
namespace {

// Guards the array lookups against numbers cast to the enum: 0 to 6 pass, -1 and 7 do not.
bool IsKnown(TopBar::TopBarItem item) {
    return int(item) >= 0 && int(item) < TopBar::TOTAL_ITEMS;
}

} // namespace

void TopBar::InitEvents() {
    for (int item = 0; item < TOTAL_ITEMS; ++item) {
        // Each handler keeps its own copy of `item`, since the loop is long over when a click
        // comes.
        m_buttons[item]->onClick.Connect(*this, [this, item] {
            Console::Line("{}", ITEM_NAMES[item]);
            Sound::Play(*this, "ui/click");
            m_onClick[item].Raise();
        });
        // Relies on the enum's order: items 0 to 4 start hidden, while PiggyBank (5) and VipCard
        // (6) are left as they are.
        if (item < int(TopBarItem::PiggyBank)) m_buttons[item]->Owner().SetActive(false);
        m_notifications[item]->SetScale(0).SetActive(false);
    }
    InitVipCard();
    m_waitingForInternetConnection = true;
}

void TopBar::Update() {
    // The counter runs down only while waiting. It starts at 0, so the first frame already asks,
    // and later tries come about a second apart.
    if (!m_waitingForInternetConnection || (m_internetConnectionDelayCounter -= Time::Delta()) > 0) return;
    m_internetConnectionDelayCounter = 1;
    if (!NetworkTools::IsReady()) return;
    m_waitingForInternetConnection = false;
    InitMillionairesFestivalActive();
    InitCasinoGrandPrize();
}

void TopBar::InitMillionairesFestivalActive() {
    bool shown = MILLIONAIRES_FESTIVAL_FORCED;
    if (!shown && Lobby::IsFestivalRegular(The::Data())) {
        const Ticks::Date date = Ticks::ToDate(NetworkTools::nowTicks);
        Console::Line("currentDate.Day: {0} > currentDate.Date: {2}-{1:02}-{0:02}", date.day, date.month, date.year);
        shown = Lobby::IsFestivalDay(NetworkTools::nowTicks);
    }
    ButtonOf(TopBarItem::MillionairesFestival).SetActive(shown);
    // Raised after the button is switched on, so a listener that asks IsMillionairesFestivalActive
    // gets true.
    if (shown) onFestivalShown.Raise();
}

void TopBar::InitCasinoGrandPrize() {
    // One finished tutorial of the three is enough to no longer count as a newcomer.
    const bool newcomer = Lobby::IsTutorialPending(GamesDefs::ID_GAME_ROULETTE) &&
                          Lobby::IsTutorialPending(GamesDefs::ID_GAME_POKER) &&
                          Lobby::IsTutorialPending(GamesDefs::ID_GAME_BLACKJACK);
    ButtonOf(TopBarItem::CasinoGrandPrize).SetActive(!newcomer || CASINO_GRAND_PRIZE_FORCED);
}

Object& TopBar::ButtonOf(TopBarItem item) const {
    return m_buttons[int(item)]->Owner();
}

Vec2 TopBar::GetEventButtonPos(TopBarItem item) const {
    return IsKnown(item) ? ButtonOf(item).WorldPosition() : Vec2{0, 0};
}

void TopBar::SetNotification(TopBarItem item, int value) {
    if (!IsKnown(item)) return;
    Object& badge = *m_notifications[int(item)];
    // A hide still running would otherwise go on shrinking the badge and switch it off after a new
    // value was shown.
    Tweens::Kill(badge);
    if (value > 0) {
        badge.Child(0).Get<Label>().SetText(std::to_string(value));
        TweenScale(badge.SetActive(true), 1, 0.25f).SetEase(Ease::OutBack);
    } else {
        TweenScale(badge, 0, 0.1f).OnComplete(badge, [&badge] { badge.SetActive(false); });
    }
}

bool TopBar::IsMillionairesFestivalActive() const {
    return ButtonOf(TopBarItem::MillionairesFestival).IsActiveSelf();
}

bool TopBar::IsNeverendingFunActive() const {
    return ButtonOf(TopBarItem::NeverendingFun).IsActiveSelf();
}

void TopBar::InitNeverendingFun(bool active, bool conditionMillionairesFestival) {
    // The condition reads the festival button itself, which stays hidden until Update has settled
    // it. A conditional call before that is dropped, not remembered for later.
    if (!conditionMillionairesFestival || IsMillionairesFestivalActive())
        ButtonOf(TopBarItem::NeverendingFun).SetActive(active);
}

void TopBar::InitSecretDeals() {
    ButtonOf(TopBarItem::SecretDeals).SetActive(The::Data().secretDealsActive);
}

void TopBar::InitVipCard() {
    if (The::Data().vipCardSelected == -1) The::Data().vipCardSelected = 0;
    SetVipCard();
}

void TopBar::SetVipCard() {
    // The clamp keeps the index within the six pictures: a stored 9 shows Diamond, a negative
    // number Black.
    m_vipCardImage->SetSprite(m_vipCardImages[std::clamp(The::Data().vipCardSelected, 0, int(VipCardType::Diamond))]);
}

void TopBar::AddWheels(int value, bool royal) {
    // The flag is the index: false counts in slot 0, true in slot 1.
    The::Data().wheelCount[royal] += value;
    The::SaveData();
    onWheelsAdded.Raise(value, royal);
}

void TopBar::AddTickets(int value, bool royal) {
    The::Data().ticketCount[royal] += value;
    The::SaveData();
    onTicketsAdded.Raise(value, royal);
}

void TopBar::AddPiggyBank(int value) {
    The::Data().piggyBankCount += value;
    The::SaveData();
    // The badge shows the new total, not what was added: 3 kept and 2 added show 5.
    SetNotification(TopBarItem::PiggyBank, The::Data().piggyBankCount);
}

void TopBar::AddEmoji(std::array<int, 2> emojiId) {
    The::Data().emojiUnlocked[emojiId[0]][emojiId[1]] = true;
    The::SaveData();
    Console::Line("unlocked emoji [{}, {}]", emojiId[0], emojiId[1]);
}

void TopBar::AddItem(std::array<int, 2> itemId) {
    if (itemId[0] >= 0 && itemId[0] < CharacterCustomizationDefs::TOTAL_ASSETS_CATEGORIES)
        The::PlayerManager().DataAvatar.Locked(itemId[0])[itemId[1]] = false;
    The::SaveData();
    Console::Line("unlocked item [{}, {}]", itemId[0], itemId[1]);
}

} // namespace Quorvel::Casino
