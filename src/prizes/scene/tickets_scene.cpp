#include "core/defs/sorting_order.h"
#include "engine/animation/particles.h"
#include "engine/ui/mask.h"
#include "engine/ui/scratch_image.h"
#include "kit/count_badge.h"
#include "prizes/rules/ticket_defs.h"
#include "prizes/scene/prize_scene_parts.h"
#include "prizes/scene/wheels_scene.h"
#include "prizes/shared/page_fit.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/shared/switch_items.h"
#include "prizes/ticket/scratch_symbol.h"
#include "prizes/ticket/ticket.h"
#include "prizes/ticket/ticket_controller.h"
#include "prizes/ticket/ticket_mask_camera.h"

#include <fmt/format.h>

namespace Quorvel::Casino::Prizes {
namespace {

constexpr Vec2 TICKET{1500, 1000};
constexpr Vec2 TICKET_AT{330, -80};
constexpr Vec2 SURFACE{1300, 660};
constexpr float SURFACE_Y = -82;
constexpr Vec2 CELL{SURFACE.x / 5, SURFACE.y / 3};
constexpr std::array<const char*, 5> SYMBOLS{"club", "diamond", "heart", "spade", "jackpot"};

struct Kind {
    const char* name;
    const char* title;
    Color accent;
};
constexpr std::array<Kind, 2> KINDS{
    {{"lucky", "prizes_lucky_ticket", Palette::GAIN}, {"royal", "prizes_royal_ticket", Palette::LAVENDER}}};

/// A symbol's look: its glow, picture, amount and glint.
ScratchSymbol& AddSymbolView(Object& parent, std::string name, Vec2 at) {
    Object& cell = AddGroup(parent, std::move(name), at, CELL);
    ScratchSymbol& symbol = cell.Add<ScratchSymbol>();
    // The mark of a winner: a halo that reaches past the cell and a lit rim, which read over the dark ticket and over
    // the pale plate of a winner's copy alike.
    Object& highlight = AddGroup(cell, "Highlight", {0, 0}, CELL);
    AddGlow(highlight, "Halo", {0, 0}, CELL * 1.5f, Palette::GOLD);
    AddPicture(highlight, "Fill", "kit/rounded", {0, 0}, CELL - Vec2{10, 10}, Palette::GOLD.WithAlpha(0.45f));
    AddPicture(highlight, "Rim", "kit/frame_glow", {0, 0}, CELL + Vec2{36, 36}, Palette::GOLD);
    symbol.symbolBgImageHighlight = highlight;
    for (int kind = 0; kind < ScratchSymbol::KINDS; ++kind) {
        symbol.symbolSprites[kind] = fmt::format("prizes/symbol_{}", SYMBOLS[kind]);
        symbol.symbolSizes[kind] = Vec2(kind == 4 ? 164 : 152);
    }
    symbol.symbolImage = AddPicture(cell, "Picture", symbol.symbolSprites[0], {0, 32}, symbol.symbolSizes[0]);
    // A little wider than the printed field under it, so that a long word for the jackpot keeps a readable size even
    // on the smaller ticket beside the chosen one; amounts are narrower.
    symbol.symbolValue = AddLabel(cell, "Value", "", {0, -56}, {CELL.x + 12, 80}, Styles::Ink(76));
    symbol.highlightGlow = AddPicture(cell, "Glint", "kit/spark", {0, 0}, {150, 150}).Owner();
    symbol.highlightGlow->Get<Image>().SetBlend(Blend::Additive);
    return symbol;
}

void BuildSymbol(Object& grid, Ticket& ticket, int slot) {
    const int column = slot % 5, row = slot / 5;
    const Vec2 at{(float(column) - 2) * CELL.x, (1 - float(row)) * CELL.y};
    ScratchSymbol& symbol = AddSymbolView(grid, fmt::format("Symbol{}", slot), at);
    ticket.symbols[slot] = symbol;
    // The picture and the amount must both be uncovered.
    for (const Vec2 part : {Vec2{-46, 32}, Vec2{46, 32}, Vec2{0, -56}})
        symbol.brushColliders.push_back({at + part - Vec2{18, 18}, at + part + Vec2{18, 18}});
}

void BuildTicket(Object& item, int id, TicketController& screen) {
    const Kind& kind = KINDS[id];
    // 1. The ticket's rules: the lucky ticket wins three times in five, the royal one always.
    Ticket& ticket = item.Add<Ticket>();
    ticket.id = id;
    ticket.menu = screen;
    ticket.winProbability = id == 0 ? 0.6f : 1.0f;
    ticket.swapDirection = 1;
    screen.tickets[id] = ticket;

    // 2. The printed face, its name and the hint.
    Object& main = AddGroup(item, "Ticket", TICKET_AT, TICKET);
    ticket.main = main;
    AddPicture(main, "Face", fmt::format("prizes/ticket_{}", kind.name), {0, 0}, TICKET);
    TextStyle title = Styles::Gold(84);
    title.font = Font::Slab;
    title.upperCase = title.shadow = true;
    // A gap between the name and the hint, so that long names and hints never run together.
    AddLabel(main, "Title", Tr(kind.title), {-280, 376}, {780, 110}, title);
    // The hint may take two lines, so that it stays readable on the smaller tickets beside the chosen one; both
    // lines keep to the band printed behind the name.
    TextStyle hint = Styles::Plain(70);
    hint.wrap = true;
    AddLabel(main, "Hint", Tr("prizes_scratch_hint"), {440, 376}, {500, 170}, hint);

    // 3. The play area, bottom up: the fifteen symbols, the foil the finger scratches, a still copy of the foil over
    //    every ticket but the one being scratched, and the darkening behind the copies of a winning row.
    Object& grid = AddGroup(main, "Symbols", {0, SURFACE_Y}, SURFACE);
    for (int slot = 0; slot < TicketDraw::SLOTS; ++slot) BuildSymbol(grid, ticket, slot);
    // The ticket at the back always lies under its still foil: its symbols, which nobody sees there, are not drawn.
    ShowOnlyInFront(grid, &item);
    Object& foil = AddGroup(main, "Foil", {0, SURFACE_Y}, SURFACE);
    ScratchImage& image = foil.Add<ScratchImage>(Sprite(fmt::format("prizes/foil_{}", kind.name)));
    ticket.scratchSurface = foil;
    TicketMaskCamera& mask = foil.Add<TicketMaskCamera>();
    mask.foil = image;
    ticket.ticketMaskCamera = mask;
    Image& still = AddPicture(main, "FixedFoil", fmt::format("prizes/foil_{}", kind.name), {0, SURFACE_Y}, SURFACE);
    still.SetBlocksInput(false);
    ticket.fixedScratchSurface = still.Owner();
    Image& darkening = AddPicture(main, "SymbolOverlay", "kit/rounded", {0, SURFACE_Y}, SURFACE + Vec2{40.f, 40.f},
                                  Palette::NIGHT_DEEP.WithAlpha(0.85f));
    darkening.SetBlocksInput(false);
    darkening.Owner().SetAlpha(0);
    ticket.symbolOverlay = darkening.Owner();
    ticket.symbolTemplate = [](Object& parent) -> Object& {
        Object& copy = AddSymbolView(parent, "WinningCopy", {0, 0}).Owner();
        copy.SetBlocksInput(false);
        return copy;
    };
    ticket.sprItemBg = "kit/panel_ivory";

    // 4. Over the face: the gleam that crosses an unscratched ticket, the dimming of a ticket not chosen, and the back
    //    shown while a new one turns over.
    Object& clip = AddLayer(main, "ShineClip");
    clip.Add<Mask>();
    clip.SetBlocksInput(false);
    ticket.shine = AddPicture(clip, "Shine", "kit/shine", {-2000, 0}, {360, TICKET.y * 1.2f}).Owner();
    ticket.shine->Get<Image>().SetBlend(Blend::Additive);
    ticket.shine->SetAlpha(0.5f);
    Object& dim = AddPicture(main, "Dim", fmt::format("prizes/ticket_{}", kind.name), {0, 0}, TICKET,
                             Palette::NIGHT_DEEP.WithAlpha(0.9f))
                      .Owner();
    dim.SetAlpha(0).SetBlocksInput(false);
    ticket.overlay = dim;
    ticket.back = AddPicture(main, "Back", "prizes/ticket_back", {0, 0}, TICKET).Owner();
    ticket.back->SetActive(false);

    // 5. Under the ticket, what three alike pay: the jackpot, and the range of the other prizes.
    std::vector<Sprite> crowns(3, "prizes/symbol_jackpot"), suits;
    for (int kind = 0; kind < TicketDefs::ID_JACKPOT; ++kind)
        suits.emplace_back(fmt::format("prizes/symbol_{}", SYMBOLS[kind]));
    // The four suits and a range of two amounts take more room than the crowns and the jackpot.
    const auto [top, range] = AddPrizeLegend(item, {330, -700}, TICKET.x, crowns, suits, "× 3", 0.41f);
    ticket.m_legendJackpot = top;
    ticket.m_legendPrizes = range;

    // 6. Beside the ticket, its jackpot and its buttons, which take turns in one place; only the lucky ticket has an
    //    advert and a countdown to the next free one.
    Object& jackpot = AddJackpotPanel(item, Tr(kind.title), {COLUMN_X, 330}, kind.accent);
    ticket.m_btnRaise = jackpot.Child("Raise").Get<FacedButton>();
    ticket.m_jackpotValue = jackpot.Child("Amount/Value").Get<Label>();

    const Vec2 buttons{COLUMN_X, -330};
    screen.buttonsAutoscratch[id] = AddItemButton(item, "AutoScratch", Tr("prizes_autoscratch"), buttons, Tone::Green);
    screen.spinBtnIconNotification[id] = AddItemBadge(*screen.buttonsAutoscratch[id]->face);
    screen.buttonsPurchase[id] = AddItemButton(item, "Buy", "", buttons, Tone::Gold);
    screen.buttonsPurchaseText[id] = screen.buttonsPurchase[id]->face->Child("Text").Get<Label>();
    screen.particles[id] = AddGroup(main, "Purchase", {0, 0}, TICKET)
                               .Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                                                .colors = {Palette::GOLD_LIGHT, Palette::GOLD, WHITE},
                                                                .additive = true,
                                                                .burst = 40,
                                                                .lifetime = {0.6f, 1.2f},
                                                                .speed = {200, 600},
                                                                .outward = true,
                                                                .drag = 1.2f,
                                                                .size = {30, 70}});
    if (id != 0) return;
    screen.buttonWatchAd = AddItemButton(item, "Ad", Tr("prizes_watch_ad_ticket"), buttons, Tone::Violet, "icon/video");
    screen.watchAdText =
        *AddBubble(item, "AdInfo", Tr("prizes_watch_ad_ticket_info"), {COLUMN_X, -580}, {680, 230}, Edge::TOP)
             .Owner()
             .Parent();
    ShowOnlyInFront(*screen.watchAdText);
    Object& countdown = AddPicture(item, "NextFreeTicket", "kit/pill", {COLUMN_X, -810}, {680, 180}).Owner();
    ShowOnlyInFront(countdown);
    screen.nextFreeScratch = countdown;
    AddLabel(countdown, "Caption", Tr("prizes_next_free_ticket"), {0, 40}, {620, 70}, Styles::Plain(64));
    const std::array<const char*, 3> units{"prizes_hours", "prizes_minutes", "prizes_seconds"};
    for (int i = 0; i < 3; ++i) {
        const float x = -220 + 220 * float(i);
        screen.nextFreeScratchCountdown[i] =
            AddLabel(countdown, fmt::format("Time{}", i), "", {x - 35, -36}, {110, 84}, Styles::Gold(80, Align::Right));
        AddLabel(countdown, fmt::format("Unit{}", i), Tr(units[i]), {x + 80, -40}, {100, 70},
                 Styles::Muted(54, Align::Left));
    }
}

} // namespace

void BuildTicketsScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("Tickets", SortingOrder::LOBBY_SCREEN, CANVAS_WIDTH);
    TicketController& screen = canvas.Add<TicketController>();
    TicketResultDialogScript& dialog = canvas.Add<TicketResultDialogScript>();
    screen.dialog = dialog;
    dialog.m_screen = screen;

    const PrizeScreenParts parts = BuildPrizeScreen(canvas, screen, Tr("prizes_tickets"), "venue/backdrop_0");
    for (int id = 0; id < 2; ++id)
        BuildTicket(*(id == 0 ? screen.switchItems->m_item1 : screen.switchItems->m_item2), id, screen);

    screen.shadow = AddBlocker(parts.layer, "Shadow").Owner();
    screen.shadow->SetActive(false);
    // Over both tickets and their buttons while a result is shown.
    screen.overlay = AddBlocker(parts.layer, "Overlay", CLEAR).Owner();
    BuildResultDialog(parts.layer, dialog, true);
    parts.layer.Child("Result").SetAsLastSibling();
    // The dialog is laid out over the ticket in play, centred on it wherever the page puts it.
    const Vec2 ticket = SwitchItems::ITEM1_DEFAULT_LOCAL_POS + TICKET_AT;
    parts.fit.followers.push_back({parts.layer.Child("Result"), ticket, ticket});
}

} // namespace Quorvel::Casino::Prizes
