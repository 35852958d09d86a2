#pragma once

#include "kit/buttons.h"

namespace Quorvel::Casino {

class CountBadge;
class CountdownView;
class Shop;

/// The pieces of the shop's scene. An area is a row of six places for cards; the happy slot takes two.
namespace ShopUi {

inline constexpr Vec2 CARD_SIZE{440, 1000};
inline constexpr float CARD_STEP = 452;
inline constexpr Vec2 BUTTON_SIZE{372, 136};
// Heights on a card
inline constexpr float PICTURE_Y = 155;
inline constexpr float TIMER_Y = -282;
inline constexpr float BUTTON_Y = -385;
inline constexpr float WAITING_BUTTON_Y = -402;

/// A titled card on one of the "shop/card/..." backgrounds, `places` wide.
Object& AddCard(Object& area, std::string name, int place, const std::string& background, const Caption& title,
                int places = 1);
/// A pulsing light around the card, and turning rays at that height.
Object& AddHighlight(Object& card, float raysY = PICTURE_Y);
/// The card's goods, floating among sparks.
Image& AddGoods(Object& card, Sprite sprite, float y = PICTURE_Y, float side = 410);
/// An icon and a gold figure, centred together.
Label& AddAmount(Object& parent, Sprite icon, const Caption& amount, float y, float textSize);
Label& AddNote(Object& parent, std::string name, const Caption& text, float y);
FacedButton& AddCardButton(Object& card, std::string name, const Caption& text, Tone tone);
/// The look of a button, on something larger that takes the press.
Object& AddPlate(Object& parent, std::string name, Sprite sprite);
Label& AddPlateText(Object& parent, std::string name, const Caption& text);
CountdownView& AddCountdown(Object& parent, Vec2 at, Vec2 size);
CountBadge& AddCardBadge(Object& card);

void BuildHappySlot(Object& area, Shop& shop);
void BuildDeals(Object& area, Shop& shop);
void BuildVipCards(Object& area, Shop& shop);
void BuildChipsCards(Object& area, Shop& shop);
void BuildDiamondsCards(Object& area, Shop& shop);
void BuildStripItems(Object& strip, Shop& shop);

} // namespace ShopUi
} // namespace Quorvel::Casino
