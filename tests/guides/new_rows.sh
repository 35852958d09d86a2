#!/bin/bash
# tests/guides/new_rows.sh [FOLDER]
#
# Follows docs/architecture.md's "Adding a slot machine" and "Adding a strategy" to the letter in a copy of the source:
# a machine is its row, its file, its pictures and its texts; a strategy its row, the record's count and its texts.
# Nothing else is touched. The copy (in FOLDER, build-rows by default) is built as the source is, so that the compiler
# cache makes all but what the rows reach a hit, and tests/guides/new_rows.journey plays both from the lobby. Then the
# slots' and strategies' tests and journeys run on the copy, so that none of them holds a count of its own, but for the
# journey that walks the menu to its last card, which the guide names.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$here/build-rows}
copy=$out/source
rm -rf "$copy" && mkdir -p "$copy"
(cd "$here" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$copy")
cd "$copy"

# The machine: its row, its file, its pictures and its texts.
python3 - <<'PY'
import json, pathlib, re, shutil
rows = pathlib.Path("src/core/defs/machines.h")
text = rows.read_text()
last = text.index("};\ninline constexpr int MACHINE_COUNT")
row = ('    MachineKind{"slot4", "SLOT4", "fixture", "Sports_", "slots_fixture", Color::Hex(0x8a2be2), 10, 1\'000, '
       '10\'000, 42, false},\n')
rows.write_text(text[:last] + row + text[last:])
machine = json.loads(pathlib.Path("data/slots/slot1.json").read_text())
machine["name"] = "SLOT4"
pathlib.Path("data/slots/slot4.json").write_text(json.dumps(machine))
shutil.copytree("assets/art/slots/sports", "assets/art/slots/fixture")
texts = pathlib.Path("data/texts/slots.json")
table = json.loads(texts.read_text())
table["slots_fixture"] = ["Fixture"] * 7
table["slots_fixture_info"] = ["A machine added by its row."] * 7
texts.write_text(json.dumps(table, ensure_ascii=False, indent=2))

# The strategy: its row, the record's count one higher, and its texts.
defs = pathlib.Path("src/roulette_strategies/rules/strategies_defs.h")
text = defs.read_text()
start = text.index("inline constexpr PerStrategy<StrategyKind> STRATEGIES{{")
end = text.index("}};", start)
row = ('    {.id = 13, .nameKey = "strategy_name_fixture", .infoKey = "strategy_info_fixture", .minBet = 10, '
       '.minBalance = 10, .winChanceEu = 50, .winChanceUs = 50, .variants = Rows::EVEN_MONEY, .onWin = Rows::ToBase, '
       '.onLoss = Rows::Double},\n')
defs.write_text(text[:end] + row + text[end:])
sizes = pathlib.Path("src/core/defs/record_sizes.h")
sizes.write_text(re.sub(r"TOTAL_STRATEGIES = 13;", "TOTAL_STRATEGIES = 14;", sizes.read_text(), count=1))
texts = pathlib.Path("data/texts/roulette_strategies.json")
table = json.loads(texts.read_text())
table["strategy_name_fixture"] = ["Fixture Martingale"] * 7
table["strategy_info_fixture"] = ["Martingale again, added by its row."] * 7
texts.write_text(json.dumps(table, ensure_ascii=False, indent=2))
PY

# On all the machine's cores, unless the usual settings ask for fewer.
cmake --preset default --log-level=WARNING >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target casino-drive slots-tests roulette_strategies-tests
build/bin/casino-drive tests/guides/new_rows.journey
ctest --test-dir build -L 'slots|roulette_strategies' -E 'layers|journey.menu_and_detail' \
    -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure
echo "new_rows: the added machine and strategy played from the lobby, and their tests pass"
