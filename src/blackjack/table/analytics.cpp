/*
 * Writes each event name to the console while debug is set, otherwise nothing.
 */
#include "blackjack/table/analytics.h"

#include "engine/base/console.h"

namespace Quorvel::Casino::Blackjack {

void AnalyticsBlackjack::Custom(const std::string& name) {
    if (debug) Console::Line("Analytics event: {}", name);
}

} // namespace Quorvel::Casino::Blackjack
