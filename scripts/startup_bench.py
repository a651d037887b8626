#!/usr/bin/env python3
"""Start-up to first paint: Plotvik beside a bare Qt window, in interleaved rounds.

Run under an X server, e.g.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 scripts/startup_bench.py build 15 [OTHER_BUILD...]

Each round starts, in turn: the bare window (build/plotvik-bare-window), the bare window furnished with
menus, toolbar and status bar, Plotvik with the settings of an earlier run (a normal start) and Plotvik
with an empty settings store (a first start); the Plotvik of each OTHER_BUILD folder joins them with a normal
start, to compare two versions in the same rounds. Every program quits after its first paint
(PLOTVIK_QUIT_AFTER_FIRST_PAINT) and says when that was and how much CPU it had used. The table gives the
medians and, per program, the median of its ratio to the bare window of the same round.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(command, config_home):
    environment = dict(os.environ, PLOTVIK_QUIT_AFTER_FIRST_PAINT="1", XDG_CONFIG_HOME=config_home)
    started = time.monotonic_ns()
    finished = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=60)
    for line in finished.stderr.splitlines():
        fields = line.split()
        if fields[:2] == ["first-paint", "monotonic-ns"]:
            return (int(fields[2]) - started) / 1e6, int(fields[4]) / 1e6
    raise RuntimeError(f"{command[0]} did not report its first paint: {finished.stderr}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    bare = [os.path.join(build, "plotvik-bare-window")]
    plotvik = [os.path.join(build, "plotvik")]
    scratch = tempfile.mkdtemp(prefix="plotvik-startup-")
    try:
        kept = os.path.join(scratch, "kept")
        os.makedirs(kept)
        run(plotvik, kept)  # writes the settings every normal start reads
        programs = {
            "bare window": lambda: run(bare, kept),
            "furnished bare window": lambda: run(bare + ["--furnished"], kept),
            "plotvik, normal start": lambda: run(plotvik, kept),
            "plotvik, first start": lambda: run(plotvik, tempfile.mkdtemp(dir=scratch)),
        }
        for other in sys.argv[3:]:
            programs[f"{other}, normal"] = lambda other=other: run([os.path.join(other, "plotvik")], kept)
        names = list(programs)
        results = {name: [] for name in names}
        for number in range(rounds):
            # A different program goes first in each round, so none always meets a cold or a warm machine.
            order = names[number % len(names):] + names[:number % len(names)]
            for name in order:
                results[name].append(programs[name]())
        print(f"{rounds} rounds; milliseconds to first paint (wall, CPU); ratios paired per round")
        width = max(len(name) for name in names)
        print(f"{'program':{width}} {'wall':>8} {'CPU':>8} {'wall/bare':>10} {'CPU/bare':>9} {'CPU/furnished':>14}")
        for name in names:
            walls = [wall for wall, _ in results[name]]
            cpus = [cpu for _, cpu in results[name]]
            wall_ratio = statistics.median(w / b[0] for w, b in zip(walls, results["bare window"]))
            cpu_ratio = statistics.median(c / b[1] for c, b in zip(cpus, results["bare window"]))
            cpu_furnished = statistics.median(c / f[1] for c, f in zip(cpus, results["furnished bare window"]))
            print(f"{name:{width}} {statistics.median(walls):8.1f} {statistics.median(cpus):8.1f} "
                  f"{wall_ratio:10.2f} {cpu_ratio:9.2f} {cpu_furnished:14.2f}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
