#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace Quorvel::Art {

/// Writes an SVG document. Its origin is the top left corner, and y runs down.
class Svg {
public:
    Svg(double width, double height) : m_width(width), m_height(height) {}

    /// Nine-slice borders.
    Svg& Slice(double left, double top, double right, double bottom);
    /// Baked pixels for each unit.
    Svg& Scale(double scale);

    /// Appends formatted markup. Markup with `url(#id)"` in it needs a raw string with a delimiter: R"svg(...)svg".
    template <class... Args>
    Svg& Add(fmt::format_string<Args...> format, Args&&... args) {
        return Raw(fmt::format(format, std::forward<Args>(args)...));
    }
    Svg& Raw(std::string_view markup);
    /// Opens a group that is moved, turned clockwise and scaled, until `End`.
    Svg& Group(double x, double y, double degrees = 0, double scale = 1);
    Svg& End() { return Raw("</g>"); }

    std::string Text() const;

private:
    double m_width;
    double m_height;
    std::string m_attributes;
    std::string m_body;
};

struct Point {
    double x = 0;
    double y = 0;
};

/// The point at that distance from `center`, clockwise from the top.
Point Polar(Point center, double radius, double degrees);
/// Path data for a part of a ring, clockwise from the top. An inner radius of 0 gives a wedge.
std::string Sector(Point center, double innerRadius, double outerRadius, double fromDegrees, double toDegrees);

} // namespace Quorvel::Art
