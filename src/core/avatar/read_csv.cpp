/*
 * Splits the shipped text into rows of cells at start and builds the shared conditions from them,
 * raising the ready flag last.
 */
#include "core/avatar/read_csv.h"

#include "engine/base/console.h"
#include "engine/device/device.h"

namespace Quorvel::Casino {

CsvRows ReadCSV::Parse(std::string_view text) {
    CsvRows rows;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        // A row starts with one empty cell, so a blank line still gives a row, and "a,,b" gives
        // three cells.
        std::vector<std::string>& cells = rows.emplace_back(1);
        for (const char letter : line) {
            if (letter == ',')
                cells.emplace_back();
            else
                cells.back() += letter;
        }
        text.remove_prefix(line.size());
        // A CR LF pair is dropped as one line end, so it adds no blank row.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return rows;
}

void ReadCSV::Start() {
    const std::optional<std::string> text = Device::ReadShipped("data/" + fileName);
    if (!text) Console::Warning("AVATAR> {} is missing; using the built-in rules", fileName);
    list = Parse(text.value_or(""));
    conditions = {};
    conditions.SetConditionsFromCSV(list);
    ready = true;
}

} // namespace Quorvel::Casino
