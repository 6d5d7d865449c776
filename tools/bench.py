"""Plays the game through its driver and prints what that cost. tools/bench.sh builds the driver and runs this."""
import contextlib
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

DRIVER = sys.argv[1]
CROWD = 16  # one is replaced as soon as he falls, so at least 15 are alive
FIGHT_SECONDS = 30
WALKER_PAGES = (4, 5)  # of 40 and of 60 walkers
ZOMBIE_CROWD_PAGE = 7  # of Gallery Zombie Bodies: forty zombies of every kind


@contextlib.contextmanager
def game(tier=2, drawn=True, first_run=False):
    """A returning player's game. Yields a function that runs commands and returns the last answer.

    On a machine's first run, Mesa has not yet kept any of the shaders that it compiles.
    """
    mesa = {"LIBGL_ALWAYS_SOFTWARE": "1", "MESA_SHADER_CACHE_DISABLE": str(first_run).lower()}
    saved = {"Lunch Game Number": 1, "PlayCount_Fortress": 1, "Graphics": tier, "GraphicManager.FrameRateCheckCompleted": 1}
    with tempfile.TemporaryDirectory() as folder:
        pathlib.Path(folder, "preferences.json").write_text(json.dumps(saved))
        command = [DRIVER, "--data-dir", folder, *([] if drawn else ["--no-render"]), "-"]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True, env={**os.environ, **mesa}) as process:

            def run(*lines):
                for line in lines:
                    print(line, file=process.stdin, flush=True)
                    answer = json.loads(process.stdout.readline())
                    if not answer["ok"]:
                        sys.exit(answer["error"])
                return answer

            yield run


def fight(tier=2, drawn=True, crowd=CROWD):
    """The crowd first has time to spread over the field."""
    with game(tier, drawn) as run:
        run("start Sniper Expert", "tap Continue", "wait 1", f"crowd {crowd}", "wait 12", "stats")
        return run(f"autoplay {FIGHT_SECONDS}", "stats")


def tank_run(tier=2):
    """A busy stretch of road: the bot drives an Expert run, six lanes of it."""
    with game(tier) as run:
        run("start Tank Expert", "tap Continue", "wait 1", "stats")
        return run(f"autoplay {FIGHT_SECONDS}", "stats")


def football_match(tier=2):
    """An Expert match in play: the bot passes and shoots while all 22 footballers move."""
    with game(tier) as run:
        run("start Football Expert", "tap Continue", "wait 1", "stats")
        return run(f"autoplay {FIGHT_SECONDS}", "stats")


def whole_round():
    """From the menu, as a player gets there, so that nothing has been shown that he would not have seen."""
    with game() as run:
        run("load Main Menu", "wait 1", "start Sniper Expert", "wait 1", "stats")
        ended = run("autoplay 600")["ended"]
        if not ended or "barrel_explosion" not in run("played")["sounds"]:
            sys.exit("The round must have an explosion and an end.")
        return run("wait 3", "stats")


def walkers(page, drawn=False):
    """A page of the animation gallery's crowds: each walker animated on a blend of two parameters, skinned, waving on
    an upper layer now and then, and posed by its own IK pass every frame."""
    with game(drawn=drawn) as run:
        run("load Gallery Animation", *["key down Space", "key up Space", "wait 0.1"] * page, "wait 2", "stats")
        return run("wait 10", "stats")


def zombie_crowd(drawn=False):
    """The zombie run's bodies at their busiest: forty zombies of the four kinds, each on its own clip and outfit."""
    with game(drawn=drawn) as run:
        run("load Gallery Zombie Bodies", *["key down Space", "key up Space", "wait 0.1"] * ZOMBIE_CROWD_PAGE, "wait 2",
            "stats")
        return run("wait 10", "stats")


def launch_seconds(first_run=False):
    start = time.perf_counter()
    with game(first_run=first_run) as run:
        run("wait 0")
        return time.perf_counter() - start


def scene_seconds(scene, first_run=False):
    """The frame that builds the scene and first draws it."""
    with game(first_run=first_run) as run:
        return run("stats", f"load {scene}", "stats")["frameMs"]["max"] / 1000


def median_of(count, measure):
    return statistics.median(measure() for _ in range(count))


def row(figure, values, goals, unit="", digits=0, at_least=False):
    met = all(value >= goal if at_least else value <= goal for value, goal in zip(values, goals))
    measured = " / ".join(f"{value:,.{digits}f}" for value in values)
    wanted = " / ".join(f"{goal:,}" for goal in (goals if len(set(goals)) > 1 else goals[:1]))
    print(f"| {figure} | {measured} {unit} | {'at least' if at_least else 'at most'} {wanted} | {'met' if met else '**missed**'} |")


tiers = [fight(tier) for tier in range(3)]
best = tiers[2]
round_stats = whole_round()
small, large = (median_of(3, lambda: fight(drawn=False, crowd=crowd)["simMs"]["mean"]) for crowd in (25, 100))
scenes = [median_of(3, lambda: scene_seconds(scene))
          for scene in ("Main Menu", "Fortress", "Daily Mission", "Tank", "Zombie", "Football")]
tank = tank_run()
football = football_match()
launch = median_of(5, launch_seconds)
first_run = [launch_seconds(first_run=True), scene_seconds("Fortress", first_run=True)]
drawn = [*tiers, round_stats, tank, football]
walking = [median_of(3, lambda: walkers(page)["simMs"]["mean"]) for page in WALKER_PAGES]
zombies = median_of(3, lambda: zombie_crowd()["simMs"]["mean"])

print("| Figure | Measured | Goal | |\n|---|---|---|---|")
row("Frames a second at tier 0 / 1 / 2", [1000 / t["frameMs"]["mean"] for t in tiers], [140, 65, 60], at_least=True)
row("Tank run's frames a second at tier 2, against the fortress's", [1000 / tank["frameMs"]["mean"]],
    [round(1000 / best["frameMs"]["mean"])], at_least=True)
row("Football match's frames a second at tier 2, against the fortress's", [1000 / football["frameMs"]["mean"]],
    [round(1000 / best["frameMs"]["mean"])], at_least=True)
row("Football match's simulation a frame, mean / 99th percentile",
    [football["simMs"]["mean"], football["simMs"]["p99"]], [0.7, 2], "ms", 2)
row("99th percentile frame over the mean, by tier", [t["frameMs"]["p99"] / t["frameMs"]["mean"] for t in tiers], [1.5] * 3, "times", 2)
row("Worst frame of a whole round", [round_stats["frameMs"]["max"]], [50], "ms")
row("Simulation a frame, mean / 99th percentile", [best["simMs"]["mean"], best["simMs"]["p99"]], [0.7, 2], "ms", 2)
row("Simulation with 100 enemies against 25", [large / small], [5], "times", 1)
row("Most draws / triangles in a frame", [max(s[key] for s in drawn) for key in ("draws", "triangles")], [120, 60000])
row("Heap allocations a frame in the simulation", [best["allocationsPerFrame"]], [10], "", 1)
row("Launch to first frame", [launch], [0.5], "s", 2)
row("Building and first drawing the menu / fortress / bottle range / tank road / zombie street / football pitch",
    scenes, [0.3] * 6, "s", 2)
row("Launch / fortress on a machine's first run, with no shader cached", first_run, [0.5, 0.3], "s", 2)
row("Simulation a frame with 40 / 60 animated, skinned walkers and their IK passes", walking, [0.5, 0.75], "ms", 2)
row("Simulation a frame with a street of 40 zombies", [zombies], [0.5], "ms", 2)
row("Peak memory", [max(s["peakRssMiB"] for s in drawn)], [200], "MiB")
