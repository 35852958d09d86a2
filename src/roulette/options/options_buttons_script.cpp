/*
 * Sets a tab's label to full alpha for a highlight and, when that ends, to half unless its page is
 * active.
 */
#include "roulette/options/options_buttons_script.h"

#include "engine/scene/object.h"

namespace Quorvel::Casino::Roulette {

namespace {

constexpr float ALPHA_INACTIVE_TAB = 0.5f;

} // namespace

void OptionsButtonsScript::StartHighlight() {
    Owner().SetAlpha(1);
}

void OptionsButtonsScript::StopHighlight() {
    Owner().SetAlpha(content->IsActiveSelf() ? 1 : ALPHA_INACTIVE_TAB);
}

} // namespace Quorvel::Casino::Roulette
