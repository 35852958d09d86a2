#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Quorvel::Art {

/// The source of one sprite. Everything here throws `std::runtime_error` on a faulty one.
class Picture {
public:
    Picture(std::string name, std::string svg);

    /// What lies between a document's `<svg>` and `</svg>`.
    static std::string_view Inside(std::string_view svg);

    const std::string& Name() const { return m_name; }
    const std::string& Source() const { return m_svg; }
    /// "name width height left top right bottom"
    std::string IndexLine() const;
    /// Renders it, with the shared definitions spliced in.
    void Render(std::string_view definitions, const std::filesystem::path& png) const;

private:
    std::string m_name;
    std::string m_svg;
    float m_width = 0;
    float m_height = 0;
    float m_scale = 1;
    std::array<float, 4> m_slice{};
};

} // namespace Quorvel::Art
