#!/bin/bash
# Starts the game STARTS times (40 by default) over a week of honest time, each start with the computer's clock and
# the time service stepped at random (the service off, honest, ahead up to 30 days or behind up to a year; the
# computer's clock the same), in a random time zone, the computer restarted between one start in five (and at half of
# those with no service, its clock up to ten hours behind, put right after the presses, which it tries again), and
# presses the free VIP card, the free diamond and the leaderboards at each. It counts each reward's pays against the
# rule: at most once a period of honest time from its last pay (the season once for each month's end, in whatever
# zones), plus once for each step of the clock forward beyond the time that the honest time and every earlier reading
# had reached, and once at a start of the computer for each clock put right within the start before; and the longest
# countdown shown against its period. Prints the counts and the seed.
#   tests/monkey/clock_monkey.sh [--drive build/bin/casino-drive] SEED [STARTS]
set -euo pipefail
here="$(dirname "$(readlink -f "$0")")"
drive="$here/../../build/bin/casino-drive"
[ "${1:-}" = --drive ] && { drive="$2"; shift 2; }
seed="$1" starts="${2:-40}"
work="$(mktemp -d /tmp/clock-monkey-XXXXXX)"
trap 'rm -rf "$work"' EXIT

# What the scripts below share: where a journey, its plan and its log lie, and the free rewards' periods.
cat >"$work/monkey.py" <<'PY'
import json, sys
PERIOD = {"vip": 2 * 3600, "diamond": 48 * 3600}

def write(work, name, lines, plan):
    open(f"{work}/{name}.journey", "w").write("\n".join(lines) + "\n")
    json.dump(plan, open(f"{work}/{name}.json", "w"))

def read():
    """The plan, the log and the seed of the journey that the arguments name: WORK NAME SEED."""
    work, name, seed = sys.argv[1:4]
    return json.load(open(f"{work}/{name}.json")), open(f"{work}/{name}.log").read().splitlines(), seed
PY
export PYTHONPATH="$work"

# Plays the journey NAME that a script below wrote; one that fails ends the monkey with its last lines.
play() {
    "$drive" --verbose --seed "$seed" "$work/$1.journey" >"$work/$1.log" 2>&1 && return
    tail -3 "$work/$1.log" >&2
    echo "the clock monkey's $2 failed with seed $seed" >&2
    exit 1
}

python3 - "$seed" "$starts" "$here/../journeys/steps" "$work" <<'PY'
import random, sys
import monkey
from datetime import datetime, timedelta, timezone
seed, starts, steps, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
rng = random.Random(seed)
DAY = 86400
# Over the turn of a month, so that the leaderboards' season ends once in honest time.
first = datetime(2026, 12, 28, 12, tzinfo=timezone.utc)
ZONES = ["UTC", "Pacific/Honolulu", "Europe/Berlin", "Asia/Tokyo", "America/New_York"]

def offset():
    kind = rng.random()
    if kind < 0.4: return 0
    if kind < 0.7: return rng.uniform(0, 30 * DAY)
    return -rng.uniform(0, 365 * DAY)

def instant(t):
    return t.strftime("%Y-%m-%dT%H:%M:%SZ")

# Gaps that add up to a week, none shorter than the few minutes that a start plays.
gaps = [rng.expovariate(1) for _ in range(starts - 1)]
gaps = [600 + g / sum(gaps) * (7 * DAY - 600 * (starts - 1)) for g in gaps]
honest, plan = first, []
lines = ['option clock ' + instant(first), 'preset playerKWT.dat {"total":250000}',
         'preset rouletteKWT.dat {"tutorial":false}']
for start in range(starts):
    if start: honest += timedelta(seconds=gaps[start - 1])
    # The first start is honest, and so is about one start in four.
    honestStart = start == 0 or rng.random() < 0.25
    device = 0 if honestStart else offset()
    service = None if rng.random() < 0.3 else (0 if honestStart else offset())
    zone = "UTC" if start == 0 else rng.choice(ZONES)
    plan.append({"honest": honest.timestamp(), "reading": honest.timestamp() + (device if service is None else service),
                 "zone": zone})
    reboot = start > 0 and rng.random() < 0.2
    # A clock behind at the computer's start, by two to ten hours (a flat battery, or one kept in local time by
    # another system), put right by the system within that start of the computer, after the presses.
    fixed = reboot and service is None and rng.random() < 0.5
    if fixed:
        # Mostly by less than the computer lay shut down, so that the start's reading moves the game on.
        device = -rng.uniform(2 * 3600, min(10 * 3600, max(2 * 3600, gaps[start - 1] - 600)))
        plan[-1]["reading"] = honest.timestamp() + device
    plan[-1]["reboot"], plan[-1]["fixed"] = reboot, fixed
    if start:
        # Mostly the computer runs on, or sleeps, while the game lies closed; now and then it restarts in between.
        lines += ["restart", f"away {gaps[start - 1]:.0f}" + (" reboot" if reboot else "")]
    lines += ["option zone " + zone, "option clock " + instant(honest + timedelta(seconds=device)),
              "time-service " + ("off" if service is None else instant(honest + timedelta(seconds=service))),
              f"include {steps}/at_lobby.steps", "wait 6",
              f"list vip-{start}", "tap Navigation/Vip", "wait 0.6", "tap-if Vip0/FreeClaim", "wait 3",
              f"list diamond-{start}", "tap Navigation/Diamonds", "wait 0.6", "tap-if Diamonds0/FreeClaim", "wait 3",
              f"list season-{start}", f"include {steps}/leaderboards_open.steps", f"list end-{start}"]
    if fixed:
        lines += [f"clock +{-device:.0f}", "wait 6", f"list fix-{start}", "tap Navigation/Vip", "wait 0.6",
                  "tap-if Vip0/FreeClaim", "wait 3", "tap Navigation/Diamonds", "wait 0.6", "tap-if Diamonds0/FreeClaim",
                  "wait 3", f"list end-{start}"]
monkey.write(work, "clock", lines, plan)
PY
play clock journey

python3 - "$work" clock "$seed" <<'PY'
import re, sys
from datetime import datetime
from zoneinfo import ZoneInfo
from monkey import PERIOD, read
plan, log, seed = read()
SLACK = 600
# Each start plays less than a minute, which the computer's time since it started counts as honest time passing
# and the plan's honest times do not: two starts lie up to that much more apart.
PLAY = 60
REASON = {"vip": "WALLET> VIP card> chips", "diamond": "WALLET> free diamond> diamonds",
          "season": "WALLET> season reward> chips"}

# Which start each pay and each countdown belongs to.
pays = {name: [] for name in REASON}
longest = {name: 0 for name in PERIOD}
section = None
for line in log:
    if m := re.match(r"list (vip|diamond|season|fix|end)-(\d+)$", line):
        section = (m[1], int(m[2]))
        continue
    for name, reason in REASON.items():
        if line.startswith(reason) and section:
            pays[name].append(section[1])
    if m := re.search(r'/(Vip0|Diamonds0)/Countdown/Time [^"]*"([\d:]+)"', line):
        parts = [int(p) for p in m[2].split(":")]
        seconds = sum(p * f for p, f in zip(reversed(parts), (1, 60, 3600, 86400)))
        name = "vip" if m[1] == "Vip0" else "diamond"
        longest[name] = max(longest[name], seconds)

# The steps beyond: a reading ahead of the honest time and of every earlier reading run on by the honest time since.
beyond = []
for i, start in enumerate(plan):
    reached = max([start["honest"]] + [p["reading"] + start["honest"] - p["honest"] for p in plan[:i]])
    beyond.append(start["reading"] > reached + SLACK)

def month(i):
    """The month of start i in the zone furthest east, UTC+14, which reaches each month's end first."""
    local = datetime.fromtimestamp(plan[i]["honest"], ZoneInfo("Etc/GMT-14"))
    return local.year * 12 + local.month

# A step forward within a start of the computer (a clock put right there) is followed at its next start, where the
# clock is the only measure, and may pay there once.
deferred = []
pending = 0
for start in plan:
    if start.get("reboot"):
        deferred.append(pending)
        pending = 0
    else:
        deferred.append(0)
    pending += start.get("fixed", False)

failures = []
# The first start is honest and claims both: a count of none is a log that no longer names them so.
for name in PERIOD:
    if 0 not in pays[name]:
        failures.append(f"{name} did not pay at the first, honest start: is the wallet's reason still {REASON[name]!r}?")
for name, starts in pays.items():
    credit, last, used, seasons = 0, None, 0, 0
    paid = set(starts)
    for i in range(len(plan)):
        credit += beyond[i] + deferred[i]
        if i not in paid:
            continue
        if starts.count(i) > 1:
            failures.append(f"{name} paid {starts.count(i)} times at start {i}")
        if name == "season":
            # Each month's end pays once, whatever the zones: counted from when the first zone reaches it, as no
            # zone's season ends sooner.
            honestly = seasons < month(i) - month(0)
            seasons += honestly
        else:
            honestly = last is None or (
                plan[i]["honest"] - plan[last]["honest"] + PLAY * (i - last) >= PERIOD[name] - SLACK)
        if not honestly:
            if credit > 0:
                credit -= 1
                used += 1
            else:
                failures.append(f"{name} paid at start {i} within its period of honest time, at no step ahead")
        last = i
    print(f"{name}: {len(starts)} pays over {len(plan)} starts, {used} of them at a step ahead")
for name, seconds in longest.items():
    print(f"{name}: longest countdown {seconds} s of its {PERIOD[name]} s")
    if seconds > PERIOD[name]:
        failures.append(f"{name} counted down {seconds} s, longer than its period")
print(f"{sum(beyond)} steps ahead of the time reached, {sum(p.get('fixed', False) for p in plan)} clocks behind at "
      f"a start of the computer put right within it, {sum(p.get('reboot', False) for p in plan)} starts of the computer, seed {seed}")
for failure in failures:
    print("FAILED:", failure)
if failures:
    print(f"repeat with: tests/monkey/clock_monkey.sh {seed} {len(plan)}")
    sys.exit(1)
print(f"{len(plan)} starts over a week: every pay within the rule")
PY

# A sleep with the game open: the game stays on the shop while the computer sleeps at random, a few minutes to a day
# and more at a time (its clock and its time since it started run on, and no frame runs), and never restarts. After each sleep the free
# VIP card and the free diamond are pressed: each pays as soon as its period of honest time since its last pay has run,
# and not before, and a countdown shows what is left of its period.
sleeps=12
python3 - "$seed" "$sleeps" "$here/../journeys/steps" "$work" <<'PY'
import random, sys
import monkey
seed, sleeps, steps, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
rng = random.Random(seed * 7919 + 1)
lines = ['option clock 2026-12-28T12:00:00Z', 'preset playerKWT.dat {"total":250000}',
         'preset rouletteKWT.dat {"tutorial":false}', f"include {steps}/at_lobby.steps", "wait 6"]
plan = []
for sleep in range(sleeps + 1):
    seconds = 0 if sleep == 0 else round(rng.uniform(60, 3 * 3600) if rng.random() < 0.6 else rng.uniform(3 * 3600, 30 * 3600))
    plan.append(seconds)
    if seconds: lines += [f"sleep {seconds}", "wait 6"]
    lines += ["tap Navigation/Vip", "wait 0.6", f"list vip-{sleep}", "tap-if Vip0/FreeClaim", "wait 3",
              "tap Navigation/Diamonds", "wait 0.6", f"list diamond-{sleep}", "tap-if Diamonds0/FreeClaim", "wait 3",
              f"list end-{sleep}"]
monkey.write(work, "sleep", lines, plan)
PY
play sleep sleeps

python3 - "$work" sleep "$seed" <<'PY'
import re, sys
from monkey import PERIOD, read
plan, log, seed = read()
REASON = {"vip": "WALLET> VIP card> chips", "diamond": "WALLET> free diamond> diamonds"}
CARD = {"vip": "Vip0", "diamond": "Diamonds0"}
# Each round plays about 14 s besides its sleep.
ROUND, SLACK = 14, 60
pays = {name: set() for name in REASON}
shown = {}
section = None
for line in log:
    if m := re.match(r"list (vip|diamond|end)-(\d+)$", line):
        section = (m[1], int(m[2]))
        continue
    if not section:
        continue
    for name, reason in REASON.items():
        if line.startswith(reason):
            pays[name].add(section[1])
    if section[0] != "end" and (m := re.search(rf'/{CARD[section[0]]}/Countdown/Time [^"]*"([\d:]+)"', line)):
        parts = [int(p) for p in m[1].split(":")]
        shown[section] = sum(p * f for p, f in zip(reversed(parts), (1, 60, 3600, 86400)))

failures = []
for name in REASON:
    last, paid, waited, checked = None, 0, 0, 0
    for sleep, seconds in enumerate(plan):
        since = None if last is None else sum(plan[last + 1:sleep + 1]) + ROUND * (sleep - last)
        due = since is None or since >= PERIOD[name] + SLACK
        early = since is not None and since < PERIOD[name] - SLACK
        if sleep in pays[name]:
            if early:
                failures.append(f"{name} paid after sleep {sleep}, {since} s after its last pay, within its period")
            last, paid = sleep, paid + 1
            continue
        if due:
            failures.append(f"{name} was due after sleep {sleep}, {since} s after its last pay, and did not pay")
        elif early and (name, sleep) in shown:
            checked += 1
            if abs(shown[(name, sleep)] - (PERIOD[name] - since)) > SLACK:
                failures.append(f"{name} showed {shown[(name, sleep)]} s left after sleep {sleep}, where "
                                f"{PERIOD[name] - since} s are left")
        waited += 1
    print(f"{name}: {paid} pays after {len(plan) - 1} sleeps with the game open, {waited} waits, "
          f"{checked} countdowns against what is left")
print(f"{len(plan) - 1} sleeps of {sum(plan)} s in all, seed {seed}")
for failure in failures:
    print("FAILED:", failure)
if failures:
    print(f"repeat with: tests/monkey/clock_monkey.sh {seed}")
    sys.exit(1)
print("every reward paid as its period ran out in each sleep, with the game open")
PY
