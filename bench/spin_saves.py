"""Sums, per spin, the data folder's calls in a trace of bench/spin_saves.sh: the main thread's, and all others'."""
import os
import re
import sys

out, main_thread, spins = sys.argv[1], sys.argv[2], int(sys.argv[3])
data = os.path.join(out, 'xdg', 'quorvel-casino')


def seconds(clock):
    hours, minutes, rest = clock.split(':')
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def read(name):
    with open(os.path.join(out, name)) as file:
        return seconds(file.read().strip())


bounds = [read(f'spin{spin}.start') for spin in range(1, spins + 1)] + [read('end')]
sums = {who: [{'ms': 0.0, 'longest': 0.0, 'flushes': 0, 'bytes': 0} for _ in range(spins)]
        for who in ('main', 'other')}
with open(os.path.join(out, 'trace')) as trace:
    for line in trace:
        parts = line.split(None, 2)
        if len(parts) < 3 or data not in parts[2]:
            continue
        thread, clock, call = parts
        took = re.search(r'<([0-9.]+)>\s*$', call)
        if not took:
            continue
        at, took = seconds(clock), float(took.group(1))
        for spin in range(spins):
            if bounds[spin] <= at < bounds[spin + 1]:
                sum = sums['main' if thread == main_thread else 'other'][spin]
                sum['ms'] += took * 1000
                sum['longest'] = max(sum['longest'], took * 1000)
                sum['flushes'] += call.startswith(('fsync', 'fdatasync'))
                written = re.search(r'= (\d+) <', call) if call.startswith('write') else None
                sum['bytes'] += int(written.group(1)) if written else 0
for spin in range(spins):
    for who, what in (('main', 'main thread'), ('other', 'other threads')):
        sum = sums[who][spin]
        print(f"spin {spin + 1}, {what}: {sum['ms']:.1f} ms in data-folder calls, longest {sum['longest']:.1f} ms, "
              f"{sum['flushes']} flushes, {sum['bytes']} bytes")
