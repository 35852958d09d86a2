/*
 * Checks how labels measure, break, shrink and translate their text. Most tests compare widths
 * with one another instead of fixed numbers, so they hold whatever the exact shapes in the fonts.
 * The labels have a size of zero where only the preferred size matters.
 */
#include "engine/text/text_layout.h"
#include "engine/text/texts.h"
#include "engine/ui/label.h"
#include "support/engine_fixture.h"

namespace Quorvel {
namespace {

class LabelTest : public EngineTest {
protected:
    Label& Add(std::string text, Vec2 size, const TextStyle& style = {}) {
        return m_canvas.AddChild("Label").SetSize(size).Add<Label>(std::move(text), style);
    }
    float Width(std::string text, const TextStyle& style = {}) {
        return Add(std::move(text), {0, 0}, style).PreferredSize().x;
    }

    Object& m_canvas = Build();
};

TEST_F(LabelTest, MeasuresKerningWeightSpacingAndSprites) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
    EXPECT_FLOAT_EQ(Width("<b>Win</b>", {.font = Font::Regular}), Width("Win"));
    EXPECT_LT(Width("Win", {.font = Font::Regular}), Width("Win"));
    // Half the font size of 32 is added between letters and not after the last: 2 * 16 = 32.
    EXPECT_NEAR(Width("fit", {.letterSpacing = 0.5f}), Width("fit") + 32, 0.01f);
    EXPECT_GT(Width("5<sprite=item/coin>"), Width("5") + 32);
    EXPECT_EQ(Add("", {100, 100}).PreferredSize(), Vec2(0, 0));
}

TEST_F(LabelTest, EveryFontDrawsEveryLanguage) {
    // In a font, index 0 is the glyph for a missing character.
    for (const Font font : {Font::Regular, Font::Bold, Font::Slab})
        for (const TextPiece& piece : Shape("ЁёЖщ€ßÄñ¿çœã×–—…’«»№•", {.font = font}).pieces) EXPECT_NE(piece.index, 0);
}

TEST_F(LabelTest, ShownTextDropsOnlyKnownTags) {
    // A tag that is not understood stays as text and is put in capitals like the rest, while a
    // closing color tag goes even with nothing left to close.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>ставка</b> <color=#ff0000>é</color><sprite=item/coin>", "СТАВКА É"},
        {"1 < 2 <b>x</b> <i>", "1 < 2 X <I>"},
        {"<color=oops>a</color></color><", "<COLOR=OOPS>A<"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Add(text, {0, 0}, {.upperCase = true}).ShownText(), shown);
    // These bytes are not valid UTF-8, yet something must be drawn for them.
    EXPECT_GT(Width("\xff\xc3"), 0);
}

TEST_F(LabelTest, BreaksLinesOnlyBetweenWords) {
    const TextStyle style{.wrap = true};
    const std::pair<const char*, std::size_t> cases[] = {
        {"one two  three", 3}, {"Unbreakable", 1}, {"1 000 000", 1},  {"Gagné !", 1}, {"well-known", 2}, {"-5", 1},
        {"a\n\nb", 3},         {"end ", 1},        {"Check/Fold", 2}, {"1/2", 1},     {"/etc", 1},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LayOutText(Shape(text, style), style, 32, 1).lines.size(), lines) << text;
}

TEST_F(LabelTest, ShrinksToFitAndFollowsChanges) {
    const float width = Width("Jackpot");
    Label& label = Add("Jackpot", {width / 2, 0}, {.wrap = true});
    // One word cannot wrap, so half the width gives half the size; the height of 0 sets no limit.
    EXPECT_NEAR(label.FittedSize(), 16, 0.1f);
    label.Owner().SetSize(label.PreferredSize());
    EXPECT_EQ(label.FittedSize(), 32);
    label.SetFontSize(20);
    EXPECT_EQ(label.FittedSize(), 20);

    // Two lines at nearly the full size beat one line at half of it.
    label.SetFontSize(32);
    label.SetText("Jackpot Jackpot");
    label.Owner().SetHeight(64);
    // Two lines share the height of 64, so each gets 32, about 1.15 times the size found.
    EXPECT_NEAR(label.FittedSize(), 27.8f, 0.2f);
    label.Owner().SetSize(label.PreferredSize());
    EXPECT_EQ(label.FittedSize(), 32);
}

TEST_F(LabelTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    Label& label = Add("", {0, 0});
    label.SetKey("cancel");
    const float english = label.PreferredSize().x;
    Texts::SetLanguage("ru");
    EXPECT_NE(label.PreferredSize().x, english);
    EXPECT_EQ(label.Text(), Texts::Get("cancel"));
    label.SetText("7");
    // Shows that the set text stays, and also puts back the language, which is shared by all
    // labels.
    Texts::SetLanguage("en");
    EXPECT_EQ(label.Text(), "7");
}

} // namespace
} // namespace Quorvel
