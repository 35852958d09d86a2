/*
 * Assembles a strategy card as a tree of objects and passes its controllers the references they
 * work with. BuildCard makes the face with its sliders, figures and buttons, then has
 * BuildVariants, BuildOutcomes and BuildHints fill the part that the detail view uncovers. The
 * strategy's id runs through them as the index into the strategy tables, from which texts,
 * captions and the accent colour come. Order matters, since later siblings lie on top of earlier
 * ones and BuildHints looks up parts that were built before it.
 */
#include "roulette_strategies/scene/card_scene.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "kit/gauges.h"
#include "roulette/hints/hints_controller.h"
#include "roulette/rules/bets.h"
#include "roulette_strategies/cards/potencial_outcomes_controller.h"
#include "roulette_strategies/cards/strategy_item_controller.h"
#include "roulette_strategies/cards/variants_controller.h"
#include "roulette_strategies/rules/strategies_defs.h"
#include "roulette_strategies/run/strategies_controller.h"
#include "roulette_strategies/scene/parts.h"

namespace Quorvel::Casino::RouletteStrategies {

using namespace StrategiesDefs;
using namespace Parts;

namespace {

// The card with the detail view closed. The face keeps this width when the view opens.
constexpr Vec2 CARD_SIZE{CONTENT_WIDTH_SIMPLE, 800};
// What the content gains in width when the detail view opens, and so the width of the right part.
constexpr float DETAIL_WIDTH = CONTENT_WIDTH_DETAIL - CONTENT_WIDTH_SIMPLE;
/// Captions are sized for the widest screens, where the cards are drawn at four fifths.
constexpr float CAPTION_TEXT = 34;
// Indexed by a strategy's CATEGORY, so a fifth category needs a fifth colour here.
constexpr std::array<Color, 4> CATEGORY_ACCENT{Color::Hex(0x8d6bff), Color::Hex(0x3fb6ff), Color::Hex(0xff5a7a),
                                               Color::Hex(0xffc44d)};

/// The table plan: 12 columns of 3 numbers, the zeros at the left, dozens and even-money bets below. The columns are
/// wide enough for the longer words for odd and even, and the five rows sit inside the felt's rim.
struct PlanGeometry {
    // One column for the zeros and twelve for the numbers make 13 * 56 = 728, from -364 to 364.
    // Five rows make 5 * 46 = 230, from 112 down to -118. Both fit the felt of 770 by 250 that
    // AddPlan lays, so larger cells need a larger felt.
    static constexpr float CELL = 56, ROW = 46, LEFT = -364, TOP = 112;

    // Centre of a number from 1 to 36, counted upwards within a column. For 8, column is 7 / 3 = 2
    // and row is 2 - 7 % 3 = 1, so x = -364 + 56 * 3.5 = -168 and y = 112 - 46 * 1.5 = 43. The 1.5
    // skips the zeros' column and goes on to the middle of the cell. Zeros must not be passed in:
    // 0 would land in the dozens' row.
    static Vec2 Number(int number) {
        const int column = (number - 1) / 3, row = 2 - (number - 1) % 3;
        return {LEFT + CELL * (float(column) + 1.5f), TOP - ROW * (float(row) + 0.5f)};
    }
};

// Lays the plan of one wheel type and files its markers under their bet ids. The two types differ
// in the zeros alone, so a marker added outside that branch appears on both plans.
void AddPlan(VariantsController& variants, Object& parent, bool american) {
    Object& plan = AddPicture(parent, american ? "PlanAmerican" : "PlanEuropean", "roulette_strategies/plan_felt",
                              {0, 0}, {770, 250})
                       .Owner();
    // The flag doubles as the index, here and in positions: 0 is the European plan, 1 the
    // American.
    variants.plans[american] = plan;
    auto& markers = variants.positions[american];
    // An id must be marked once per plan: a second marker would take over the entry and leave the
    // first picture on the plan with nothing pointing to it.
    const auto marker = [&](int id, Vec2 at, Vec2 size) {
        Object& mark = AddPicture(plan, "Mark" + std::to_string(id), "roulette_strategies/plan_mark", at, size,
                                  Palette::GOLD_LIGHT)
                           .Owner();
        markers[id] = mark;
    };
    const auto cell = [&](std::string name, const Caption& text, Vec2 at, Vec2 size, Color color) {
        Object& box = AddPicture(plan, std::move(name), "roulette_strategies/plan_cell", at, size, color).Owner();
        AddLabel(box, "Text", text, {0, 0}, size - Vec2{0, 4}, Caps(Styles::Plain(30)));
    };
    constexpr float C = PlanGeometry::CELL, R = PlanGeometry::ROW, L = PlanGeometry::LEFT, T = PlanGeometry::TOP;
    for (int number = 1; number <= 36; ++number) {
        const bool red = Bets::GetNumberColor(number) == Bets::NumberColor::Red;
        // A cell is 52 by 42 in a step of 56 by 46, which leaves four units of felt between
        // neighbours. Its marker, 62 by 52, reaches five units past the cell on each side.
        cell("N" + std::to_string(number), std::to_string(number), PlanGeometry::Number(number), {C - 4, R - 4},
             red ? Palette::RED : Color::Hex(0x1b1830));
        marker(number, PlanGeometry::Number(number), {C + 6, R + 6});
    }
    const float zeroX = L + C / 2;
    if (american) {
        cell("Zero", "0", {zeroX, T - R * 0.75f}, {C - 4, R * 1.5f - 4}, Color::Hex(0x128a55));
        cell("DoubleZero", "00", {zeroX, T - R * 2.25f}, {C - 4, R * 1.5f - 4}, Color::Hex(0x128a55));
        marker(Plan::ID_POSITION_0_US, {zeroX, T - R * 0.75f}, {C + 6, R * 1.5f + 6});
        marker(Plan::ID_POSITION_00_US, {zeroX, T - R * 2.25f}, {C + 6, R * 1.5f + 6});
        marker(Plan::ID_POSITION_0_2_US, {zeroX + C / 2, T - R * 1.5f + R / 2}, {22, 22});
    } else {
        // The single zero spans the three number rows: its centre is at 112 - 69 = 43 and its
        // height is 138 - 4 = 134.
        cell("Zero", "0", {zeroX, T - R * 1.5f}, {C - 4, R * 3 - 4}, Color::Hex(0x128a55));
        marker(Plan::ID_POSITION_0_EU, {zeroX, T - R * 1.5f}, {C + 6, R * 3 + 6});
        // Half a cell to the right of the zero is its border with the first column, and y = 43 is
        // also the row of 2, so the mark sits on the line between 0 and 2.
        marker(Plan::ID_POSITION_0_2_EU, {zeroX + C / 2, T - R * 1.5f}, {22, 22});
    }
    // The fourth and fifth rows from the top, with their centres at -49 and -95.
    const float dozenY = T - R * 3.5f, outsideY = T - R * 4.5f;
    const std::array<const char*, 3> dozens{"1-12", "13-24", "25-36"};
    for (int d = 0; d < 3; ++d) {
        // The 1 skips the zeros and the 2 goes to the middle of the dozen's four columns. The
        // first dozen is centred at -364 + 56 * 3 = -196 and covers -308 to -84, right below 1 to
        // 12.
        const Vec2 at{L + C * (1 + 4 * float(d) + 2), dozenY};
        cell(std::string("Dozen") + dozens[d], dozens[d], at, {C * 4 - 4, R - 4}, Color::Hex(0x0e6a45));
        // Adding d needs the ids of the three dozens to follow one another in this order.
        marker(Plan::ID_POSITION_1ST12 + d, at, {C * 4 + 6, R + 6});
    }
    // Even and odd in the language of the table's own fields.
    const std::array<std::pair<int, Caption>, 6> outside{{{Plan::ID_POSITION_1TO18, "1-18"},
                                                          {Plan::ID_POSITION_EVEN, Tr("table_even")},
                                                          {Plan::ID_POSITION_RED, ""},
                                                          {Plan::ID_POSITION_BLACK, ""},
                                                          {Plan::ID_POSITION_ODD, Tr("table_odd")},
                                                          {Plan::ID_POSITION_19TO36, "19-36"}}};
    // Red and black are felt fields with a diamond of their colour, as on the table itself.
    for (int i = 0; i < 6; ++i) {
        // Six fields of two columns each fill the width of the twelve: the first is centred at
        // -252, the last at 308, where its step ends at 364.
        const Vec2 at{L + C * (1 + 2 * float(i) + 1), outsideY};
        cell("Outside" + std::to_string(i), outside[i].second, at, {C * 2 - 4, R - 4}, Color::Hex(0x0e6a45));
        // These indices follow the order of the outside array and have to change with it. The
        // diamond goes in before the marker, which then lies over it.
        if (i == 2 || i == 3)
            AddPicture(plan, i == 2 ? "RedDiamond" : "BlackDiamond",
                       i == 2 ? "roulette_strategies/plan_diamond_red" : "roulette_strategies/plan_diamond_black", at,
                       {76, 36});
        marker(outside[i].first, at, {C * 2 + 6, R + 6});
    }
    // The mark lies halfway between two centres, which is on the common border as long as the
    // numbers are neighbours. For 8 and 11, x = (-168 - 112) / 2 = -140 at y = 43.
    const auto split = [&](int id, int a, int b) {
        marker(id, (PlanGeometry::Number(a) + PlanGeometry::Number(b)) / 2.f, {22, 22});
    };
    split(Plan::ID_POSITION_8_11, 8, 11), split(Plan::ID_POSITION_10_13, 10, 13);
    split(Plan::ID_POSITION_17_20, 17, 20), split(Plan::ID_POSITION_26_29, 26, 29);
    split(Plan::ID_POSITION_28_31, 28, 31);
    // The columns of 13 and 16 are centred at -56 and 0, so x = -28. Three rows down from the top
    // is y = -26, the border between the numbers and the dozens.
    const Vec2 sixLine{(PlanGeometry::Number(13).x + PlanGeometry::Number(16).x) / 2, T - R * 3};
    marker(Plan::ID_POSITION_13TO18, sixLine, {26, 26});
}

// Six buttons are built whatever the strategy's number of variants, which here decides the caption
// alone.
VariantsController& BuildVariants(Object& right, int id) {
    Object& root = AddGroup(right, "Variants", {0, 176}, {780, 360});
    VariantsController& variants = root.Add<VariantsController>();
    variants.strategyId = id;
    AddLabel(root, "Caption",
             Tr(STRATEGY_VARIANTS_COUNT[id] < 2 ? "one_variant_only_first_upper" : "choose_variant_first_upper"),
             {-150, 160}, {460, 44}, Caps(Styles::Muted(CAPTION_TEXT, Align::Left)));
    for (int i = 0; i < 6; ++i) {
        FacedButton& button = AddButton(root, std::string("Variant") + VariantsController::BTN_NAMES[i],
                                        {.text = VariantsController::BTN_NAMES[i],
                                         .at = {-318 + 96 * float(i), 104},
                                         .size = {92, 92},
                                         .tone = Tone::Grey});
        // i is captured by value because the loop's variable is gone by the time of a press. The
        // reference to variants holds because that component sits on an object above the button.
        button.onClick.Connect(variants, [&variants, i] { variants.SetVariant(i); });
        variants.btns[i] = button;
        Object& active =
            AddPicture(*button.face, "Chosen", "kit/frame_glow", {0, 0}, {120, 120}, Palette::GOLD).Owner();
        variants.btnsActive[i] = active;
    }
    FacedButton& randomize = AddRoundButton(root, "Randomize", "icon/shuffle", {334, 104}, 92, Tone::Gold);
    randomize.onClick.Connect(variants, &VariantsController::PressedBtnRandomize);
    variants.btnRandomize = randomize.Owner();
    variants.btnRandomizeIcon = randomize.icon->Owner();
    // Both plans are built in the same place, the American one on top, and variants.plans holds
    // each so that they can be switched separately.
    Object& plans = AddGroup(root, "Plans", {0, -70}, {770, 250});
    AddPlan(variants, plans, false);
    AddPlan(variants, plans, true);
    return variants;
}

// The example spins and the two messages share one place. Message 0 is for a lack of balance and 1
// for no spins, the same order as the card's warningText.
PotencialOutcomesController& BuildOutcomes(Object& right, int id) {
    Object& root = AddGroup(right, "Outcomes", {0, -110}, {780, 170});
    PotencialOutcomesController& outcomes = root.Add<PotencialOutcomesController>();
    outcomes.strategyId = id;
    outcomes.textExampleOfOutcomes = AddLabel(root, "Caption", Tr("strategy_example_of_outcomes"), {-150, 56},
                                              {460, 44}, Caps(Styles::Muted(CAPTION_TEXT, Align::Left)))
                                         .Owner();
    for (int i = 0; i < MAX_POTENCIAL_OUTCOMES; ++i) {
        // Tiles are 112 wide at a step of 110, so neighbours overlap by two units and leave no
        // gap. Seven reach from -386 to 386 within the group's 780; an eighth would stick out.
        Object& spin = AddGroup(root, "Spin" + std::to_string(i), {-330 + 110 * float(i), -20}, {112, 104});
        Image& bg = AddPicture(spin, "Bg", "roulette_strategies/out_win", {0, 0}, {112, 104});
        Label& value = AddLabel(spin, "Value", "", {-4, 14}, {86, 40}, Styles::Plain(30));
        Label& info = AddLabel(spin, "Info", "", {-4, -26}, {90, 38}, Styles::Plain(30));
        outcomes.potencialOutcomes[i] = {spin, bg, value, info};
    }
    outcomes.infoTexts[0] =
        AddLabel(root, "NoBalance", Tr("strategy_outcomes_no_balance"), {0, -20}, {740, 90}, Styles::Paragraph(28))
            .Owner();
    outcomes.infoTexts[1] =
        AddLabel(root, "NoSpins", Tr("strategy_outcomes_nothing"), {0, -20}, {740, 90}, Styles::Paragraph(28)).Owner();
    return outcomes;
}

// Expects Variants and Instructions to be in right already, because it finds them by name;
// renaming either means changing the lookup here.
Roulette::HintsController& BuildHints(Object& content, Object& face, Object& right, int id) {
    Object& root = AddGroup(right, "Help", {318, 340}, {160, 92});
    Roulette::HintsController& hints = root.Add<Roulette::HintsController>();
    hints.strategyId = id;
    hints.betHintKey = StrategiesDefs::Kind(id).betHintKey;
    hints.lengthHintKey =
        StrategiesDefs::IsSequenceStrategy(id) ? "strategy_hint_sequence_length" : "strategy_hint_number_of_spins";
    FacedButton& button = AddPressable(root, "Switch", {0, 0}, {160, 92});
    button.onClick.Connect(hints, &Roulette::HintsController::PressedHelpSwitch);
    hints.bgOff = AddPicture(*button.face, "Off", "kit/track", {0, 0}, {144, 62}).Owner();
    hints.bgOn = AddPicture(*button.face, "On", "kit/track_fill", {0, 0}, {144, 62}).Owner();
    hints.btn = AddIcon(*button.face, "Knob", "kit/knob", {-40, 0}, 68).Owner();
    // The knob's two places on the track. The off place repeats the x at which the knob was built,
    // so the two numbers belong together.
    hints.btnPositionOff = -40, hints.btnPositionOn = 40;
    hints.btnOff = AddIcon(*hints.btn, "Help", "icon/help", {0, 0}, 36, Palette::NIGHT).Owner();
    hints.btnOn = AddIcon(*hints.btn, "Check", "icon/check", {0, 0}, 36, Palette::NIGHT).Owner();

    // The bubbles hang on content, outside the face and the right part, so that dimming those
    // leaves the hints at full strength.
    Object& bubbles = AddLayer(content, "Hints");
    hints.hints = bubbles;
    Object& anchor = AddGroup(bubbles, "Anchor", {0, 0}).Anchor(Edge::LEFT, {CARD_SIZE.x / 2, 0});
    Label& bet = AddBubble(anchor, "Bet", "", {40, 270}, {500, 110}, Edge::BOTTOM);
    Label& length = AddBubble(anchor, "Length", "", {40, -60}, {500, 110}, Edge::TOP);
    hints.hintTextBet = bet;
    hints.hintTextLength = length;
    // AddBubble returns the text, so its parent is taken to get hold of the bubble as a whole.
    hints.hintItem = {bet.Owner().Parent(), length.Owner().Parent()};
    // The hints dim the face, the variants and the instructions; the example outcomes stay as they are, so that a lost
    // spin's word still reads on its light tile.
    hints.environment = {&face, right.Child("Variants"), right.Child("Instructions")};
    return hints;
}

} // namespace

// The id sets the card's place, id * SPACING along the strip, and selects its entries in the
// strategy tables, so it must be a valid index into them. Object root keeps that place, while item
// carries the shadow and the content.
StrategyItemController& BuildCard(Object& strip, StrategiesController& strategies, StrategiesMenu& menu, int id) {
    // 1. The card in its place on the strip, with its shadow and the content that widens for the detail view.
    Object& root = AddGroup(strip, "Card" + std::to_string(id), {float(id) * StrategiesMenu::SPACING, 0}, CARD_SIZE);
    StrategyItemController& card = root.Add<StrategyItemController>();
    card.strategyId = id;
    card.strategies = strategies;
    card.menu = menu;
    Object& item = AddGroup(root, "Item", {0, 0}, CARD_SIZE);
    card.item = item;
    card.shadow = AddPicture(item, "Shadow", "kit/shadow", {0, -30}, CARD_SIZE + Vec2{120, 120}).Owner();
    // Docked by its left edge, so that a greater width grows to the right and the face stays put.
    Object& content = AddGroup(item, "Content", {0, 0}, CARD_SIZE).Dock(Edge::LEFT);
    card.content = content;

    // 2. The card and the band of its category's colour.
    const int category = CATEGORY[id];
    const Color accent = CATEGORY_ACCENT[category];
    AddPanel(content, "Bg", {0, 0}, CARD_SIZE, "roulette_strategies/card").Owner().Stretch();
    // The background stretches with the content, but the band keeps the card's width in the top
    // left corner and so stays above the face.
    AddPicture(content, "Accent", "roulette_strategies/card_band", {0, 0}, {CARD_SIZE.x, 150}, accent)
        .Owner()
        .Dock(Edge::TOP_LEFT, {0, 0})
        .SetWidth(CARD_SIZE.x);

    // 3. The face: the category's icon, the name and the badge of the chance to win.
    Object& face = AddGroup(content, "Face", {0, 0}, CARD_SIZE).Anchor(Edge::LEFT, {CARD_SIZE.x / 2, 0});
    AddIcon(face, "Category", CATEGORY_ICONS[category], {-226, 340}, 96);
    // A long name takes two lines at full size rather than one squeezed line.
    TextStyle nameStyle = Styles::Heading(38);
    nameStyle.wrap = true;
    AddLabel(face, "Name", Tr(NAME_KEYS[id]), {-18, 340}, {320, 100}, nameStyle);
    // The chance and the word for a win each keep to the width of the disc inside the rim at their height, so that the
    // longer words never run over the ring.
    Object& chance = AddPicture(face, "WinChance", "roulette_strategies/chance", {222, 330}, {136, 136}).Owner();
    card.winChanceValueText = AddLabel(chance, "Value", "", {0, 16}, {96, 40}, Styles::Gold(38));
    AddLabel(chance, "Caption", Tr("strategy_win_chance"), {0, -22}, {92, 30}, Caps(Styles::Plain(CAPTION_TEXT)));

    // 4. The two sliders: a bet per spin or a starting bet, and a number of spins or a sequence's length, which a
    // sequence strategy also writes out.
    const bool flat = STRATEGY_INFO_TEXT_SLIDER_1[id] != 0, sequence = STRATEGY_INFO_TEXT_SLIDER_2[id] != 0;
    card.slider1LabelText =
        AddLabel(face, "BetCaption", Tr(flat ? "strategy_label_bet_per_spin" : "strategy_label_starting_bet"),
                 {-120, 226}, {320, 44}, Caps(Styles::Muted(CAPTION_TEXT, Align::Left)));
    card.slider1LabelValueText = AddLabel(face, "BetValue", "0", {150, 226}, {220, 48}, Styles::Gold(40, Align::Right));
    card.slider1 = AddSlider(face, "BetSlider", {0, 168}, 540, 10, 100);
    Object& lengthMain = AddGroup(face, "LengthCaption", {0, 96}, {540, 48});
    card.slider2LabelMain = lengthMain;
    // This caption follows STRATEGY_INFO_TEXT_SLIDER_2, while the hint in BuildHints follows
    // IsSequenceStrategy. The two have to agree for a strategy, or caption and hint speak of
    // different things.
    card.slider2LabelText = AddLabel(lengthMain, "Caption",
                                     Tr(sequence ? "strategy_label_sequence_length" : "strategy_label_number_of_spins"),
                                     {-120, 0}, {320, 44}, Caps(Styles::Muted(CAPTION_TEXT, Align::Left)));
    card.slider2LabelValueText =
        AddLabel(lengthMain, "Value", "0", {150, 0}, {220, 48}, Styles::Gold(40, Align::Right));
    // Takes the same place as LengthCaption, so one of the two is meant to show at a time; the
    // card starts with the plain caption.
    Object& lengthSequence = AddGroup(face, "SequenceCaption", {0, 96}, {540, 48});
    card.slider2LabelSequence = lengthSequence.SetActive(false);
    card.slider2SequenceText = AddLabel(lengthSequence, "Text", "", {0, 0}, {540, 40}, Styles::Gold(28));
    card.slider2 = AddSlider(face, "LengthSlider", {0, 38}, 540, 0, 1);

    // 5. What the run costs and may win. While the settings cannot be played, a warning takes the well's upper part
    // and the two rows draw closer beneath it, still showing what they showed.
    Object& info = AddPanel(face, "Info", {0, -116}, {540, 170}, "kit/well").Owner();
    TextStyle costStyle = Styles::Plain(38);
    costStyle.color = Palette::LOSS;
    card.strategyTotalCostValueText = AddRow(info, "Cost", Tr("strategy_total_cost"), {0, 36}, 520, costStyle);
    card.strategyEstimatedWinValueText =
        AddRow(info, "Win", Tr("strategy_estimated_win"), {0, -36}, 520, Styles::Gold(38));
    // AddRow returns the value's label, so the parent is the whole row and moving it takes the
    // caption along.
    card.figures = {card.strategyTotalCostValueText->Owner().Parent(),
                    card.strategyEstimatedWinValueText->Owner().Parent()};
    // Repeats the heights passed to AddRow above, so that the rows go back to where they were
    // built.
    card.figuresAlone = {Vec2{0, 36}, Vec2{0, -36}};
    // Rows are 48 tall: at -12 and -60 they meet at -36 and end at -84, just inside the well's
    // lower edge at -85.
    card.figuresBesideWarning = {Vec2{0, -12}, Vec2{0, -60}};
    Object& warnings = AddGroup(info, "Warnings", {0, 46}, {520, 76});
    card.warnings = warnings.SetActive(false);
    AddIcon(warnings, "Icon", "icon/warning", {-226, 0}, 48, Palette::GOLD);
    card.warningText[0] =
        AddLabel(warnings, "LowBalance", Tr("strategy_warning_balance"), {30, 0}, {440, 72}, Styles::Paragraph(27))
            .Owner();
    card.warningText[1] =
        AddLabel(warnings, "NoSpins", Tr("strategy_warning_spins"), {30, 0}, {440, 72}, Styles::Paragraph(27)).Owner();

    // 6. Detail, which turns into Close while the view is open, Spin, and the bell that calls for a look at the view.
    FacedButton& detail = AddButton(face, "Detail", {.at = {-140, -318}, .size = {252, 104}});
    detail.onClick.Connect(card, &StrategyItemController::PressedBtnDetail);
    card.btnDetail = detail;
    // Both words share the place left of the arrow: 170 wide around -22, they end at 63, and the
    // arrow, 40 wide around 86, starts at 66.
    card.btnDetailTextDetail =
        AddLabel(*detail.face, "Open", Tr("strategy_detail"), {-22, 0}, {170, 60}, Caps(Styles::Plain(34))).Owner();
    card.btnDetailTextClose =
        AddLabel(*detail.face, "Close", Tr("strategy_close"), {-22, 0}, {170, 60}, Caps(Styles::Plain(34))).Owner();
    card.btnDetailIconArrow = AddIcon(*detail.face, "Arrow", "icon/right", {86, 0}, 40).Owner();
    FacedButton& spin = AddButton(face, "Spin", {.at = {140, -318}, .size = {260, 112}, .tone = Tone::Green});
    spin.onClick.Connect(card, &StrategyItemController::PressedBtnSpin);
    card.btnSpin = spin;
    card.btnSpinText = AddLabel(*spin.face, "Text", Tr("spin"), {0, 0}, {220, 70}, Styles::Heading(48)).Owner();
    Object& notification = AddPicture(*detail.face, "Notification", "kit/badge", {110, 42}).Owner();
    AddIcon(notification, "Bell", "icon/bell", {0, 0}, 24);
    card.iconNotification = notification;

    // 7. The detail view beside the face: the variants, the potential outcomes, the instructions and the hints. Its
    // parts slide in from the right when it opens.
    Object& right = AddGroup(content, "Right", {0, 0}, {DETAIL_WIDTH, CARD_SIZE.y})
                        .Anchor(Edge::LEFT, {CARD_SIZE.x + DETAIL_WIDTH / 2 - 10, 0});
    // The right part starts 10 units inside the face's right edge and so ends 10 units short of
    // the widened content's.
    card.contentRight = right;
    AddPicture(right, "Divider", "kit/divider", {-DETAIL_WIDTH / 2 + 4, 0}, {4, CARD_SIZE.y - 80}).Owner();
    card.variants = BuildVariants(right, id);
    card.outcomes = BuildOutcomes(right, id);
    Object& instructions = AddPanel(right, "Instructions", {0, -296}, {780, 190}, "kit/well").Owner();
    AddLabel(instructions, "Text", Tr(INFO_KEYS[id]), {0, 0}, {750, 178}, Styles::Paragraph(30, Align::Left));
    card.hints = BuildHints(content, face, right, id);
    // The parts that slide. The help switch is not among them and keeps its place.
    card.contentRightItems = {card.variants->Owner(), card.outcomes->Owner(), instructions};
    card.contentRightItemHideX = 120;
    // The three parts are built at x = 0, so this has to follow if that changes.
    card.contentRightItemShowX = 0;

    // 8. A card aside is dimmed, and a tap on it moves the strip one card its way.
    FacedButton& overlay = AddPressable(root, "Overlay", {0, 0}, CARD_SIZE);
    // The overlay hangs on root and not on item, so it does not shrink with the item. The dim is
    // sized by ITEM_SCALE_MIN instead, to match the smaller card.
    AddPanel(*overlay.face, "Dim", {0, 0}, CARD_SIZE * StrategyItemController::ITEM_SCALE_MIN,
             "roulette_strategies/card_dim");
    overlay.onClick.Connect(card, &StrategyItemController::PressedOverlay);
    card.overlay = overlay.Owner();
    return card;
}

} // namespace Quorvel::Casino::RouletteStrategies
