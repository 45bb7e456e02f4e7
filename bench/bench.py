#!/usr/bin/env python3
"""Runs the benchmark programs on this interpreter and on the peer Forth systems and prints
tables: instructions per unit of work (callgrind, small size, start-up subtracted), wall
time (large size, median of several runs, systems taking turns), and the ratios ours/peer;
then, for the classics and for one program per language construct (constructs/), the
instructions per unit of this system's two engines and of gforth-fast side by side with the
fast engine's hand-overs per unit; last a table of instructions per construct in a bare
counted loop for this system alone. Every run's checksum is checked against the other
systems' at the same size. Usage: bench.py <forth-binary>

The callgrind runs go to a pool of BENCH_JOBS workers (default: the number of processors,
at most 8); the wall-time runs come first and run alone, one at a time."""

import concurrent.futures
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
JOBS = int(os.environ.get("BENCH_JOBS") or min(8, os.cpu_count() or 1))

# name, small size, large size, units of work for a size
BENCHMARKS = [
    ("fib", 20, 34, lambda n: 2 * fib(n) - 1, "call"),
    ("loops", 300, 9000, lambda n: n * n, "pass"),
    ("sieve", 3, 2000, lambda n: n, "sieve"),
    ("bubble", 2, 40, lambda n: n, "sort"),
    ("shuffle", 20000, 30000000, lambda n: n, "iteration"),
    ("methods", 20000, 3000000, lambda n: n, "call"),
    ("strings", 20000, 3000000, lambda n: n, "append"),
]


def fib(n):
    a, b = 1, 1
    for _ in range(n):
        a, b = b, a + b
    return a


def ack_calls(m, n):
    """The calls that the recursive Ackermann function A(m, n) makes, its own included."""
    calls, pending = 0, [m]
    while pending:
        m = pending.pop()
        calls += 1
        if m == 0:
            n += 1
        elif n == 0:
            pending.append(m - 1)
            n = 1
        else:
            pending += [m - 1, m]
            n -= 1
    return calls


# One program per construct, constructs/<name>.fs; gforth-fast runs constructs/gforth/<name>.fs
# where that exists (its own syntax for classes, structures and variables), else the same
# program. Each defines `run ( n -- )`, which prints a checksum. Measured at two sizes:
# (instructions at the large size - at the small size) / (units of the large - of the small).
# name, what it measures, small size, large size, units of work for a size, unit
CONSTRUCT_BENCHMARKS = [
    ("method-own", "method of a class with a base class", 10000, 100000, lambda n: n, "call"),
    ("method-inherited", "inherited method of the base class", 10000, 100000, lambda n: n, "call"),
    ("case", "case with four of clauses", 10000, 100000, lambda n: n, "pass"),
    ("execute", "['] word execute", 10000, 100000, lambda n: n, "pass"),
    ("execute-vec", "vec @ execute", 10000, 100000, lambda n: n, "pass"),
    ("ackermann", "ackermann A(3,4) with exit", 1, 10, lambda n: n * ack_calls(3, 4), "call"),
    ("ackermann-else", "ackermann A(3,4) with else", 1, 10, lambda n: n * ack_calls(3, 4), "call"),
    ("max-abs", "max and abs in a loop", 10000, 100000, lambda n: n, "pass"),
    ("exit-half", "exit in every second call", 10000, 100000, lambda n: n, "call"),
    ("fields", "six structure field uses", 10000, 100000, lambda n: n, "pass"),
    ("2swap-2over", "2swap 2over", 10000, 100000, lambda n: n, "pass"),
    ("leave", "leave from an inner loop", 10000, 100000, lambda n: n, "leave"),
    ("calls", "a tree of named calls", 1000, 10000, lambda n: 31 * n, "call"),
    ("does", "a does> word and +!", 10000, 100000, lambda n: n, "pass"),
    ("constant-variable", "a constant and a variable", 10000, 100000, lambda n: n, "pass"),
    ("recurse", "1000-deep recurse", 10, 100, lambda n: 1001 * n, "level"),
    ("recurse-exit", "1000-deep recurse, exit at the bottom", 10, 100, lambda n: 1001 * n, "level"),
    ("return-stack", ">r r@ r>", 10000, 100000, lambda n: n, "pass"),
    ("qdo-step", "?do with -3 +loop", 1000, 10000, lambda n: 11 * n, "inner pass"),
    ("bubble-exch", "bubble, exchange as its own word", 1, 2, lambda n: n, "sort"),
]
# Only gforth-fast runs the construct programs beside this system.
CONSTRUCT_PEER = "gforth-fast"

# The benchmarks use only words that standard systems share with this one, except
# `;create`, which ends a created word here; for the peers it is defined to do nothing.
PEER_PRELUDE = ": ;create ;\n"
# Benchmarks of this system's objects and strings: the peers run their own programs from
# peers/, which load gforth's bundled mini-oof.fs and string.fs; pforth has neither.
PEER_PROGRAMS = {"methods", "strings"}
CONSTRUCT_NAMES = {c[0] for c in CONSTRUCT_BENCHMARKS}

# Every hand-over from the fast engine to the element loop calls this function once (it is
# never inlined); callgrind counts its calls.
HANDOVER_FUNCTION = "forth::Interpreter::FastRebuild("


def read(folder, bench):
    with open(os.path.join(HERE, folder, bench + ".fs")) as f:
        return f.read()


class System:
    def __init__(self, name, command, ours=False, libraries=False, env=None):
        self.name, self.command, self.ours, self.libraries = name, command, ours, libraries
        # The fast engine unless env chooses another, whatever the caller's environment says.
        self.env = {k: v for k, v in os.environ.items() if k != "FORTH_ENGINE"}
        self.env.update(env or {})
        self.fast = ours and "FORTH_ENGINE" not in self.env

    def source(self, bench):
        if bench in CONSTRUCT_NAMES:
            if self.ours:
                return read("constructs", bench)
            if self.name != CONSTRUCT_PEER:
                return None
            peer = os.path.join(HERE, "constructs", "gforth", bench + ".fs")
            return PEER_PRELUDE + (read("constructs/gforth", bench) if os.path.exists(peer)
                                   else read("constructs", bench))
        if self.ours:
            return read("forth", bench)
        if bench in PEER_PROGRAMS:
            return read("peers", bench) if self.libraries else None
        return PEER_PRELUDE + read("forth", bench)

    def program(self, bench, n):
        text = self.source(bench)
        # `depth .` after the checksum: every program must leave the stack as it found it.
        return None if text is None else text + "\n%d run depth .\n" % n + ("bye\n" if self.ours else "cr bye\n")

    def run(self, program, wrapper=()):
        """Runs a program; returns (first number printed, seconds, stderr). A second number
        printed is the depth the program left: when it is not 0 the checksum says so, and
        cannot agree with a correct run's."""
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
                stdin.close()
                out = open(os.path.join(folder, "InterpOut.txt"), "rb").read()
        if b"ERROR:>" in out:
            raise RuntimeError("%s reported an error:\n%s" % (self.name, out.decode(errors="replace")[:2000]))
        numbers = re.findall(rb"-?\d+", out)
        checksum = numbers[0].decode() if numbers else None
        if len(numbers) > 1 and numbers[1] != b"0":
            checksum += " (depth %s left)" % numbers[1].decode()
        return checksum, seconds, err.decode(errors="replace")


def peak_kib(argv, stdin_path, cwd):
    """Peak resident memory of one run, in KiB, as GNU time measures it (a child forked
    from this Python process would count Python's own pages)."""
    with open(stdin_path) as stdin:
        done = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, cwd=cwd, stdin=stdin,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return int(done.stderr.strip().splitlines()[-1])


def handover_calls(path):
    """The calls of HANDOVER_FUNCTION in a callgrind output file. Callgrind names a function
    in full once, as `fn=(id) name` or `cfn=(id) name`, and as `fn=(id)` or `cfn=(id)` after
    that; each `calls=count ...` line counts the calls of the function its `cfn=` names."""
    names, callee, total = {}, "", 0
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith(("fn=", "cfn=")):
                key, _, rest = line.rstrip("\n").partition("=")
                match = re.match(r"\((\d+)\)(?: (.*))?$", rest)
                if match:
                    if match.group(2) is not None:
                        names[match.group(1)] = match.group(2)
                    name = names.get(match.group(1), "")
                else:
                    name = rest
                if key == "cfn":
                    callee = name
            elif line.startswith("calls=") and callee.startswith(HANDOVER_FUNCTION) and "[clone" not in callee:
                total += int(line[len("calls="):].split()[0])
    return total


def has_handover_function(forth):
    """Whether the binary defines HANDOVER_FUNCTION (None when nm is missing): without it
    every hand-over count would read 0."""
    try:
        symbols = subprocess.run(["nm", "-C", forth], capture_output=True, text=True).stdout
    except OSError:
        return None
    return any(HANDOVER_FUNCTION in line for line in symbols.splitlines())


def callgrind(system, program):
    """Runs a program under callgrind; returns (instructions, first number printed, calls of
    the hand-over function, or None for a system other than the fast engine)."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out") if system.fast else "/dev/null"
        checksum, _, err = system.run(program, ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out])
        match = re.search(r"Collected\s*:\s*(\d+)", err)
        if not match:
            raise RuntimeError("callgrind gave no count for %s:\n%s" % (system.name, err[-2000:]))
        return int(match.group(1)), checksum, (handover_calls(out) if system.fast else None)


class Pool:
    """Callgrind runs in parallel, each (system, program) run once however often it is asked for."""

    def __init__(self, jobs):
        self.executor = concurrent.futures.ThreadPoolExecutor(jobs)
        self.futures = {}

    def submit(self, system, program):
        key = (system.name, program)
        if key not in self.futures:
            self.futures[key] = self.executor.submit(callgrind, system, program)
        return self.futures[key]

    def wait(self):
        count = len(self.futures)
        print("  %d callgrind runs on %d workers ..." % (count, JOBS), file=sys.stderr, flush=True)
        for done, _ in enumerate(concurrent.futures.as_completed(self.futures.values()), 1):
            if done % 25 == 0 or done == count:
                print("  %d of %d callgrind runs done" % (done, count), file=sys.stderr, flush=True)


class Measure:
    """The callgrind difference of one benchmark on one system: (count at size b - count at
    size a) / (units(b) - units(a)), with the hand-overs per unit and the two checksums."""

    def __init__(self, pool, system, bench, a, b, units):
        self.system, self.sizes, self.units = system, (a, b), units(b) - units(a)
        self.futures = [pool.submit(system, system.program(bench, n)) for n in (a, b)]

    def results(self):
        return [f.result() for f in self.futures]

    def per_unit(self):
        (low, _, _), (high, _, _) = self.results()
        return (high - low) / self.units

    def handovers(self):
        (_, _, low), (_, _, high) = self.results()
        return None if low is None else (high - low) / self.units

    def checksums(self):
        return [r[1] for r in self.results()]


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


def submit_construct_costs(pool, system):
    """The callgrind runs of the construct loops: with CONSTRUCT_PASSES passes and with 1."""
    runs = []
    for _, body in CONSTRUCTS:
        word = CONSTRUCT_WORDS + ": t ( n -- ) 0 swap 0 do %s loop . ;\n" % body
        runs.append([pool.submit(system, word + "%d t\nbye\n" % n) for n in (CONSTRUCT_PASSES, 1)])
    return runs


def construct_costs(system, runs):
    """Instructions per construct: (count with n passes - count with 1) / (n - 1), minus the
    empty loop pass for every row after the first."""
    costs = []
    for (_, body), (many, one) in zip(CONSTRUCTS, runs):
        (count_many, checksum, _), (count_one, _, _) = many.result(), one.result()
        if checksum != "0":
            raise RuntimeError("%s: the construct loop over %r left %s" % (system.name, body, checksum))
        costs.append((count_many - count_one) / (CONSTRUCT_PASSES - 1))
    return [costs[0]] + [c - costs[0] for c in costs[1:]]


def provenance(forth):
    """The line that says what made the tables: the command, the commit, the date, the machine."""
    command = os.environ.get("BENCH_COMMAND") or "python3 bench/bench.py " + " ".join(sys.argv[1:])
    root = os.path.dirname(HERE)
    try:
        commit = subprocess.run(["git", "-C", root, "rev-parse", "--short", "HEAD"], capture_output=True,
                                text=True).stdout.strip()
        dirty = subprocess.run(["git", "-C", root, "status", "--porcelain", "--untracked-files=no"],
                               capture_output=True, text=True).stdout.strip()
        commit = (commit or "unknown") + (" with uncommitted changes" if dirty else "")
    except OSError:
        commit = "unknown"
    return "Made by: %s (binary %s; commit %s; %s; %s, %d processors)" % (
        command, os.path.relpath(forth, root), commit, time.strftime("%Y-%m-%d %H:%M"),
        os.uname().machine, os.cpu_count() or 0)


def main():
    began = time.perf_counter()
    forth = os.path.abspath(sys.argv[1])
    systems = [System("ours", [forth], ours=True)]
    for name, command, libraries in (("gforth", ["gforth"], True), ("gforth-fast", ["gforth-fast"], True),
                                     ("pforth", ["pforth", "-q"], False)):
        if shutil.which(command[0]):
            systems.append(System(name, command, libraries=libraries))
    peers = [s for s in systems if not s.ours]
    reference = System("reference", [forth], ours=True, env={"FORTH_ENGINE": "reference"})
    by_name = {s.name: s for s in systems + [reference]}
    failures = []
    symbol = has_handover_function(forth)
    if symbol is False:
        failures.append("%s defines no %s...): the hand-over counts are not measured" % (forth, HANDOVER_FUNCTION))

    def agree(what, sums):
        if len(set(sums.values())) != 1:
            failures.append("%s: checksums differ: %s" % (what, sums))

    # Wall time first, with nothing else running: the systems take turns, RUNS rounds.
    wall = []
    for bench, small, large, units, unit in BENCHMARKS:
        members = [s for s in systems if s.source(bench) is not None]
        print("  timing %s ..." % bench, file=sys.stderr, flush=True)
        sums = {}
        times = {s.name: [] for s in members}
        for _ in range(RUNS):
            for s in members:
                checksum, seconds, _ = s.run(s.program(bench, large))
                sums.setdefault(s.name, checksum)
                times[s.name].append(seconds)
        agree("%s size %d" % (bench, large), sums)
        wall.append((bench, "s", {k: statistics.median(v) for k, v in times.items()}, sums))

    # Then every callgrind run, in parallel.
    pool = Pool(JOBS)
    classic = {}
    for bench, small, large, units, unit in BENCHMARKS:
        # Start-up and compiling are subtracted with a run of size 1 (size 0 would make
        # `0 0 do` loop all the way round on the peers).
        members = [s for s in systems + [reference] if s.source(bench) is not None]
        classic[bench] = {s.name: Measure(pool, s, bench, 1, small, units) for s in members}
    construct = {}
    for bench, _, small, large, units, _ in CONSTRUCT_BENCHMARKS:
        members = [s for s in (systems[0], reference, by_name.get(CONSTRUCT_PEER)) if s and s.source(bench)]
        construct[bench] = {s.name: Measure(pool, s, bench, small, large, units) for s in members}
    engines = [systems[0], reference]
    cost_runs = [submit_construct_costs(pool, s) for s in engines]
    startup = pool.submit(systems[0], "bye\n")
    pool.wait()

    for bench, measures in list(classic.items()) + list(construct.items()):
        for index in (0, 1):
            sums = {name: m.checksums()[index] for name, m in measures.items()}
            agree("%s size %d" % (bench, next(iter(measures.values())).sizes[index]), sums)

    print(provenance(forth))
    print()
    print("Benchmarks: instructions per unit (callgrind, small size, start-up subtracted) and wall time")
    print("(large size, median of %d runs, the systems taking turns); ratios are ours/peer from this run." % RUNS)
    print("ours is the fast engine, the default.\n")
    header = "%-8s %-10s" % ("bench", "unit") + "".join("%14s" % s.name for s in systems)
    header += "".join("%13s" % ("/" + p.name) for p in peers)

    def table(title, rows, fmt):
        print(title)
        print(header)
        for row in rows:
            bench, unit, values = row[0], row[1], row[2]
            line = "%-8s %-10s" % (bench, unit)
            line += "".join("%14s" % fmt(values[s.name]) if s.name in values else "%14s" % "-" for s in systems)
            for p in peers:
                line += "%13.2f" % (values["ours"] / values[p.name]) if p.name in values else "%13s" % "-"
            print(line)
        print()

    rows_i = [(bench, unit, {s.name: classic[bench][s.name].per_unit() for s in systems if s.name in classic[bench]})
              for bench, _, _, _, unit in BENCHMARKS]
    table("Instructions per unit of work", rows_i, format_count)
    table("Wall time, large size", wall, lambda seconds: "%.3f" % seconds)
    print("Checksums (large size): " + ", ".join("%s=%s" % (r[0], r[3]["ours"]) for r in wall))

    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "bye.fs")
        open(path, "w").write("bye\n")
        print("\nStart-up (construct, register every word, bye): %d instructions, %d KiB peak resident"
              % (startup.result()[0], peak_kib([forth], path, folder)))
        for bench, small, large, _, _ in BENCHMARKS:
            prog = os.path.join(folder, bench + ".fs")
            open(prog, "w").write(systems[0].program(bench, large))
            print("Peak resident memory, %s large: %d KiB" % (bench, peak_kib([forth], prog, folder)))
        peaks = []
        for bench, _, _, large, _, _ in CONSTRUCT_BENCHMARKS:
            prog = os.path.join(folder, bench + ".fs")
            open(prog, "w").write(systems[0].program(bench, large))
            peaks.append((peak_kib([forth], prog, folder), bench))
        print("Peak resident memory, construct programs at their large size: at most %d KiB (%s)" % max(peaks))

    peer = by_name.get(CONSTRUCT_PEER)
    print("\nInstructions per unit of work by construct (callgrind; (count at the large size - count at the")
    print("small size) / the units between them). Programs: the classics as above; the constructs")
    print("bench/constructs/<name>.fs, on gforth-fast bench/constructs/gforth/<name>.fs where that exists.")
    print("fast is this system's default engine, reference FORTH_ENGINE=reference; hand-overs are the fast")
    print("engine's returns of work to the element loop (calls of forth::Interpreter::FastRebuild) per unit;")
    print("ratio is fast/%s; small and large are the two sizes given to `run`." % CONSTRUCT_PEER)
    print("%-17s %-37s %-10s%11s%11s%13s%9s%11s%8s%8s" % ("name", "construct", "unit", "fast", "reference",
                                                        CONSTRUCT_PEER, "ratio", "hand-overs", "small",
                                                        "large"))
    rows = [(bench, bench, unit, classic[bench]) for bench, _, _, _, unit in BENCHMARKS]
    rows += [(bench, label, unit, construct[bench]) for bench, label, _, _, _, unit in CONSTRUCT_BENCHMARKS]
    for bench, label, unit, found in rows:
        fast, ref, gf = (found.get(name) for name in ("ours", "reference", CONSTRUCT_PEER))
        cells = ["%11s" % format_count(m.per_unit()) if m else "%11s" % "-" for m in (fast, ref)]
        cells.append("%13s" % (format_count(gf.per_unit()) if gf else "-"))
        cells.append("%9.2f" % (fast.per_unit() / gf.per_unit()) if gf else "%9s" % "-")
        cells.append("%11.2f" % fast.handovers())
        print("%-17s %-37s %-10s%s%8d%8d" % (bench, label, unit, "".join(cells), *fast.sizes))
    if peer is None:
        print("(%s is not installed: its column is empty)" % CONSTRUCT_PEER)
    if symbol is None:
        print("(nm is missing: whether the binary has the hand-over function was not checked)")

    columns = [construct_costs(s, runs) for s, runs in zip(engines, cost_runs)]
    print("\nInstructions per construct, this system only (callgrind; (count with %d passes - count"
          % CONSTRUCT_PASSES)
    print("with 1) / %d; every row but the first has the empty loop pass subtracted; each pass runs"
          % (CONSTRUCT_PASSES - 1))
    print("on a stack holding one cell; fast is the default engine, reference FORTH_ENGINE=reference):")
    print("%-26s %-16s%12s%12s" % ("construct", "loop body", "fast", "reference"))
    for (label, body), fast, ref in zip(CONSTRUCTS, *columns):
        print("%-26s %-16s%12.1f%12.1f" % (label, body or "(none)", fast, ref))
    print("\nThe run took %.0f s." % (time.perf_counter() - began))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def format_count(value):
    """A count per unit: one decimal below 10,000, then in K or M."""
    if value >= 1e6:
        return "%.2f M" % (value / 1e6)
    if value >= 1e4:
        return "%.1f K" % (value / 1e3)
    return "%.1f" % value


if __name__ == "__main__":
    sys.exit(main())
