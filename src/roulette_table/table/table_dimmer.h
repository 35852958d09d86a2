#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Image;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteTable {

/// Fades the table's print: a little while a field is held, so that its lights stand out, and more behind a dialog.
class TableDimmer : public Component {
public:
    static constexpr float LAYOUT_ALPHA_NORMAL = 0.75f;
    static constexpr float LAYOUT_ALPHA_LOW = 0.4f;
    static constexpr float LAYOUT_ALPHA_VERY_LOW = 0.2f;

    WIRED(Object, layoutClassicEuropean);
    WIRED(Object, layoutClassicAmerican);
    /// A pale chip that shows where the held field would put the real one.
    WIRED(Image, tempChip);

    void SetTempChip(Vec2 worldPoint);
    void HideTempChip();
    void SetTempChipSprite();
    void ForcedHideLayout();
    void ForcedShowLayout();

private:
    void FadeTo(float alpha);
    void Set(float alpha);

    bool m_forcedHidden = false;
};

} // namespace Quorvel::Casino::RouletteTable
