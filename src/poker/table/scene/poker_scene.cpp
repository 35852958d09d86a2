#include "poker/table/scene/poker_scene.h"

#include "core/defs/sorting_order.h"
#include "core/flow/loading_parameters.h"
#include "core/services/the.h"
#include "engine/scene/invariant.h"
#include "engine/scene/scene.h"
#include "kit/buttons.h"
#include "poker/seats/controls/bet_list_script.h"
#include "poker/seats/controls/game_controls.h"
#include "poker/seats/croupier_script.h"
#include "poker/seats/dialogs/dialogs_script.h"
#include "poker/seats/rankings/hand_rankings_script.h"
#include "poker/seats/seat/players_controller_script.h"
#include "poker/seats/sounds_script.h"
#include "poker/table/rules/audit.h"
#include "poker/table/scene/table_panels.h"

namespace Quorvel::Casino {

using namespace Poker;

namespace {

/// Adds the components that play the table out, and introduces them to each other.
void AddParts(GameControllerPoker& game, const SeatsViews& views) {
    // 1. What the seats' scene built: the players, dialogs, controls, lists, croupier and sounds.
    game.scriptPlayers = views.players;
    game.scriptDialogs = views.dialogs;
    game.controls = views.controls;
    game.scriptBetList = views.betList;
    game.scriptHandRankings = views.handRankings;
    game.scriptCroupier = views.croupier;
    game.sounds = views.sounds;

    // 2. The controller's parts, each a component on its object that hears the same seats and sounds. Each is handed
    //    only the parts it calls, in the order in which a hand reaches them: dealing, the dealer's draw, the streets,
    //    the turns, the showdown and the next hand.
    const auto add = [&]<class Part>(Wired<Part>& slot) -> Part& {
        Part& part = game.Owner().Add<Part>();
        part.scriptPlayers = views.players;
        part.sounds = views.sounds;
        slot = part;
        return part;
    };
    add(game.player);
    add(game.presence);
    add(game.pot);
    add(game.gameChips);
    add(game.scriptCards).scriptHandRankings = views.handRankings;

    DealingScript& dealing = add(game.dealing);
    dealing.scriptCards = game.scriptCards;
    dealing.scriptCroupier = views.croupier;

    DealerDrawScript& draw = add(game.dealerDraw);
    draw.scriptCards = game.scriptCards;
    draw.dealing = dealing;
    draw.gameChips = game.gameChips;
    draw.scriptDialogs = views.dialogs;

    StreetScript& street = add(game.street);
    street.scriptCards = game.scriptCards;
    street.dealing = dealing;
    street.pot = game.pot;
    street.controls = views.controls;

    TurnScript& turn = add(game.turn);
    turn.scriptCards = game.scriptCards;
    turn.controls = views.controls;
    turn.presence = game.presence;
    turn.tutorial = game.tutorial;

    ShowdownScript& showdown = add(game.showdown);
    showdown.scriptCards = game.scriptCards;
    showdown.pot = game.pot;
    showdown.tableInfo = game.tableInfo;
    showdown.scriptDialogs = views.dialogs;
    showdown.scriptHandRankings = views.handRankings;

    NextHandScript& nextHand = add(game.nextHand);
    nextHand.scriptCards = game.scriptCards;
    nextHand.dealing = dealing;
    nextHand.gameChips = game.gameChips;
    nextHand.presence = game.presence;
    nextHand.scriptDialogs = views.dialogs;
    nextHand.controls = views.controls;
    nextHand.scriptHandRankings = views.handRankings;
}

void AddInvariants(GameControllerPoker& game) {
    using PokerDefs::PLAYER_ID;
    const auto add = [&game](const char* statement, std::function<bool()> holds) {
        game.Owner().AddChild("Invariant").Add<Invariant>(statement, std::move(holds));
    };
    add("the poker record is sound", [] { return Audit(Record()).empty(); });
    add("between hands and in the lobby, the poker stack is the player's chips", [&game] {
        const Table& table = Record();
        const bool settled = !IsHandInPlay(table) || (game.player->IsInLobby() && !table.allInFlag[PLAYER_ID]);
        return !settled || table.playersTotal[PLAYER_ID] == The::Data().total;
    });
    add("a hidden poker table holds no choice made ahead", [&game] {
        return !game.player->IsInLobby() || game.controls->Preselected() == PokerDefs::IndirectAction::None;
    });
}

} // namespace

void BuildPokerScene(Scene& scene) {
    const int casinoId = std::clamp(LoadingParameters::activeGameCasino, 0, GamesDefs::ID_CASINO_OFFLINE);
    Object& canvas = scene.AddCanvas("Poker", SortingOrder::GAME);
    Object& object = canvas.AddChild("Game");
    GameControllerPoker& game = object.Add<GameControllerPoker>();

    // 1. The layers, back to front: the felt, the pot and chips in the middle, the cards, the hands, the seats and the
    //    dialogs; then the bars and the popups above them all.
    Object& background = AddLayer(canvas, "Background");
    Object& content = AddLayer(canvas, "Content");
    const auto addTableLayer = [&content](const char* name) -> Object& {
        return AddGroup(content, name, {0, 0}, {1920, 1080});
    };
    Object& felt = addTableLayer("Felt");
    Object& middle = addTableLayer("Middle");
    Object& cards = addTableLayer("Cards");
    Object& hands = addTableLayer("Hands");
    Object& seats = addTableLayer("Seats");
    Object& dialogs = addTableLayer("Dialogs");
    Object& topBar = canvas.AddChild("TopBar").StretchAcross(Edge::TOP, 140);
    Object& bottomBar = canvas.AddChild("BottomBar").StretchAcross(Edge::BOTTOM, BOTTOM_BAR_HEIGHT);
    Object& popups = AddLayer(canvas, "Popups");
    game.m_canvas = canvas.Get<Canvas>();
    game.m_background = background;
    game.m_content = content;
    game.m_topBar = topBar;
    game.m_bottomBar = bottomBar;

    // 2. The way back to the lobby.
    FacedButton& leave = AddRoundButton(topBar, "Leave", "icon/home", {0, 0}, 100);
    leave.Owner().Dock(Edge::TOP_LEFT, {28, -24});
    leave.onClick.Connect(game, &GameControllerPoker::PressedBtnLobby);
    game.btnLobby = leave.Owner();

    // 3. The seats' side of the table, then the table's own parts, which are handed what the seats built.
    const SeatsViews views = BuildSeats({object, background, felt, hands, seats, dialogs, bottomBar, popups, casinoId});
    game.tableInfo = BuildTableInfo(middle);
    game.tutorial = BuildTutorial(canvas, cards, views);
    AddParts(game, views);
    BuildGameChips(middle, *game.gameChips);
    BuildPot(middle, *game.pot);
    BuildCards(cards, *game.scriptCards, casinoId);
    AddInvariants(game);
}

} // namespace Quorvel::Casino
