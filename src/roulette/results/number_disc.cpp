/*
 * Shows a number by joining the picture prefix with its colour's name, black being the fallback,
 * and taking the label's text from the bet rules.
 */
#include "roulette/results/number_disc.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "roulette/rules/bets.h"

namespace Quorvel::Casino::Roulette {

void NumberDisc::SetNumber(int number) {
    using enum Bets::NumberColor;
    const Bets::NumberColor color = Bets::GetNumberColor(number);
    background->SetSprite(pictures + (color == Red ? "red" : color == Green ? "green" : "black"));
    value->SetText(Bets::NumberText(number));
}

} // namespace Quorvel::Casino::Roulette
