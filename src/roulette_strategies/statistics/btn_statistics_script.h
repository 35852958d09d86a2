#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Button;
} // namespace Quorvel

namespace Quorvel::Casino::RouletteStrategies {

/// The light of the statistics button: a glow behind it and its icon in gold. Both are off at start, and the button
/// lights up and goes dark only while it can be pressed.
class BtnStatisticsScript : public Component {
public:
    WIRED(Object, objLight);
    WIRED(Object, objIconActive);

    void SetActive();
    void SetInactive();
    bool IsLit() const;

private:
    void Start() override;
    void Show(bool shown);

    Ref<Button> btn;
};

} // namespace Quorvel::Casino::RouletteStrategies
