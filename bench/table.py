#!/usr/bin/env python3
"""One table of ratios from a Google Benchmark JSON (medians of repetitions) and a hyperfine
JSON of the start-up pair: measure, ours, anchor, ratio (our time / the anchor's), runs, and the
machine's load before and after the run with its number of CPUs; then the lists' curves, rows
against time per row, for adding and for the first opening.

Benchmarks are named <Measure>/<impl>/<case>; `ours` (or `gdi`) is ours, every other impl of
the same measure and case is an anchor. Measures with a `per_row` counter are curves: each
size is set beside the smallest size of the curve (the growth of the time per row)."""
import json
import sys

OURS = ("ours", "gdi")


def fmt_time(ns):
    if ns >= 1e9:
        return f"{ns / 1e9:.3f} s"
    if ns >= 1e6:
        return f"{ns / 1e6:.3f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.3f} us"
    return f"{ns:.1f} ns"


UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def medians(path):
    with open(path) as f:
        data = json.load(f)
    out = {}
    reps = {}
    for b in data["benchmarks"]:
        # Settings the library appends ("iterations:3", "repeats:7") are not part of the name.
        name = "/".join(p for p in b.get("run_name", b["name"]).split("/") if ":" not in p)
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") != "median":
                continue
        elif "repetitions" in b and b.get("repetitions", 1) > 1:
            reps[name] = reps.get(name, 0) + 1
            continue
        ns = b["real_time"] * UNIT[b.get("time_unit", "ns")]
        per_row = b.get("per_row")
        out[name] = {"ns": ns, "per_row_ns": per_row * 1e9 if per_row is not None else None}
    for name in out:
        out[name]["runs"] = reps.get(name, 1)
    return data.get("context", {}), out


def main():
    bench_json, startup_json, memory, load = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
    cpus = sys.argv[5] if len(sys.argv) > 5 else None
    context, results = medians(bench_json)
    rows = []  # (measure, ours, anchor, ratio, runs)
    groups = {}
    curves = {}
    for name, r in results.items():
        parts = name.split("/")
        if len(parts) < 3:
            continue
        measure, impl, case = parts[0], parts[1], "/".join(parts[2:])
        if r["per_row_ns"] is not None and len(parts) == 4:
            curves.setdefault((measure, parts[2]), []).append((int(parts[3]), r))
            continue
        if len(parts) == 4 and parts[3].isdigit() and impl in OURS:
            continue  # a size of a curve: set beside the smallest size below
        groups.setdefault((measure, case), {})[impl] = r
    for (measure, case), impls in groups.items():
        ours = next((impls[i] for i in OURS if i in impls), None)
        anchors = [i for i in impls if i not in OURS]
        if ours is None:
            continue
        if not anchors:
            rows.append((f"{measure} {case}", fmt_time(ours["ns"]), "-", "-", ours["runs"]))
        for a in anchors:
            rows.append((f"{measure} {case} vs {a}", fmt_time(ours["ns"]), fmt_time(impls[a]["ns"]),
                         f"{ours['ns'] / impls[a]['ns']:.3f}", ours["runs"]))
    for (measure, impl), points in sorted(curves.items()):
        points.sort()
        base_n, base = points[0] if len(points) < 3 else points[1]
        for n, r in points:
            rows.append((f"{measure} {impl} {n} rows, per row vs {base_n}", fmt_time(r["per_row_ns"]),
                         fmt_time(base["per_row_ns"]), f"{r['per_row_ns'] / base['per_row_ns']:.3f}",
                         r["runs"]))
    # First opening, re-opening and the like at several sizes: each beside the smallest.
    sized = {}
    for name, r in results.items():
        parts = name.split("/")
        if len(parts) == 4 and parts[1] in OURS and parts[3].isdigit() and r["per_row_ns"] is None:
            sized.setdefault((parts[0], parts[2]), []).append((int(parts[3]), r))
    for (measure, kind), points in sorted(sized.items()):
        points.sort()
        base_n, base = points[0]
        for n, r in points[1:]:
            rows.append((f"{measure} {kind} {n} vs {base_n} rows", fmt_time(r["ns"]), fmt_time(base["ns"]),
                         f"{r['ns'] / base['ns']:.3f}", r["runs"]))
    with open(startup_json) as f:
        startup = {r["command"]: r for r in json.load(f)["results"]}
    mem = dict(line.split() for line in open(memory) if line.strip())
    # The bare floor (SDL2 alone) and the same with one word through fontconfig and FreeType.
    for anchor, label in (("bare", "bare SDL2"), ("fonts", "bare SDL2 + fonts")):
        if "demo" not in startup or anchor not in startup:
            continue
        d, b = startup["demo"], startup[anchor]
        rows.append((f"Start-up to first frame (Xvfb) demo vs {label}", fmt_time(d["median"] * 1e9),
                     fmt_time(b["median"] * 1e9), f"{d['median'] / b['median']:.3f}", len(d["times"])))
        if anchor in mem:
            rows.append((f"Peak memory (max RSS) demo vs {label}", f"{int(mem['demo']) / 1024:.1f} MiB",
                         f"{int(mem[anchor]) / 1024:.1f} MiB", f"{int(mem['demo']) / int(mem[anchor]):.3f}", 5))
    rows.sort(key=lambda r: r[0])
    widths = [max(len(str(r[i])) for r in rows + [("measure", "ours", "anchor", "ratio", "runs")])
              for i in range(5)]
    header = ("measure", "ours", "anchor", "ratio", "runs")
    line = lambda r: "  ".join(str(c).ljust(widths[i]) if i == 0 else str(c).rjust(widths[i])
                               for i, c in enumerate(r))
    print(f"machine load (1/5/15 min averages) before the run / after it: {load}")
    print(f"cpus: {cpus or context.get('num_cpus', '?')}, {context.get('mhz_per_cpu', '?')} MHz; "
          f"Google Benchmark library built as {context.get('library_build_type', '?')} (ours: CMake's build type)")
    print(line(header))
    print(line(tuple("-" * w for w in widths)))
    for r in rows:
        print(line(r))
    print()
    print_curves(curves, sized)


# Curve names for people: the benchmark's measure and kind.
KINDS = {"variable": "owner-drawn variable (COMBOBOX)", "text": "text (COMBOBOX)",
         "TPlushComboBox": "text combo (TPlushComboBox)", "TPlushIComboBox": "picture combo (TPlushIComboBox)"}


def kind_name(kind):
    base, _, suffix = kind.partition("-")
    name = KINDS.get(base, base)
    return f"{name}, caches evicted first" if suffix == "evicted" else name


def print_curves(curves, sized):
    """Rows against time per row: one line per curve, one column per size."""
    lines = []  # (name, {rows: per-row ns}, {rows: whole ns} or None)
    for (measure, kind), points in sorted(curves.items()):
        lines.append((f"adding, {kind_name(kind)}", {n: r["per_row_ns"] for n, r in points}, None))
    for (measure, kind), points in sorted(sized.items()):
        if measure == "ComboFirstOpen":
            lines.append((f"first opening, {kind_name(kind)}", {n: r["ns"] / n for n, r in points},
                          {n: r["ns"] for n, r in points}))
    if not lines:
        return
    sizes = sorted({n for _, per_row, _ in lines for n in per_row})
    print("curves: time per row (adding: filling from empty; first opening: the opening until painted, "
          "divided by the rows, its whole time in brackets)")
    head = ["curve"] + [f"{n} rows" for n in sizes] + ["growth"]
    table = []
    for name, per_row, whole in lines:
        cells = [name]
        for n in sizes:
            if n not in per_row:
                cells.append("-")
            elif whole is None:
                cells.append(fmt_time(per_row[n]))
            else:
                cells.append(f"{fmt_time(per_row[n])} ({fmt_time(whole[n])})")
        # Adding: time per row at the largest size beside 10^4; opening: the whole time beside the smallest.
        if whole is None and len(sizes) > 1:
            base = 10000 if 10000 in per_row and sizes[-1] > 10000 else sizes[0]
            cells.append(f"{per_row[sizes[-1]] / per_row[base]:.3f} ({sizes[-1]} / {base})"
                         if sizes[-1] in per_row else "-")
        elif whole is not None and len(whole) > 1:
            first, last = min(whole), max(whole)
            cells.append(f"{whole[last] / whole[first]:.3f} ({last} / {first})")
        else:
            cells.append("-")
        table.append(cells)
    widths = [max(len(r[i]) for r in table + [head]) for i in range(len(head))]
    for r in [head, ["-" * w for w in widths]] + table:
        print("  ".join(c.ljust(widths[i]) if i == 0 else c.rjust(widths[i]) for i, c in enumerate(r)))

if __name__ == "__main__":
    main()
