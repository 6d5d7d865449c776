"""Plays every mode's busiest moment through the game's driver and prints what that cost, in tables of figures with
their goals. tools/bench.sh builds the driver and runs this; with --peers it also measures two of Debian's games in
the same run, interleaved with the game, and prints the game's figures as ratios to theirs."""
import argparse
import statistics
import sys
import tempfile
import time

import moments
import peers
import table
from game import NotReached, game, gallery_page, launch_seconds, scene_seconds, whole_round

SECONDS = 20  # of each busy moment that is measured
SCENES = {"fortress": "Fortress", "bottle range": "Daily Mission", "tank": "Tank", "zombie": "Zombie",
          "football": "Football"}
WALKER_PAGES = (4, 5)  # of Gallery Animation: 40 and 60 walkers
ZOMBIE_BODIES_PAGE = 7  # of Gallery Zombie Bodies: forty zombies of every kind
GROWTH = (1, 2, 4)
TANK_HOUR = 3600


def median_of(count, measure):
    return statistics.median(measure() for _ in range(count))


def busy(driver, moment, tier=2, drawn=True):
    with game(driver, tier, drawn) as run:
        moment.reach(run)
        return moment.play(run, SECONDS)


def windowed(driver, display, moment, tier):
    """The busy moment drawn into a real window, its frames counted at the swap like the peers'."""
    with game(driver, tier, window=display) as run:
        moment.reach(run)
        record = display.record
        begin = []
        moment.play(run, SECONDS, between=lambda: begin.append(time.monotonic_ns()))
        spans = (begin[0], time.monotonic_ns())
    swaps, peak = peers.read_record(record)
    return {**peers.frame_figures(swaps, *spans), "peakMiB": peak}


def tank_hour(driver):
    """An hour of road, undrawn, the tank kept whole: its first minute against its last."""
    with game(driver, drawn=False) as run:
        run("start Tank Expert", "tap Continue", "wait 1", "crowd", "stats")
        first = run("autoplay 60", "stats")
        for _ in range(TANK_HOUR // 60 - 2):
            if run("autoplay 60")["ended"]:
                raise NotReached("The tank's hour ended early.")
        run("stats")
        last = run("autoplay 60", "stats")
        if run("state")["ended"]:
            raise NotReached("The tank's hour ended early.")
        return first, last


def measure_modes(driver, figures):
    for tier in range(3):
        for kind in moments.MOMENTS:
            moment = kind()
            figures[(moment.column, tier)] = busy(driver, moment, tier)
            print(f"{moment.column} at tier {tier}: {1000 / figures[(moment.column, tier)]['frameMs']['mean']:.0f} "
                  "frames a second", file=sys.stderr)


def measure_whole_game(driver, figures):
    figures["scenes"] = {column: median_of(3, lambda: scene_seconds(driver, scene)) for column, scene in SCENES.items()}
    figures["menu"] = median_of(3, lambda: scene_seconds(driver, "Main Menu"))
    figures["launch"] = median_of(5, lambda: launch_seconds(driver))
    figures["first run"] = [launch_seconds(driver, first_run=True),
                            scene_seconds(driver, "Fortress", first_run=True)]
    figures["round"] = whole_round(driver)
    figures["walkers"] = [median_of(3, lambda: gallery_page(driver, "Gallery Animation", page)["simMs"]["mean"])
                          for page in WALKER_PAGES]
    figures["zombie bodies"] = median_of(
        3, lambda: gallery_page(driver, "Gallery Zombie Bodies", ZOMBIE_BODIES_PAGE)["simMs"]["mean"])


def measure_growth(driver):
    growth = {"fortress": [], "zombie": []}
    for times in GROWTH:
        fortress = moments.Fortress(moments.FORTRESS_CROWD * times)
        growth["fortress"].append(median_of(3, lambda: busy(driver, fortress, drawn=False)["simMs"]["mean"]))
    largest = largest_zombie_crowd(driver)
    for times in GROWTH:
        zombie = moments.Zombie(largest * times)
        growth["zombie"].append(median_of(3, lambda: busy(driver, zombie, drawn=False)["simMs"]["mean"]))
    growth["zombie crowd"] = largest
    growth["tank"] = tank_hour(driver)
    return growth


def largest_zombie_crowd(driver):
    with game(driver, drawn=False) as run:
        zombie = moments.Zombie()
        zombie.reach(run)
        return zombie.size


def measure_peers(driver, rounds):
    """Game, peer, game, peer: each mode at tier 2 beside SuperTuxKart, and at tier 0 beside Neverball."""
    peers.install()
    with tempfile.TemporaryDirectory() as folder:
        display = peers.Display(peers.build_swap_clock("build/bench"))
        try:
            kart, ball = peers.SuperTuxKart(folder), peers.Neverball(folder)
            results = {"SuperTuxKart": [], "Neverball": [], "tier 2": {}, "tier 0": {}}
            for _ in range(rounds):
                for peer, tier in ((kart, 2), (ball, 0)):
                    results[peer.name].append(peer.measure(display))
                    for kind in moments.MOMENTS:
                        moment = kind()
                        results[f"tier {tier}"].setdefault(moment.column, []).append(
                            windowed(driver, display, moment, tier))
                        print(f"{moment.column} in a window at tier {tier}: "
                              f"{results[f'tier {tier}'][moment.column][-1]['fps']:.0f} frames a second",
                              file=sys.stderr)
                    results[peer.name].append(peer.measure(display))
            return results
        finally:
            display.close()


def main():
    global SECONDS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--peers", action="store_true", help="also measure two of Debian's games beside the game")
    parser.add_argument("--rounds", type=int, default=3, help="of the game and each peer, interleaved")
    parser.add_argument("--seconds", type=int, default=SECONDS, help="of each busy moment, a multiple of 5")
    options = parser.parse_args()
    SECONDS = options.seconds
    # Each table is printed as soon as it is taken, so that a long run that fails late still shows the first.
    try:
        figures = {}
        measure_modes(options.driver, figures)
        measure_whole_game(options.driver, figures)
        table.print_modes(figures)
        table.print_growth(measure_growth(options.driver))
        if options.peers:
            table.print_peers(measure_peers(options.driver, options.rounds))
    except NotReached as fault:
        sys.exit(f"A moment to measure was not reached: {fault}")


if __name__ == "__main__":
    main()
