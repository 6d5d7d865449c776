"""Each mode's busiest moment, reached through the driver and checked, so that a figure is never taken of a quieter
one."""
from game import NotReached

FORTRESS_CROWD = 16  # one is replaced as soon as he falls, so at least 15 are alive
STRETCH = 5  # seconds of play between two looks at the round


class Moment:
    """How to reach a mode's busiest moment, and what must hold all through it."""
    column = ""
    difficulty = "Expert"

    def __init__(self, crowd=None):
        self.crowd = crowd

    def reach(self, run):
        """From launch to the start of the busy moment; its stats are dropped."""
        raise NotImplementedError

    def check(self, state):
        """Raises if the state is not of the busy moment."""

    def play(self, run, seconds, between=None):
        """Lets the bot play it for so long, looking at the round between stretches. `between` runs in each pause,
        outside what is measured. Answers the stats of the whole."""
        self.check(run("state"))
        run("stats")
        frames = None
        for _ in range(round(seconds / STRETCH)):
            if between:
                between()
            answer = run(f"autoplay {STRETCH}")
            if answer["ended"]:
                raise NotReached(f"The {self.column} ended within its busy moment.")
            stats = run("stats")
            frames = stats if frames is None else merge(frames, stats)
            self.check(run("state"))
        return frames


def merge(a, b):
    """Two stretches' stats as one: means weighted by frames, the 99th percentile and peaks as the larger."""
    total = a["frames"] + b["frames"]
    merged = dict(b)
    merged["frames"] = total
    for key in ("simMs", "frameMs"):
        merged[key] = {"mean": (a[key]["mean"] * a["frames"] + b[key]["mean"] * b["frames"]) / total,
                       "p99": max(a[key]["p99"], b[key]["p99"]), "max": max(a[key]["max"], b[key]["max"])}
    for key in ("draws", "triangles", "peakRssMiB"):
        merged[key] = max(a[key], b[key])
    merged["allocationsPerFrame"] = (a["allocationsPerFrame"] * a["frames"] +
                                     b["allocationsPerFrame"] * b["frames"]) / total
    return merged


class Fortress(Moment):
    """The crowd first has time to spread over the field."""
    column = "fortress"

    def reach(self, run):
        run("start Sniper Expert", "tap Continue", "wait 1", f"crowd {self.crowd or FORTRESS_CROWD}", "wait 12")

    def check(self, state):
        if state["enemies"] < (self.crowd or FORTRESS_CROWD) - 1:
            raise NotReached(f"The fortress has {state['enemies']} enemies alive.")


class Bottles(Moment):
    """The bottle range, its targets flying."""
    column = "bottle range"

    def reach(self, run):
        run("start DailyMission Expert", "tap Continue", "wait 1")


class Tank(Moment):
    """A tank run on Expert, six lanes of road at its full pressure, the tank kept whole and loaded."""
    column = "tank"

    def reach(self, run):
        run("start Tank Expert", "tap Continue", "wait 1", "crowd", "autoplay 15")

    def check(self, state):
        if state["enemies"] < 3:
            raise NotReached(f"The tank's road holds {state['enemies']} enemies.")


class Zombie(Moment):
    """A zombie street on Expert with its largest crowd, which does the survivor no harm."""
    column = "zombie"

    def reach(self, run):
        crowd = f"crowd {self.crowd}" if self.crowd else "crowd"
        run("start Zombie Expert", crowd, "tap Continue", "wait 1")
        self.size = run("state")["zombies"]
        if self.crowd and self.size < self.crowd:
            raise NotReached(f"The zombie street holds {self.size} zombies of {self.crowd}.")
        run("wait 4")

    def check(self, state):
        if state["zombies"] < 8:
            raise NotReached(f"The zombie street holds {state['zombies']} zombies.")


class Football(Moment):
    """An Expert attack in play, all 22 footballers on the pitch. At any one moment 12 to 14 of them run; the keepers
    and those who hold their place stand."""
    column = "football"
    least_running = 10

    def reach(self, run):
        run("start Football Expert", "tap Continue", "wait 1", "autoplay 2")

    def check(self, state):
        if state["players"] != 22 or state["moving"] < self.least_running:
            raise NotReached(f"The football match has {state['players']} players, {state['moving']} of them moving.")


MOMENTS = [Fortress, Bottles, Tank, Zombie, Football]
