#!/usr/bin/env python3
"""Runs the benchmark programs on this interpreter and on the peer Forth systems and prints
tables: instructions per unit of work (callgrind, small size, start-up subtracted), wall
time (large size, median of several runs, systems taking turns), and the ratios ours/peer;
then a table of instructions per language construct for this system alone. Every run's
checksum is checked against the other systems' at the same size. Usage: bench.py <forth-binary>"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = 5

# name, small size, large size, units of work for a size
BENCHMARKS = [
    ("fib", 20, 34, lambda n: 2 * fib(n) - 1, "calls"),
    ("loops", 300, 9000, lambda n: n * n, "passes"),
    ("sieve", 3, 2000, lambda n: n, "sieves"),
    ("bubble", 2, 40, lambda n: n, "sorts"),
    ("shuffle", 20000, 30000000, lambda n: n, "iterations"),
    ("methods", 20000, 3000000, lambda n: n, "calls"),
    ("strings", 20000, 3000000, lambda n: n, "appends"),
]


def fib(n):
    a, b = 1, 1
    for _ in range(n):
        a, b = b, a + b
    return a


# The benchmarks use only words that standard systems share with this one, except
# `;create`, which ends a created word here; for the peers it is defined to do nothing.
PEER_PRELUDE = ": ;create ;\n"
# Benchmarks of this system's objects and strings: the peers run their own programs from
# peers/, which load gforth's bundled mini-oof.fs and string.fs; pforth has neither.
PEER_PROGRAMS = {"methods", "strings"}


def read(folder, bench):
    with open(os.path.join(HERE, folder, bench + ".fs")) as f:
        return f.read()


class System:
    def __init__(self, name, command, ours=False, libraries=False, env=None):
        self.name, self.command, self.ours, self.libraries = name, command, ours, libraries
        # The fast engine unless env chooses another, whatever the caller's environment says.
        self.env = {k: v for k, v in os.environ.items() if k != "FORTH_ENGINE"}
        self.env.update(env or {})

    def source(self, bench):
        if self.ours:
            return read("forth", bench)
        if bench in PEER_PROGRAMS:
            return read("peers", bench) if self.libraries else None
        return PEER_PRELUDE + read("forth", bench)

    def program(self, bench, n):
        text = self.source(bench)
        return None if text is None else text + "\n%d run\n" % n + ("bye\n" if self.ours else "cr bye\n")

    def run(self, program, wrapper=()):
        """Runs a program; returns (first number printed, seconds, stderr)."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "program.fs")
            with open(path, "w") as f:
                f.write(program)
            if self.ours:
                argv, stdin = list(wrapper) + self.command, open(path)
            else:
                argv, stdin = list(wrapper) + self.command + [path], subprocess.DEVNULL
            start = time.perf_counter()
            child = subprocess.Popen(argv, cwd=folder, stdin=stdin, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, env=self.env)
            out, err = child.communicate()
            seconds = time.perf_counter() - start
            if self.ours:
                out = open(os.path.join(folder, "InterpOut.txt"), "rb").read()
        if b"ERROR:>" in out:
            raise RuntimeError("%s reported an error:\n%s" % (self.name, out.decode(errors="replace")[:2000]))
        numbers = re.findall(rb"-?\d+", out)
        return (numbers[0].decode() if numbers else None), seconds, err.decode(errors="replace")


def peak_kib(argv, stdin_path, cwd):
    """Peak resident memory of one run, in KiB, as GNU time measures it (a child forked
    from this Python process would count Python's own pages)."""
    with open(stdin_path) as stdin:
        done = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, cwd=cwd, stdin=stdin,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(done.stderr.strip().splitlines()[-1])


def instructions(system, program):
    """Runs a program under callgrind; returns (instructions, first number printed)."""
    checksum, _, err = system.run(program, ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"])
    match = re.search(r"Collected\s*:\s*(\d+)", err)
    if not match:
        raise RuntimeError("callgrind gave no count for %s:\n%s" % (system.name, err[-2000:]))
    return int(match.group(1)), checksum


# Each construct is measured alone in a counted loop whose passes run on a stack holding one
# cell (0): label, loop body. The first row is the bare loop pass, which the others have subtracted.
CONSTRUCT_WORDS = """: e ;
5 constant k
0 variable v
class: Thing public: m: idle m; class;
Thing obj
"""
CONSTRUCTS = [
    ("empty do loop pass", ""),
    ("1 drop", "1 drop"),
    ("dup +", "dup +"),
    ("1 if then", "1 if then"),
    ("call of an empty word", "e"),
    ("constant, dropped", "k drop"),
    ("variable @, dropped", "v @ drop"),
    ("1 cells drop", "1 cells drop"),
    (">r r>", ">r r>"),
    ("execute of an empty word", "['] e execute"),
    ("call of an empty method", "obj -: idle"),
]
CONSTRUCT_PASSES = 20001


def construct_costs(system):
    """Instructions per construct: (count with n passes - count with 1) / (n - 1), minus the
    empty loop pass for every row after the first."""
    costs = []
    for _, body in CONSTRUCTS:
        word = CONSTRUCT_WORDS + ": t ( n -- ) 0 swap 0 do %s loop . ;\n" % body
        many, checksum = instructions(system, word + "%d t\nbye\n" % CONSTRUCT_PASSES)
        one, _ = instructions(system, word + "1 t\nbye\n")
        if checksum != "0":
            raise RuntimeError("%s: the construct loop over %r left %s" % (system.name, body, checksum))
        costs.append((many - one) / (CONSTRUCT_PASSES - 1))
    return [costs[0]] + [c - costs[0] for c in costs[1:]]


def main():
    forth = os.path.abspath(sys.argv[1])
    systems = [System("ours", [forth], ours=True)]
    for name, command, libraries in (("gforth", ["gforth"], True), ("gforth-fast", ["gforth-fast"], True),
                                     ("pforth", ["pforth", "-q"], False)):
        if shutil.which(command[0]):
            systems.append(System(name, command, libraries=libraries))
    peers = [s for s in systems if not s.ours]

    print("Benchmarks: instructions per unit (callgrind, small size, start-up subtracted) and wall time")
    print("(large size, median of %d runs); ratios are ours/peer from this run.\n" % RUNS)
    header = "%-8s %-10s" % ("bench", "unit") + "".join("%14s" % s.name for s in systems)
    header += "".join("%10s" % ("/" + p.name) for p in peers)
    failures = []
    rows_i, rows_t = [], []
    for bench, small, large, units, unit in BENCHMARKS:
        members = [s for s in systems if s.source(bench) is not None]
        print("  running %s ..." % bench, file=sys.stderr, flush=True)
        # Checksums of the large run must agree between systems.
        sums = {}
        times = {s.name: [] for s in members}
        for _ in range(RUNS):
            for s in members:
                checksum, seconds, _ = s.run(s.program(bench, large))
                sums.setdefault(s.name, checksum)
                times[s.name].append(seconds)
        if len(set(sums.values())) != 1:
            failures.append("%s: checksums differ: %s" % (bench, sums))
        counts = {}
        small_sums, one_sums = {}, {}
        # Start-up and compiling are subtracted with a run of size 1 (size 0 would make
        # `0 0 do` loop all the way round on the peers).
        for s in members:
            base, one_sums[s.name] = instructions(s, s.program(bench, 1))
            count, small_sums[s.name] = instructions(s, s.program(bench, small))
            counts[s.name] = (count - base) / (units(small) - units(1))
        for size, found in ((1, one_sums), (small, small_sums)):
            if len(set(found.values())) != 1:
                failures.append("%s size %d: checksums differ: %s" % (bench, size, found))
        rows_i.append((bench, unit, counts))
        rows_t.append((bench, "s", {k: statistics.median(v) for k, v in times.items()}, sums))

    def table(title, rows, fmt):
        print(title)
        print(header)
        for row in rows:
            bench, unit, values = row[0], row[1], row[2]
            line = "%-8s %-10s" % (bench, unit)
            line += "".join(("%14" + fmt) % values[s.name] if s.name in values else "%14s" % "-" for s in systems)
            for p in peers:
                line += "%10.2f" % (values["ours"] / values[p.name]) if p.name in values else "%10s" % "-"
            print(line)
        print()

    table("Instructions per unit of work", rows_i, ".1f")
    table("Wall time, large size", rows_t, ".3f")
    print("Checksums (large size): " + ", ".join("%s=%s" % (r[0], r[3]["ours"]) for r in rows_t))

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "bye.fs")
        open(path, "w").write("bye\n")
        start_count, _ = instructions(systems[0], "bye\n")
        print("\nStart-up (construct, register every word, bye): %d instructions, %d KiB peak resident"
              % (start_count, peak_kib([forth], path, folder)))
        for bench, small, large, _, _ in BENCHMARKS:
            prog = os.path.join(folder, bench + ".fs")
            open(prog, "w").write(systems[0].program(bench, large))
            print("Peak resident memory, %s large: %d KiB" % (bench, peak_kib([forth], prog, folder)))

    print("  running constructs ...", file=sys.stderr, flush=True)
    engines = [systems[0], System("reference", [forth], ours=True, env={"FORTH_ENGINE": "reference"})]
    columns = [construct_costs(s) for s in engines]
    print("\nInstructions per construct, this system only (callgrind; (count with %d passes - count"
          % CONSTRUCT_PASSES)
    print("with 1) / %d; every row but the first has the empty loop pass subtracted; each pass runs"
          % (CONSTRUCT_PASSES - 1))
    print("on a stack holding one cell; fast is the default engine, reference FORTH_ENGINE=reference):")
    print("%-26s %-16s%12s%12s" % ("construct", "loop body", "fast", "reference"))
    for (label, body), fast, reference in zip(CONSTRUCTS, *columns):
        print("%-26s %-16s%12.1f%12.1f" % (label, body or "(none)", fast, reference))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
