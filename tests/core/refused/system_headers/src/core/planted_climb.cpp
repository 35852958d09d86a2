// The tests' door reached from the game's code by paths that climb out of src/ or name the tests' folder: each of the
// three lines below is refused. A header of the game's own whose name holds "tests" is not.
#include "../../tests/support/balances.h"
#include <tests/support/balances.h>
#define DOOR "../../tests/support/balances.h"
#include "core/records/latests.h"
