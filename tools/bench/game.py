"""The game as the benchmark plays it: through its driver, with a returning player's save."""
import contextlib
import json
import os
import pathlib
import subprocess
import tempfile
import time


class NotReached(SystemExit):
    """A moment that the benchmark was to measure did not come about."""


@contextlib.contextmanager
def game(driver, tier=2, drawn=True, first_run=False, window=None):
    """Yields a function that runs driver commands and returns the last answer.

    On a machine's first run, Mesa has not yet kept any of the shaders that it compiles. With a window (an X display
    and a swap clock), the game draws into a real window there and every swap is noted.
    """
    environment = {**os.environ, "LIBGL_ALWAYS_SOFTWARE": "1", "MESA_SHADER_CACHE_DISABLE": str(first_run).lower()}
    saved = {"Lunch Game Number": 1, "PlayCount_Fortress": 1, "Graphics": tier,
             "GraphicManager.FrameRateCheckCompleted": 1}
    with tempfile.TemporaryDirectory() as folder:
        pathlib.Path(folder, "preferences.json").write_text(json.dumps(saved))
        options = ["--data-dir", folder, *([] if drawn else ["--no-render"])]
        if window:
            options.append("--window")
            environment.update(window.environment())
        with subprocess.Popen([driver, *options, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, env=environment) as process:

            def run(*lines):
                for line in lines:
                    print(line, file=process.stdin, flush=True)
                    reply = process.stdout.readline()
                    if not reply:
                        raise NotReached(f"The driver stopped at \"{line}\".")
                    answer = json.loads(reply)
                    if not answer["ok"]:
                        raise NotReached(answer["error"])
                return answer

            yield run
            process.stdin.close()


def launch_seconds(driver, first_run=False):
    start = time.perf_counter()
    with game(driver, first_run=first_run) as run:
        run("wait 0")
        return time.perf_counter() - start


def scene_seconds(driver, scene, first_run=False):
    """The frame that builds the scene and first draws it."""
    with game(driver, first_run=first_run) as run:
        return run("stats", f"load {scene}", "stats")["frameMs"]["max"] / 1000


def whole_round(driver):
    """From the menu, as a player gets there, so that nothing has been shown that he would not have seen."""
    with game(driver) as run:
        run("load Main Menu", "wait 1", "start Sniper Expert", "wait 1", "stats")
        ended = run("autoplay 600")["ended"]
        if not ended or "barrel_explosion" not in run("played")["sounds"]:
            raise NotReached("The fortress's round must have an explosion and an end.")
        return run("wait 3", "stats")


def gallery_page(driver, gallery, page):
    """Simulation of a gallery's page, undrawn."""
    with game(driver, drawn=False) as run:
        run(f"load {gallery}", *["key down Space", "key up Space", "wait 0.1"] * page, "wait 2", "stats")
        return run("wait 10", "stats")
