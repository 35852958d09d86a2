#pragma once

#include "kit/buttons.h"
#include "kit/elements.h"
#include "kit/palette.h"

/// What the strategies' panels have in common.
namespace Quorvel::Casino::RouletteStrategies::Parts {

inline TextStyle Caps(TextStyle style) {
    style.upperCase = true;
    return style;
}

/// A caption on the left and its value on the right of one row.
inline Label& AddRow(Object& parent, std::string name, const Caption& caption, Vec2 at, float width,
                     const TextStyle& value) {
    Object& row = AddGroup(parent, std::move(name), at, {width, 48});
    AddLabel(row, "Caption", caption, {-width * 0.2f, 0}, {width * 0.6f, 44}, Caps(Styles::Muted(34, Align::Left)));
    return AddLabel(row, "Value", "", {width * 0.3f, 0}, {width * 0.4f, 48}, [&] {
        TextStyle style = value;
        style.align = Align::Right;
        return style;
    }());
}

} // namespace Quorvel::Casino::RouletteStrategies::Parts
