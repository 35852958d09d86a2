/*
 * Serves settings from a map in memory that the first `Get` or `Set` fills from the shipped JSON
 * file; overrides change the map alone.
 */
#include "core/services/settings.h"

#include "engine/base/console.h"
#include "engine/device/device.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Quorvel::Casino {
namespace {

std::map<std::string, std::string> ReadSettings() {
    std::map<std::string, std::string> values;
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // in the warning and an empty map.
    const auto json = nlohmann::json::parse(Device::ReadShipped("data/settings.json").value_or(""), nullptr, false);
    if (!json.is_object()) {
        Console::Warning("SETTINGS> data/settings.json is missing or damaged");
        return values;
    }
    for (const auto& item : json.items())
        if (item.value().is_string()) values[item.key()] = item.value().get<std::string>();
    return values;
}

std::string& Value(const std::string& name) {
    static std::map<std::string, std::string> values = ReadSettings();
    // An unknown name is added with an empty value; map entries never move, so references handed
    // out earlier stay valid.
    return values[name];
}

} // namespace

const std::string& Settings::Get(const std::string& name) {
    return Value(name);
}

void Settings::Set(const std::string& name, std::string value) {
    Value(name) = std::move(value);
}

} // namespace Quorvel::Casino
