#!/bin/bash
# tests/guides/new_rows.sh [FOLDER]
#
# Follows docs/architecture.md's "Adding a slot machine", "Adding a strategy", "Adding a component" and "Adding a
# panel" to the letter in a copy of the source: a machine is its row, its file, its pictures and its texts; a strategy
# its row, the record's count and its texts; a panel the files whose code the guide gives, its registration and its
# texts. What each adds is read from the guide's own words where the guide lists it. Nothing else is touched. The copy
# (in FOLDER, build-rows by default) is built as the source is, so that the compiler cache makes all but what the
# additions reach a hit. tests/guides/new_rows.journey plays the machine and the strategy from the lobby, and
# tests/guides/new_panel.journey opens the panel and changes the shape under it. Then the slots' and strategies' tests
# and journeys run on the copy, so that none of them holds a count of its own, but for the journey that walks the menu
# to its last card, which the guide names.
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
rows = pathlib.Path("src/core/defs/slot_machines.h")
text = rows.read_text()
last = text.index("};\ninline constexpr int MACHINE_COUNT")
row = ('    MachineKind{"slot4", "SLOT4", "fixture", "Sports_", "slots_fixture", Color::Hex(0x8a2be2), 10, 1\'000, '
       '10\'000, 42, false},\n')
rows.write_text(text[:last] + row + text[last:])
machine = json.loads(pathlib.Path("data/slots/slot1.json").read_text())
machine["name"] = "SLOT4"
pathlib.Path("data/slots/slot4.json").write_text(json.dumps(machine))
# The pictures are the files that the guide's list of them names, taken from a theme that has them, and no others.
guide = pathlib.Path("docs/architecture.md").read_text()
section = guide[guide.index("## Adding a slot machine"):]
section = section[:section.index("\n## ", 1)]
listed = next(item for item in section.split("\n- ") if item.startswith("its pictures in"))
listed = listed[:listed.index(";")]
for first, stem, low, high in re.findall(r"(`([a-z_]+)(\d+)` to `\2(\d+)`)", listed):
    listed = listed.replace(first, " ".join(f"`{stem}{n}`" for n in range(int(low), int(high) + 1)))
files = [name if name.endswith(".svg") else name + ".svg" for name in re.findall(r"`([^`]*)`", listed) if "/" not in name]
pathlib.Path("assets/art/slots/fixture").mkdir()
for name in files:
    shutil.copy(pathlib.Path("assets/art/slots/sports") / name, pathlib.Path("assets/art/slots/fixture") / name)
print("the machine's pictures, as the guide lists them:", " ".join(files))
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
sizes = pathlib.Path("src/core/defs/strategy_count.h")
sizes.write_text(re.sub(r"TOTAL_STRATEGIES = 13;", "TOTAL_STRATEGIES = 14;", sizes.read_text(), count=1))
texts = pathlib.Path("data/texts/roulette_strategies.json")
table = json.loads(texts.read_text())
table["strategy_name_fixture"] = ["Fixture Martingale"] * 7
table["strategy_info_fixture"] = ["Martingale again, added by its row."] * 7
texts.write_text(json.dumps(table, ensure_ascii=False, indent=2))

# The panel: the files whose code the guide gives, its registration and its texts, taken from the guide's own words.
guide = pathlib.Path("docs/architecture.md").read_text()
section = guide[guide.index("## Adding a component"):guide.index("## Adding a dialog")]
for code in re.findall(r"```cpp\n(// (src/[^\n]+)\n.*?)```", section, re.S):
    pathlib.Path(code[1]).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(code[1]).write_text(code[0])
    print("the guide's", code[1])
register = re.search(r"```cpp\n(\s*Scenes::Register\([^\n]+)\n```", section).group(1)
include = re.search(r"with `(#include [^`]+)` at its top", section).group(1)
feature = pathlib.Path("src/app/features/lobby.cpp")
text = feature.read_text()
body = text.index("void InstallLobby()")
end = text.index("\n}\n", body)
text = text[:end] + "\n" + register + text[end:]
feature.write_text(include + "\n" + text)
steps = pathlib.Path("src/core/defs/aspect_steps.h")
text = steps.read_text()
enumerator = re.search(r"before `COUNT` in `Row`,\n\n```cpp\n([^\n]+)\n```", section).group(1)
row = re.search(r"its row at the end of `TABLE`:\n\n```cpp\n([^\n]+)\n```", section).group(1)
text = text.replace("    COUNT\n", enumerator + "\n    COUNT\n", 1)
end = text.index("}};", text.index("TABLE{{"))
steps.write_text(text[:end] + row + "\n" + text[end:])
line = re.search(r"```json\n\s*(\"[^\n]+)\n```", section).group(1)
key, value = next(iter(json.loads("{" + line + "}").items()))
texts = pathlib.Path("data/texts/lobby.json")
table = json.loads(texts.read_text())
table[key] = value
texts.write_text(json.dumps(table, ensure_ascii=False, indent=2))
PY

# On all the machine's cores, unless the usual settings ask for fewer.
cmake --preset default --log-level=WARNING >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target casino-drive slots-tests roulette_strategies-tests
build/bin/casino-drive tests/guides/new_rows.journey
tests/journeys/shapes/reshape.sh build tests/guides/new_panel.journey
ctest --test-dir build -L 'slots|roulette_strategies' -E 'layers|journey.menu_and_detail' \
    -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure
echo "new_rows: the added machine and strategy played from the lobby, the added panel opened at three shapes, and their tests pass"
