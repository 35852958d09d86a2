/*
 * Builds one slot machine's lobby card under `place`: an open front, a locked front and a back
 * with the bet limits. Captions are written here, while the labels for the jackpot, the lowest bet
 * and the paylines are stored in the card's script without text, for it to fill.
 */
#include "core/defs/games_defs.h"
#include "core/util/format.h"
#include "lobby/lobby_controller.h"
#include "lobby/scene/card_faces.h"
#include "slots/card/slot_card_script.h"
#include "slots/rules/machines.h"
#include "slots/scene/slots_scene.h"

namespace Quorvel::Casino {

void BuildSlotCard(Object& place, LobbyController& lobby, int id) {
    Object& object = AddLayer(place, "Card");
    SlotCardScript& card = object.Add<SlotCardScript>(id);
    // `id` is the row in `MACHINES` and is not checked here; a negative one would turn into a huge
    // index in the cast.
    const Slots::MachineKind& machine = Slots::MACHINES[std::size_t(id)];
    const std::string theme(machine.theme);
    AddCardFaces(
        card, lobby,
        {.title = Tr(std::string(machine.titleKey)), .picture = "slots/" + theme + "/card", .accent = machine.accent});

    // The two fronts and the back are dereferenced from here on, so the calls above must have set
    // them already.
    Object& open = *card.frontSideBg;
    card.playersCountValue = AddCardPlayers(card);
    AddCardInfoButton(card);
    Object& jackpot = AddPicture(open, "Jackpot", "kit/well", {0, -120}, {760, 150}).Owner();
    AddIcon(jackpot, "Crown", "item/crown", {-300, 0}, 100);
    AddLabel(jackpot, "Caption", Tr("slots_jackpot"), {40, 36}, {560, 44}, Styles::Heading(38));
    card.jackpotValue = AddLabel(jackpot, "Value", "", {40, -18}, {560, 76}, Styles::Gold(70));
    Object& terms = AddPicture(open, "Terms", "kit/well", {0, -286}, {760, 116}).Owner();
    AddIcon(terms, "Coin", "item/coin", {-320, 0}, 70);
    AddLabel(terms, "BetCaption", Tr("lobby_min_bet"), {-130, 24}, {300, 44}, Styles::Muted(40, Align::Left));
    card.betMinValue = AddLabel(terms, "MinBet", "", {-130, -22}, {300, 54}, Styles::Plain(46, Align::Left));
    AddLabel(terms, "LinesCaption", Tr("slots_paylines"), {220, 24}, {260, 44}, Styles::Muted(40, Align::Right));
    card.paylinesValue = AddLabel(terms, "Paylines", "", {220, -22}, {260, 54}, Styles::Plain(46, Align::Right));
    AddCardPlayButton(open, Tone::Green).onClick.Connect(card, &SlotCardScript::PressedBtnPlay);

    Object& locked = *card.frontSideBgLocked;
    AddLabel(locked, "Reason", Tr("slots_need_chips"), {0, -170}, {700, 150}, Styles::Paragraph(46));
    // This amount is written once, from the lowest bet in the machine's row, so the card's script
    // gets no label for it.
    AddCounter(locked, "Needed", {14, -340}, {460, 108}).SetText(Format::GetMoney(machine.betMin));

    Object& back = *card.backSide;
    // Entry 0 is the lowest bet and entry 1 the highest; whoever fills the labels relies on that
    // order.
    card.betLimitValues[0] = AddCardFact(back, "MinimumBet", Tr("lobby_min_bet"), 310);
    card.betLimitValues[1] = AddCardFact(back, "MaximumBet", Tr("lobby_max_bet"), 194);
    AddIcon(back, "Emblem", "slots/" + theme + "/emblem", {0, 0}, 240);
    AddLabel(back, "Text", Tr(std::string(machine.titleKey) + "_info"), {0, -240}, {760, 220}, Styles::Paragraph(44));
    AddCardCloseButton(card, back);
}

} // namespace Quorvel::Casino
