"""The tables that the benchmark prints, in Markdown, each figure beside its goal."""
import moments

COLUMNS = [kind.column for kind in moments.MOMENTS]


def met(value, goal, at_least):
    return value >= goal if at_least else value <= goal


def cell(values, goals, digits, at_least):
    """Values that miss their goal are bold."""
    shown = [f"{value:,.{digits}f}" for value in values]
    return " / ".join(text if met(value, goal, at_least) else f"**{text}**"
                      for text, value, goal in zip(shown, values, goals))


def goal_text(goals, unit, at_least):
    wanted = " / ".join(f"{goal:,}" for goal in (goals if len(set(goals)) > 1 else goals[:1]))
    return f"{'at least' if at_least else 'at most'} {wanted} {unit}".rstrip()


def mode_row(figure, values_of, goals, unit="", digits=0, at_least=False):
    """`values_of(column)` answers that mode's values, or None where the figure does not apply."""
    cells, all_met = [], True
    for column in COLUMNS:
        values = values_of(column)
        if values is None:
            cells.append("")
            continue
        cells.append(cell(values, goals, digits, at_least))
        all_met = all_met and all(met(v, g, at_least) for v, g in zip(values, goals))
    print(f"| {figure} | {goal_text(goals, unit, at_least)} | {' | '.join(cells)} | "
          f"{'met' if all_met else '**missed**'} |")


def row(figure, values, goals, unit="", digits=0, at_least=False):
    """A figure of the whole game, in the first mode's column."""
    all_met = all(met(v, g, at_least) for v, g in zip(values, goals))
    gaps = " | " * (len(COLUMNS) - 1)
    print(f"| {figure} | {goal_text(goals, unit, at_least)} | {cell(values, goals, digits, at_least)}{gaps}| "
          f"{'met' if all_met else '**missed**'} |")


def print_modes(figures):
    tiers = lambda column: [figures[(column, tier)] for tier in range(3)]
    best = lambda column: figures[(column, 2)]
    print("| Figure | Goal | " + " | ".join(COLUMNS) + " | |")
    print("|---|---|" + "---|" * len(COLUMNS) + "---|")
    mode_row("Frames a second at tier 0 / 1 / 2", lambda c: [1000 / t["frameMs"]["mean"] for t in tiers(c)],
             [140, 65, 60], at_least=True)
    mode_row("99th percentile frame over the mean, at tier 0 / 1 / 2",
             lambda c: [t["frameMs"]["p99"] / t["frameMs"]["mean"] for t in tiers(c)], [1.5] * 3, "times", 2)
    mode_row("Simulation a frame, mean / 99th percentile, at tier 2",
             lambda c: [best(c)["simMs"]["mean"], best(c)["simMs"]["p99"]], [0.7, 2], "ms", 2)
    mode_row("Most draws in a frame", lambda c: [max(t["draws"] for t in tiers(c))], [120])
    mode_row("Most triangles in a frame", lambda c: [max(t["triangles"] for t in tiers(c))], [60000])
    mode_row("Heap allocations a frame in the simulation, at tier 2",
             lambda c: [best(c)["allocationsPerFrame"]], [10], "", 1)
    mode_row("Peak memory", lambda c: [max(t["peakRssMiB"] for t in tiers(c))], [200], "MiB")
    mode_row("Building and first drawing the scene", lambda c: [figures["scenes"][c]], [0.3], "s", 2)
    row("The whole game: launch to first frame", [figures["launch"]], [0.5], "s", 2)
    row("The whole game: building and first drawing the menu", [figures["menu"]], [0.3], "s", 2)
    row("The whole game: launch / fortress on a machine's first run, with no shader cached", figures["first run"],
        [0.5, 0.3], "s", 2)
    row("The whole game: the fortress's worst frame of a whole round", [figures["round"]["frameMs"]["max"]], [50],
        "ms")
    row("Simulation a frame with 40 / 60 animated, skinned walkers and their IK passes", figures["walkers"],
        [0.5, 0.75], "ms", 2)
    row("Simulation a frame with a street of 40 zombies of the gallery", [figures["zombie bodies"]], [0.5], "ms", 2)
    print()


def print_growth(growth):
    print("| Undrawn simulation a frame, mean | 1x | 2x | 4x | 4x over 1x |")
    print("|---|---|---|---|---|")
    for name, label in (("fortress", f"Fortress, {moments.FORTRESS_CROWD} / {2 * moments.FORTRESS_CROWD} / "
                                     f"{4 * moments.FORTRESS_CROWD} enemies"),
                        ("zombie", f"Zombie street, {growth['zombie crowd']} / {2 * growth['zombie crowd']} / "
                                   f"{4 * growth['zombie crowd']} zombies")):
        values = growth[name]
        print(f"| {label} | " + " | ".join(f"{v:.2f} ms" for v in values) + f" | {values[2] / values[0]:.1f} times |")
    first, last = growth["tank"]
    print()
    print("| Tank on Expert, the road at full pressure, undrawn | First minute | Sixtieth minute | Last over first |")
    print("|---|---|---|---|")
    for label, key, unit in (("Simulation a frame, mean", ("simMs", "mean"), "ms"),
                             ("Simulation a frame, 99th percentile", ("simMs", "p99"), "ms")):
        a, b = first[key[0]][key[1]], last[key[0]][key[1]]
        print(f"| {label} | {a:.2f} {unit} | {b:.2f} {unit} | {b / a:.2f} times |")
    print(f"| Nodes | {first['nodes']:,} | {last['nodes']:,} | {last['nodes'] / first['nodes']:.2f} times |")
    print(f"| Memory held | {first['rssMiB']:.0f} MiB | {last['rssMiB']:.0f} MiB | "
          f"{last['rssMiB'] / first['rssMiB']:.2f} times |")
    print()


def median(values):
    values = sorted(values)
    return values[len(values) // 2] if len(values) % 2 else (values[len(values) // 2 - 1] + values[len(values) // 2]) / 2


def print_peers(compared):
    kart = {key: median([r[key] for r in compared["SuperTuxKart"]]) for key in ("fps", "peakMiB")}
    ball = {key: median([r[key] for r in compared["Neverball"]]) for key in ("fps", "peakMiB")}
    print(f"SuperTuxKart: {kart['fps']:.1f} frames a second, {kart['peakMiB']:.0f} MiB at its peak. "
          f"Neverball: {ball['fps']:.1f} frames a second, {ball['peakMiB']:.0f} MiB at its peak.")
    print()
    print("| In a window, counted at the swap | Goal | " + " | ".join(COLUMNS) + " | |")
    print("|---|---|" + "---|" * len(COLUMNS) + "---|")
    fps = lambda tier, c: median([r["fps"] for r in compared[f"tier {tier}"][c]])
    peak = lambda c: max(max(r["peakMiB"] for r in compared[f"tier {tier}"][c]) for tier in (0, 2))
    print("| Frames a second at tier 0 / 2 | | " + " | ".join(f"{fps(0, c):.0f} / {fps(2, c):.0f}" for c in COLUMNS)
          + " | |")
    mode_row("Tier 2 against SuperTuxKart's frames a second", lambda c: [fps(2, c) / kart["fps"]], [1], "times", 2,
             at_least=True)
    mode_row("Tier 0 against Neverball's frames a second", lambda c: [fps(0, c) / ball["fps"]], [1], "times", 2,
             at_least=True)
    mode_row("Peak memory against Neverball's", lambda c: [peak(c) / ball["peakMiB"]], [1.2], "times", 2)
