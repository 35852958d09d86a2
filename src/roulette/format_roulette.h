#pragma once

#include "core/util/format.h"

namespace Quorvel::Casino::FormatRoulette {

/// The roulette scene writes its amounts as the rest of the game does: "1 234 567".
inline std::string GetFormattedMoney(std::int64_t number) {
    return Format::GetMoney(number);
}

} // namespace Quorvel::Casino::FormatRoulette
