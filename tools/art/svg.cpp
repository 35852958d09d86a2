/*
 * Builds SVG text by appending: root attributes and body markup gather in two strings, and Text
 * joins them when asked. Builder calls return the object so that they chain, and a Group needs its
 * End before Text. Polar and Sector only compute points and path data.
 */
#include "art/svg.h"

#include <cmath>
#include <numbers>

namespace Quorvel::Art {

Svg& Svg::Slice(double left, double top, double right, double bottom) {
    m_attributes += fmt::format(R"( data-slice="{:g} {:g} {:g} {:g}")", left, top, right, bottom);
    return *this;
}

Svg& Svg::Scale(double scale) {
    m_attributes += fmt::format(R"( data-scale="{:g}")", scale);
    return *this;
}

Svg& Svg::Raw(std::string_view markup) {
    m_body.append(markup).push_back('\n');
    return *this;
}

Svg& Svg::Group(double x, double y, double degrees, double scale) {
    return Add(R"svg(<g transform="translate({:g} {:g}) rotate({:g}) scale({:g})">)svg", x, y, degrees, scale);
}

std::string Svg::Text() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0:g}" height="{1:g}" )"
                       R"(viewBox="0 0 {0:g} {1:g}"{2}>{3}</svg>)",
                       m_width, m_height, m_attributes, m_body);
}

Point Polar(Point center, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    // Sine goes to x and cosine is taken from y, as y runs down: 0 degrees gives the top, 90 the
    // right.
    return {center.x + radius * std::sin(radians), center.y - radius * std::cos(radians)};
}

std::string Sector(Point center, double innerRadius, double outerRadius, double fromDegrees, double toDegrees) {
    const auto corner = [center](double radius, double degrees) {
        const Point point = Polar(center, radius, degrees);
        return fmt::format("{:.2f} {:.2f}", point.x, point.y);
    };
    // An arc over half a turn must go the long way round: 0 to 270 gives 1, 0 to 90 gives 0.
    const int large = toDegrees - fromDegrees > 180;
    // The outer arc runs clockwise and the inner one back, so the two edges join into one outline.
    return fmt::format("M{0}A{1:g} {1:g} 0 {2} 1 {3}L{4}A{5:g} {5:g} 0 {2} 0 {6}Z", corner(outerRadius, fromDegrees),
                       outerRadius, large, corner(outerRadius, toDegrees), corner(innerRadius, toDegrees), innerRadius,
                       corner(innerRadius, fromDegrees));
}

} // namespace Quorvel::Art
