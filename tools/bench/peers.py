"""Two games of Debian's that draw with OpenGL, measured as the game is: in a window of a display of our own, with the
software renderer, every frame counted at its buffer swap by a small library loaded ahead of the program."""
import os
import pathlib
import re
import shutil
import signal
import subprocess
import tempfile
import time

from game import NotReached

HERE = pathlib.Path(__file__).resolve().parent
PACKAGES = ["supertuxkart", "neverball"]
SIZE = (540, 960)


def install():
    """Through apt, as tools/setup.sh installs the game's own packages; only what is missing."""
    missing = [name for name in PACKAGES if subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", name],
                                                           capture_output=True, text=True).stdout != "installed"]
    if not missing:
        return
    elevate = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run([*elevate, "apt-get", "update"], check=True)
    subprocess.run([*elevate, "env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y",
                    "--no-install-recommends", *missing], check=True)


def build_swap_clock(folder):
    library = pathlib.Path(folder, "libswap_clock.so")
    source = HERE / "swap_clock.c"
    if not library.exists() or library.stat().st_mtime < source.stat().st_mtime:
        library.parent.mkdir(parents=True, exist_ok=True)
        compiler = shutil.which("cc") or "clang-19"  # the build's own compiler is always there
        subprocess.run([compiler, "-shared", "-fPIC", "-O2", "-Wall", "-o", library, source, "-ldl"], check=True)
    return library


class Display:
    """An X server of our own, on the first free display, ended by its process id."""

    def __init__(self, swap_clock):
        self.swap_clock = swap_clock
        self.folder = tempfile.TemporaryDirectory()
        self.count = 0
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise NotReached("Xvfb did not start.")
        self.name = f":{number}"

    def close(self):
        self.server.terminate()
        self.server.wait()
        self.folder.cleanup()

    def new_record(self):
        self.count += 1
        self.record = pathlib.Path(self.folder.name, f"swaps-{self.count}")
        return self.record

    def environment(self):
        """For one program: its swaps go to a record of their own."""
        return {"DISPLAY": self.name, "LIBGL_ALWAYS_SOFTWARE": "1", "LD_PRELOAD": str(self.swap_clock),
                "SWAP_CLOCK_FILE": str(self.new_record())}


def read_record(record):
    """The swaps' moments in nanoseconds, and the peak memory in MiB."""
    swaps, peak = [], 0
    for line in pathlib.Path(record).read_text().splitlines():
        kind, value = line.split()
        if kind == "swap":
            swaps.append(int(value))
        else:
            peak = max(peak, int(value) / 1024)
    return swaps, peak


def frame_figures(swaps, start, end):
    """Frames a second, the mean and the 99th percentile frame, of the swaps between two moments."""
    within = [t for t in swaps if start <= t <= end]
    if len(within) < 20:
        raise NotReached(f"Only {len(within)} frames were shown in the measured span.")
    gaps = sorted((b - a) / 1e6 for a, b in zip(within, within[1:]))
    mean = (within[-1] - within[0]) / 1e6 / len(gaps)
    return {"fps": 1000 / mean, "frameMs": mean, "p99Ms": gaps[len(gaps) * 99 // 100]}


def run_peer(display, command, environment, home, seconds=None):
    """Runs a peer to its end, or for so long; answers its record."""
    env = {**os.environ, **display.environment(), **environment, "HOME": str(home),
           "XDG_CONFIG_HOME": str(home / ".config"), "XDG_DATA_HOME": str(home / ".local/share"),
           "XDG_CACHE_HOME": str(home / ".cache")}
    record = display.record
    with subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          start_new_session=True) as process:
        try:
            process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    if not record.exists():
        raise NotReached(f"{command[0]} showed no frame.")
    return record


class SuperTuxKart:
    """At its lowest settings, in a race that its AI karts drive by themselves for a fixed time, the player's kart
    among them."""
    name = "SuperTuxKart"
    race_seconds = 40
    settle_seconds = 3  # after the track has loaded

    def __init__(self, folder):
        self.home = pathlib.Path(folder, "supertuxkart")
        self.home.mkdir(parents=True, exist_ok=True)

    def measure(self, display):
        lowest = ["--disable-dynamic-lights", "--disable-glow", "--disable-bloom", "--disable-light-shaft",
                  "--disable-dof", "--disable-particles", "--disable-animated-characters", "--disable-motion-blur",
                  "--disable-mlaa", "--disable-ssao", "--disable-ibl", "--disable-hd-textures", "--anisotropic=0",
                  "--shadows=0"]
        command = ["/usr/games/supertuxkart", "--no-start-screen", "--track=lighthouse", "--numkarts=8",
                   f"--profile-time={self.race_seconds}", f"--screensize={SIZE[0]}x{SIZE[1]}", "--windowed",
                   "--log=5", *lowest]
        swaps, peak = read_record(run_peer(display, command, {}, self.home, seconds=900))
        # The race begins after the longest pause of all, when the track loads.
        gaps = [b - a for a, b in zip(swaps, swaps[1:])]
        if not gaps:
            raise NotReached("SuperTuxKart showed no race.")
        loaded = swaps[gaps.index(max(gaps)) + 1]
        return {**frame_figures(swaps, loaded + self.settle_seconds * 10**9, swaps[-1]), "peakMiB": peak}


class Neverball:
    """Shadows, reflections and the background off, its title screen playing for a fixed time."""
    name = "Neverball"
    seconds = 40
    settle_seconds = 8

    def __init__(self, folder):
        self.home = pathlib.Path(folder, "neverball")
        (self.home / ".neverball").mkdir(parents=True, exist_ok=True)

    def configure(self):
        settings = {"width": SIZE[0], "height": SIZE[1], "fullscreen": 0, "shadow": 0, "reflection": 0,
                    "background": 0, "vsync": 0, "multisample": 0}
        path = self.home / ".neverball" / "neverballrc"
        text = path.read_text() if path.exists() else ""
        for key, value in settings.items():
            line = f"{key:<26}{value}"
            text, found = re.subn(rf"^{key}\s.*$", line, text, flags=re.M)
            if not found:
                text += line + "\n"
        path.write_text(text)

    def measure(self, display):
        self.configure()
        started = time.monotonic_ns()
        record = run_peer(display, ["/usr/games/neverball"], {}, self.home, seconds=self.seconds)
        swaps, peak = read_record(record)
        return {**frame_figures(swaps, started + self.settle_seconds * 10**9, swaps[-1]), "peakMiB": peak}
