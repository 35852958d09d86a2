"""Sums, per spin, the data folder's calls in a trace of bench/spin_saves.sh: the main thread's, and all others'.

strace writes a call that another thread interrupts in two halves, "<unfinished ...>" (the call and its file) and, on a
later line of the same thread, "<... call resumed>" (its result and its time). The halves are joined per thread, and
the call is counted at its start."""
import os
import re
import sys

UNFINISHED = ' <unfinished ...>'
RESUMED = re.compile(r'<\.\.\. [A-Za-z0-9_]+ resumed>\s?')


def seconds(clock):
    hours, minutes, rest = clock.split(':')
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def calls(lines):
    """Each whole call of the trace as (thread, clock, text), its halves joined."""
    started = {}
    for line in lines:
        parts = line.rstrip('\n').split(None, 2)
        if len(parts) < 3:
            continue
        thread, clock, call = parts
        if call.endswith(UNFINISHED):
            started[thread] = (clock, call[:-len(UNFINISHED)])
            continue
        resumed = RESUMED.match(call)
        if resumed:
            if thread not in started:
                continue
            clock, start = started.pop(thread)
            call = start + call[resumed.end():]
        yield thread, clock, call


def count(lines, data, main_thread, bounds):
    """The sums of each spin between `bounds`, for the main thread and for the others."""
    spins = len(bounds) - 1
    sums = {who: [{'ms': 0.0, 'longest': 0.0, 'flushes': 0, 'bytes': 0} for _ in range(spins)]
            for who in ('main', 'other')}
    for thread, clock, call in calls(lines):
        if data not in call:
            continue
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
                written = re.search(r'= (\d+) <', call) if call.startswith(('write', 'pwrite64')) else None
                sum['bytes'] += int(written.group(1)) if written else 0
    return sums


def main(out, main_thread, spins):
    def read(name):
        with open(os.path.join(out, name)) as file:
            return seconds(file.read().strip())

    bounds = [read(f'spin{spin}.start') for spin in range(1, spins + 1)] + [read('end')]
    with open(os.path.join(out, 'trace')) as trace:
        sums = count(trace, os.path.join(out, 'xdg', 'quorvel-casino'), main_thread, bounds)
    for spin in range(spins):
        for who, what in (('main', 'main thread'), ('other', 'other threads')):
            sum = sums[who][spin]
            print(f"spin {spin + 1}, {what}: {sum['ms']:.1f} ms in data-folder calls, longest {sum['longest']:.1f} ms, "
                  f"{sum['flushes']} flushes, {sum['bytes']} bytes")


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
