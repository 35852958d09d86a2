#pragma once

#include <string>

namespace Quorvel::Casino::Blackjack {

/// The scene's analytics: nothing is sent, and lines are written only with the switch on.
namespace AnalyticsBlackjack {
/// Off until a developer sets it; the table turns it off again as it closes.
inline bool debug = false;
void Custom(const std::string& name);
inline void TutorialStart() {
    Custom("tutorial_start");
}
inline void TutorialSkip() {
    Custom("tutorial_skip");
}
inline void TutorialComplete() {
    Custom("tutorial_complete");
}
} // namespace AnalyticsBlackjack

} // namespace Quorvel::Casino::Blackjack
