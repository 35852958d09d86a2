#pragma once

#include "core/avatar/avatar_conditions.h"
#include "engine/scene/component.h"

namespace Quorvel::Casino {

/// Reads the avatar conditions file as one of the services, ahead of every scene that shows an avatar.
class ReadCSV : public Component {
public:
    std::string fileName = "character_customization_conditions.csv";
    /// Also set if there is no file: the built-in clashes then stand.
    static inline bool ready = false;

    static const CsvRows& GetList() { return list; }
    static const AvatarConditions& Conditions() { return conditions; }

    /// Splits at every line end and comma; nothing is quoted or trimmed.
    static CsvRows Parse(std::string_view text);

private:
    void Start() override;

    static inline CsvRows list;
    static inline AvatarConditions conditions;
};

} // namespace Quorvel::Casino
