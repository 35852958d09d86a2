#pragma once

#include "engine/ui/image.h"

namespace Quorvel::Casino {

/// Shows a list of sprites in a loop on its object's image.
class SimpleAnimationScript : public Component {
public:
    std::vector<Sprite> sprites;
    /// Frames for each sprite, in hundreds.
    float delay = 0.1f;

private:
    void Update() override {
        if (sprites.empty() || ++counter < int(std::nearbyint(Clamp01(delay) * 100))) return;
        counter = 0;
        id = (id + 1) % sprites.size();
        Owner().Get<Image>().SetSprite(sprites[id]);
    }

    int counter = 0;
    std::size_t id = 0;
};

} // namespace Quorvel::Casino
