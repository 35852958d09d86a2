"""bench/spin_saves.py on a trace whose calls strace split in two halves while other threads called: each call of each
thread is counted once, at its start, with its time, its bytes and its flush, and a half whose other half is not in the
trace counts nothing."""
import os
import pathlib
import subprocess
import sys
import tempfile

here = pathlib.Path(__file__).resolve().parent
script = here.parent.parent / 'bench' / 'spin_saves.py'

# Spin 1: the writer's open, write and flush of the player file, split around other threads' calls (572 ms in the
# flush), its rename and the folder's flush whole, and a flush split across the start of spin 2, counted where it
# began; the main thread closes the file that it read. Spin 2: one flush whole, and one whose end the trace lacks.
EXPECTED = """\
spin 1, main thread: 2.0 ms in data-folder calls, longest 2.0 ms, 0 flushes, 0 bytes
spin 1, other threads: 794.5 ms in data-folder calls, longest 572.0 ms, 3 flushes, 15832 bytes
spin 2, main thread: 0.0 ms in data-folder calls, longest 0.0 ms, 0 flushes, 0 bytes
spin 2, other threads: 3.0 ms in data-folder calls, longest 3.0 ms, 1 flushes, 0 bytes
"""

with tempfile.TemporaryDirectory(prefix='spin-saves-') as out:
    for fixture in (here / 'split_calls').iterdir():
        text = fixture.read_text().replace('@OUT@', out)
        (pathlib.Path(out) / fixture.name).write_text(text)
    printed = subprocess.run([sys.executable, str(script), out, '2000', '2'], capture_output=True, text=True)
if printed.returncode != 0 or printed.stdout != EXPECTED:
    print(f'bench/spin_saves.py printed:\n{printed.stdout}{printed.stderr}\nnot:\n{EXPECTED}')
    sys.exit(1)
print('each split call counted once')
