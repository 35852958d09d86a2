/*
 * Builds what lies between the seats (the cards, the pot, the dealer's and blinds' chips, the
 * blinds' panel) and the tutorial above them, and stores the objects in the scripts that later
 * move and show them. `BuildCards`, `BuildPot` and `BuildGameChips` fill a script they are given,
 * so it must already be on its object. `BuildTableInfo` and `BuildTutorial` add their own script
 * and return it, and the scene builder runs them first because other parts are handed the results.
 * Much of what is built starts transparent.
 */
#include "poker/table/scene/table_panels.h"

#include "engine/scene/screen.h"

#include "core/defs/sorting_order.h"
#include "core/widgets/pulses.h"
#include "engine/tween/tween.h"
#include "kit/cards.h"
#include "kit/faced_button.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/dialogs/hint.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/scene/seats_scene.h"

#include <fmt/core.h>

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

// The card number is both the index in `deck.cards` and the choice of front, so a number taken
// from a shuffled deck finds its object directly.
void BuildCards(Object& layer, CardsControllerScript& deck, int casinoId) {
    for (int number = 0; number < TOTAL_CARDS; ++number) {
        Object& object = AddGroup(layer, fmt::format("Card{}", number), Layout::DECK, Layout::CARD_SIZE);
        CardScript& card = object.Add<CardScript>();
        card.front = CardSprite(number);
        card.back = CardBackSprite(casinoId);
        // The shadow hangs on the card's object and not on its body, so moving or turning the body
        // alone leaves it in place.
        card.shadow = AddPicture(object, "Shadow", "poker/table/card_shadow").Owner().SetAlpha(0);
        Object& body = AddGroup(object, "Body", {0, 0});
        card.body = body;
        // Each card starts with its back showing; the front is only kept in `front` for later.
        card.picture = AddPicture(body, "Picture", card.back, {0, 0}, Layout::CARD_SIZE);
        // The dark cover reuses the back's sprite so that its outline matches the card.
        card.darkEffect =
            AddPicture(body, "Dark", card.back, {0, 0}, Layout::CARD_SIZE, Color::Hex(0, 0.55f)).Owner().SetAlpha(0);
        card.cardLight = AddPicture(body, "Light", "poker/table/card_light").Owner().SetAlpha(0);
        deck.cards[number] = card;
    }
}

// The chips are added to the layer and not to `content`, so fading the plate with its caption and
// amount leaves them untouched.
void BuildPot(Object& layer, PotScript& pot) {
    Object& content = AddGroup(layer, "Pot", Layout::POT).SetAlpha(0);
    AddPicture(content, "Plate", "kit/pill", {0, -16}, {300, 56});
    AddLabel(content, "Caption", Tr("poker_pot"), {-92, -16}, {80, 40}, Styles::Muted(26));
    pot.potContent = content;
    pot.potValue =
        AddLabel(content, "Value", "0", {42, -16}, {180, 48}, Styles::Gold(38)).Owner().Add<CountingAmount>();

    // Levels form the outer loop so that the lowest chips of all piles are added first and higher
    // ones are drawn over them.
    for (int level = 0; level < PotScript::PILE_HEIGHT; ++level) {
        for (int pile = 0; pile < MAX_PLAYERS; ++pile) {
            // The picture changes every two levels and is shifted by one for each pile: pile 0
            // takes 0, 0, 1, 1 from the bottom up, and pile 1 takes 1, 1, 2, 2. The remainder
            // wraps the last piles back to picture 0.
            const Sprite sprite = fmt::format("poker/table/pot_chip_{}", (pile + level / 2) % MAX_PLAYERS);
            pot.potChips[pile][level] = AddIcon(layer, "PotChip", sprite, Layout::POT, 62).Owner().SetAlpha(0);
        }
    }
}

// A chip's id picks its letters, picture and resting place alike, so `NAMES` must keep the order
// of the ids and have an entry for each.
void BuildGameChips(Object& layer, GameChipsScript& chips) {
    constexpr std::array NAMES{"D", "SB", "BB"};
    for (int id = 0; id < TOTAL_GAME_CHIPS; ++id) {
        // The picture is drawn at 60 * 1.15 = 69, a little larger than the nominal chip size.
        Object& chip = AddIcon(layer, NAMES[id], fmt::format("poker/table/game_chip_{}", id),
                               Layout::GAME_CHIPS_AT_REST[id], Layout::GAME_CHIP_SIZE * 1.15f)
                           .Owner();
        const Color ink = id == ID_GAME_CHIP_SB ? Palette::IVORY : Palette::NIGHT;
        // A single letter has room for size 32; the two-letter names take 26 to fit the same box.
        AddLabel(chip, "Letters", NAMES[id], {0, 3}, {48, 40},
                 {.size = id == ID_GAME_CHIP_D ? 32.f : 26.f, .color = ink});
        chips.gameChips[id] = chip;
    }
}

namespace {

/// Where the player's cards reach up to the blinds, they sit a little higher and tighter, clear of them.
bool BlindsTight() {
    // The blinds lie at -142, so the limit is -184: cards that reach up to -180 make the layout
    // tight, while a top at exactly -184 does not.
    return PlayerCardsTop() > Layout::TABLE_INFO.y - 42;
}

// Sets every value outright for both cases instead of shifting the current ones, so it can run
// again whenever the screen changes. When tight, the panel goes from -142 to -129 and the amounts
// shrink from 32 to 28.
void FitBlinds(Object& panel) {
    const bool tight = BlindsTight();
    panel.SetAnchoredY(Layout::TABLE_INFO.y + (tight ? 13.f : 0.f));
    // These paths must match the names that `BuildTableInfo` gives the blinds and their amounts.
    for (const char* name : {"Small/Value", "Big/Value"}) {
        Object& value = panel.Child(name);
        value.SetAnchoredY(tight ? -16.f : -19.f).SetHeight(tight ? 32.f : 38.f);
        value.Get<Label>().SetFontSize(tight ? 28 : 32);
    }
}

} // namespace

TableInfoScript& BuildTableInfo(Object& layer) {
    // Laid out for the screen's shape by `FitBlinds`.
    Object& panel = AddGroup(layer, "Blinds", Layout::TABLE_INFO).SetAlpha(0);
    // Returns the amount's label, the only part of a blind that changes later; the caption is
    // fixed here.
    const auto addBlind = [&panel](const char* name, const char* key, float x) -> Label& {
        Object& blind = AddGroup(panel, name, {x, 0});
        AddLabel(blind, "Caption", Tr(key), {0, 12}, {250, 30}, {.size = 24, .upperCase = true, .letterSpacing = 0.04f})
            .SetAlpha(0.6f);
        return AddLabel(blind, "Value", "", {0, -19}, {250, 38}, Styles::Gold(32));
    };
    AddPicture(panel, "Divider", {}, {0, -3}, {2, 54}, Color::Hex(0xe6b94f, 0.45f));
    TableInfoScript& info = panel.Add<TableInfoScript>();
    info.tableInfoSBValue = addBlind("Small", "poker_small_blind", -140);
    info.tableInfoBBValue = addBlind("Big", "poker_big_blind", 140);
    // This comes after both blinds are added, since `FitBlinds` looks up their amounts. The
    // capture refers to the panel object itself, so the function may outlive this call but not the
    // panel.
    Screen::LayOut(panel, [&panel] { FitBlinds(panel); });
    return info;
}

PokerTutorial& BuildTutorial(Object& canvas, Object& cards, const SeatsViews& views) {
    // The tutorial darkens the table and lifts what it talks about above the shade: each part named here gets a
    // canvas of its own, in order, which the tutorial raises while it points at it.
    // 1. The shade, which a tap passes on to the tutorial.
    int order = SortingOrder::GAME + 10;
    // The order rises by one with each call, so the order of the calls is the stacking order: the
    // shade gets GAME + 11, the cards GAME + 12, and the pointer, lifted last, GAME + 20. A part
    // added before the shade would end up beneath it.
    const auto lift = [&order](Object& part) -> Canvas& { return part.Add<Canvas>(++order); };

    Object& root = AddLayer(canvas, "Tutorial");
    PokerTutorial& tutorial = root.Add<PokerTutorial>();
    // The shade starts inactive, or it would block the table in ordinary hands; `ShowHint`
    // switches it on.
    Object& shadow = AddBlocker(root, "Shade", Color::Hex(0x07050f, 0.55f)).Owner().SetAlpha(0).SetActive(false);
    // The shade, the hint and the pointer keep their override for good and are hidden by other
    // means. The other parts only get a canvas here, and are raised and lowered as the tutorial
    // goes on.
    lift(shadow).SetOverrideSorting(true);
    shadow.Add<EventTrigger>().onClick.Connect(tutorial, &PokerTutorial::PressedOverlay);
    tutorial.m_shadow = shadow;
    tutorial.m_hint = views.hint;
    tutorial.m_betList = views.betList;
    tutorial.m_handRankings = views.handRankings;
    tutorial.m_dialogs = views.dialogs;

    // 2. The parts it can lift: the cards, the call bubble, the hint, the lists and the buttons it asks for.
    tutorial.m_subjects = {lift(cards), lift(*views.controls.callDialog)};
    lift(views.hint.Owner()).SetOverrideSorting(true);
    tutorial.m_betListLayer = lift(views.betList.Owner());
    tutorial.m_handRankingsLayer = lift(views.handRankings.Owner());
    tutorial.m_btnHandRankings = lift(views.handRankings.Button());
    tutorial.m_btnCheckCall = lift(views.controls.DirectButton(1));
    tutorial.m_btnRaiseBetConfirm = lift(views.controls.DirectButton(2));
    // The picker also opens in ordinary hands; `ChangeBtn` ignores that while nothing is pointed
    // at.
    views.controls.onBetListOpened.Connect(tutorial, &PokerTutorial::ChangeBtn);

    // 3. The glowing frame that points at the part asked for.
    Object& pointer = AddGroup(root, "Pointer", {0, 0}).SetAlpha(0);
    lift(pointer).SetOverrideSorting(true);
    Object& frame = AddPicture(pointer, "Frame", "kit/frame_glow").Owner().Stretch({-22, -22});
    // The pulse sits on the frame and not on the pointer, whose own alpha `PointAt` resets and
    // fades in, so the two fades do not fight over one value.
    auto& pulse = frame.Add<EndlessFadeScript>();
    pulse.minAlpha = 0.35f;
    pulse.steps = 25;
    tutorial.m_pointer = pointer;
    return tutorial;
}

} // namespace Quorvel::Casino::Poker
