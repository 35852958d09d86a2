#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino::Roulette {

/// A roulette number on a disc of its colour.
class NumberDisc : public Component {
public:
    WIRED(Image, background);
    WIRED(Label, value);
    /// The pictures' name up to "red", "black" or "green".
    std::string pictures;

    void SetNumber(int number);
};

} // namespace Quorvel::Casino::Roulette
