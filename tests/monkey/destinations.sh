# The ways from a fresh start to each game and lobby screen, for the scripts that the monkey tools write.
# Every tap is a tap-if: a life that came up somewhere else, or a player without the chips for a table, plays on
# wherever it is, and the monkey's report shows how the time was spent.

DESTINATIONS=(roulette shop poker blackjack slots wheels tickets challenges royal_pass avatar leaderboards events
    settings)

# Prints the steps that lead from a fresh start to the named screen.
destination() {
    echo "wait 4"
    [ "$1" = roulette ] && return
    echo "tap-if MainControls/Menu"
    echo "wait 0.5"
    echo "tap-if Main/Lobby"
    echo "wait 2"
    case "$1" in
    poker) printf '%s\n' "tap-if Tabs/Poker" "wait 0.5" "tap-if Offline/Card/Front/Open/Play" "wait 0.5" \
        "tap-if OfflinePanel/Panel/Players/Option$((RANDOM % 4))" "tap-if OfflinePanel/Panel/Play" "wait 3" ;;
    blackjack) printf '%s\n' "tap-if Tabs/Blackjack" "wait 0.4" "tap-if Offline/Card/Front/Open/Play" "wait 2" \
        "tap-if Dialog/Panel/No" "wait 1" ;;
    slots) printf '%s\n' "tap-if Tabs/Slots" "wait 0.5" "tap-if Machine$((RANDOM % 4))/Card/Front/Open/Play" \
        "wait 3" ;;
    wheels) printf '%s\n' "tap-if Deals/Wheels/Open" "wait 2" ;;
    tickets) printf '%s\n' "tap-if Deals/Tickets/Open" "wait 2" ;;
    challenges) printf '%s\n' "tap-if Challenges/Open" "wait 2" ;;
    royal_pass) printf '%s\n' "tap-if TopBar/Profile/RoyalPass" "wait 2" ;;
    avatar) printf '%s\n' "tap-if TopBar/Profile/Avatar" "wait 2" ;;
    leaderboards) printf '%s\n' "tap-if TopBar/Leaderboards" "wait 2" ;;
    events) printf '%s\n' "wait 2" "tap-if TopBar/Events/$(shuf -n1 -e SecretDeals MillionairesFestival \
        NeverendingFun --random-source=<(yes "$RANDOM"))" "wait 1" ;;
    settings) printf '%s\n' "tap-if TopBar/Settings" "wait 2" ;;
    esac
}

# A player far enough on to be let in everywhere.
opening() {
    echo 'preset playerKWT.dat {"total":5000000,"pokerTutorialDone":true}'
    echo 'preset rouletteKWT.dat {"tutorial":false}'
    echo 'preset slots.dat {"PlayerTutorial":true,"Matrix":[0,0,0,0,0]}'
}

# "12.34": a random time between $1 and $2 seconds, to the hundredth.
seconds_between() {
    echo "$(($1 + RANDOM % ($2 - $1))).$((RANDOM % 100))"
}
