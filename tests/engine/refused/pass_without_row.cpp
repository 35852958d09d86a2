// The build refuses a pass without its row of `PASS_RULES`; see the test `engine.pass_rules_whole`.
#include "platform/gpu.h"

#if CASE == 1 // A pass added to the passes with no row for it.
#endif

int main() {
    return int(Quorvel::Platform::RulesOf(Quorvel::Platform::Batch::Pass::Blended).shows) - 1;
}
