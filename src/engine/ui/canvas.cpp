/*
 * Fits a root canvas to the screen's shape.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/object.h"
#include "engine/scene/screen.h"

namespace Quorvel {

void Canvas::CoverScreen(float referenceWidth) {
    constexpr float WIDEST_KEPT = 16.f / 9;
    const Vec2 pixels = Screen::Size();
    // With a reference of 1920 on a 2:1 screen, the factor is 1.125, giving 2160 by 1080, the same
    // height as at 16:9.
    const float width = referenceWidth * std::max(1.f, Screen::Aspect() / WIDEST_KEPT);
    m_referenceWidth = referenceWidth;
    Owner().SetSize({width, width * pixels.y / pixels.x});
    Owner().m_unitSize = Screen::WORLD_HEIGHT / Owner().Size().y;
}

} // namespace Quorvel
