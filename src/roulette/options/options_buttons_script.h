#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Casino::Roulette {

/// A tab's label: bright while its page is shown or the finger is on it.
class OptionsButtonsScript : public Component {
public:
    /// The page that the tab opens.
    WIRED(Object, content);

    void StartHighlight();
    void StopHighlight();
};

} // namespace Quorvel::Casino::Roulette
