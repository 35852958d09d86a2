/*
 * Turns the use of an empty reference into a fatal console message that names the place.
 */
#include "engine/base/ref.h"

#include "engine/base/console.h"

namespace Quorvel {

void FailOnEmptyRef(const char* where) {
    Console::Fatal(fmt::format("an empty reference was used: {}", where));
}

} // namespace Quorvel
