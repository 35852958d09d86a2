#pragma once

#include "art/svg.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace Quorvel::Art {

/// Collects generated pictures, which are baked like drawn ones, with the "_defs.svg" of the folders in their names.
class Gallery {
public:
    explicit Gallery(std::filesystem::path project) : m_project(std::move(project)) {}

    void Add(std::string name, std::string svg) { m_pictures.emplace_back(std::move(name), std::move(svg)); }
    void Add(std::string name, const Svg& svg) { Add(std::move(name), svg.Text()); }
    /// A file of the project, such as "data/settings.json".
    std::string Read(std::string_view relative) const;
    /// The inside of a drawn picture, such as "item/coin", to be placed in a generated one.
    std::string Drawing(std::string_view name) const;

    const std::vector<std::pair<std::string, std::string>>& Pictures() const { return m_pictures; }

private:
    std::filesystem::path m_project;
    std::vector<std::pair<std::string, std::string>> m_pictures;
};

/// Each source in "families/" registers the function that draws its pictures:
///
///     void DrawDots(Gallery& gallery) {
///         for (int size : {16, 32})
///             gallery.Add(fmt::format("kit/dot_{}", size),
///                         Svg(size, size).Add(R"svg(<circle cx="{0}" cy="{0}" r="{0}" fill="url(#gold)"/>)svg", size /
///                         2));
///     }
///     const Family DOTS(DrawDots);
class Family {
public:
    using Draw = void (*)(Gallery&);

    explicit Family(Draw draw);
    static void DrawAll(Gallery& gallery);
};

} // namespace Quorvel::Art
