#!/usr/bin/env python3
"""Writes the front-door input scripts, tests/app/input/frontdoor/<mode>.jsonl: a new player's whole way through the
game for each mode, from the splash on an empty data folder. The splash opens the garage with the first day's prize
wheel, which is closed; the garage's Play opens the mode cards; the mode's card (unlocked with gold where it is locked)
starts its level 1, through the level list where the mode has one; the level is played by the open-loop drive of its
own script, read here and shifted to where the level starts; the result panel's Garage button leads back, and the run
quits a few seconds after the garage is in view.

Each mode also gets <mode>_fail.jsonl: the same way in, the level left alone until its clock runs out, the fail
panel's Garage button, then the mode's card again and the level played to its end.

The level scripts are read at generation time, so a drive changed by its own program is picked up by a rerun. What
a drive needs from the menus is that its level starts where its own run starts it, so it is moved by the frames
between "Level start: " on the way through the menus and in a run that starts in the play scene (LOADING and
DIRECT, found by running the game: the numbers of the frames that log the line; they change only when the loading
scene's timing does). Where a drive ends (its result, or the challenge's fail panel) is measured
the same way on every run of this program, by the game itself, so build the worksite program first:
    python3 tools/authoring/make_frontdoor_scripts.py [path to the worksite program]

Pointer positions are in the game's 1280x720 screen with y counted from the bottom, as the input scripts take them.
Rerunning changes nothing.
"""
import os
import sqlite3
import subprocess
import sys
import tempfile

from authoring import ROOT, read_jsonl, write_jsonl

INPUTS = os.path.join(ROOT, "tests", "app", "input")
OUT = os.path.join(INPUTS, "frontdoor")
FPS = 60  # headless frames a second

# The garage's and the menus' controls.
WHEEL_CLOSE = (930, 600)  # the prize wheel's close button
GARAGE_PLAY = (1160, 50)
MODE_PLAY = (640, 110)  # the mode cards' Play (and Unlock while the chosen card is locked)
UNLOCK_GOLD = (640, 300)  # the unlock panel's gold button
LEVEL_ONE = (240, 440)  # the level list's first tile
RESULT_GARAGE = (860, 140)  # the result panel's Garage button
FAIL_GARAGE = (640, 240)  # the fail panel's Garage button

# mode, its card, whether it is locked on the first day, whether it goes through the level list, its level 1's
# drive, how it ends (the challenge by its time-out and the fail panel, the others by a result; the
# frame of that end in the drive's own run is measured, see measure_end), the level's time on the clock (the
# longest the fail run waits; the ring runs set their own, shorter), the seconds a second-chance offer adds, and
# the clicks ("wake": seconds after the level starts, pointer) a level needs before its clock runs (the career's
# shift preview).
MODES = [
    {"mode": "Mode_ForkliftLevel", "card": (90, 400), "locked": False, "levels": True, "drive": "forklift_level1.jsonl",
     "time": 95},
    {"mode": "Mode_StoryLine", "card": (585, 400), "locked": True, "drive": "crane_level1.jsonl",
     "time": 160},
    {"mode": "Mode_ForkliftChallenge", "card": (255, 400), "locked": True, "drive": "forklift_challenge1.jsonl",
     "time": 70, "offer": 6, "end": "timeout"},
    {"mode": "Mode_ForkliftCareer", "card": (420, 400), "locked": True, "drive": "forklift_career1.jsonl",
     "time": 63, "offer": 6,
     "wake": [(1.0, (640, 200))]},
    {"mode": "Mode_SmallCar", "card": (750, 400), "locked": True, "drive": "SmallCarPark.jsonl",
     "time": 180},
    {"mode": "Mode_Truck", "card": (915, 400), "locked": True, "drive": "TruckLevel1.jsonl",
     "time": 180},
    {"mode": "Mode_Plane", "card": (1080, 400), "locked": True, "drive": "PlaneRun.jsonl",
     "time": 180},
]

CLICK = 0.1  # seconds between a press and its release
# Frames from the release that starts a level (the mode's Play, the level list's tile) to its "Level start: ": the
# fade and the loading scene. And the frame of that line when the play scene is the run's first (its scene is built
# before the first frame). A drive moved so that the two meet also meets the physics steps as in its own run (a
# scene's steps count from its load), so a drive that follows a precise line (the plane's circuit) flies it alike.
LOADING = 93
DIRECT = 1


def click(t, pointer):
    return [{"t": round(t, 6), "pointer": list(pointer), "phase": "down"},
            {"t": round(t + CLICK, 6), "pointer": list(pointer), "phase": "up"}]


def into_level(m, at):
    """From the garage (in view at `at`) to the mode's level 1: the clicks and the frame of "Level start: "."""
    events = click(at, GARAGE_PLAY) + click(at + 1, m["card"]) + click(at + 2, MODE_PLAY)
    last = at + 2
    if m["locked"]:
        events += click(at + 3, UNLOCK_GOLD) + click(at + 4, MODE_PLAY)
        last = at + 4
    if m.get("levels"):
        events += click(last + 1.5, LEVEL_ONE)
        last += 1.5
    return events, round((last + CLICK) * FPS) + LOADING


def drive_events(m):
    """The mode's level drive, without its own quit."""
    return [e for e in read_jsonl(os.path.join(INPUTS, m["drive"])) if "quit" not in e]


def drive(m, shift):
    """The mode's level drive moved `shift` seconds later."""
    return [dict(e, t=round(e["t"] + shift, 6)) for e in drive_events(m)]


def front_door(m):
    """The whole way: garage, mode, level 1 won, its result's way back to the garage."""
    events = click(5, WHEEL_CLOSE)
    menu, start = into_level(m, 7)
    events += menu
    shift = (start - DIRECT) / FPS
    events += drive(m, shift)
    events += way_back(m, shift)
    return events


def way_back(m, shift):
    """From the end of a drive moved `shift` seconds: the result's (or the challenge's fail panel's) Garage, the
    wheel closed again, and the quit."""
    back = shift + m["result"] / FPS + 4.5  # the panel counts its figures in before its buttons take clicks
    events = click(back, FAIL_GARAGE if m.get("end") == "timeout" else RESULT_GARAGE)
    # The wheel comes again while its free spin is unused; closed, the garage's top bar and lists are in view.
    events += click(back + 5, WHEEL_CLOSE)
    end = back + 8
    if m.get("levels"):
        # The level list again, where the next level is open now.
        events += click(back + 7, GARAGE_PLAY) + click(back + 8, m["card"]) + click(back + 9, MODE_PLAY)
        end = back + 12
    events.append({"t": round(end, 6), "quit": True})
    return events


def fail_and_again(m):
    """The way in, the level left alone until its clock runs out, the fail panel's Garage, then the mode's card
    again (unlocked now) and the level played to its end."""
    events = click(5, WHEEL_CLOSE)
    menu, start = into_level(m, 7)
    events += menu
    for after, pointer in m.get("wake", []):
        events += click(start / FPS + after, pointer)
    out = start / FPS + m["time"] + m.get("offer", 0) + 6  # "Time Out!", the fail panel, its buttons
    events += click(out, FAIL_GARAGE)
    events += click(out + 5, WHEEL_CLOSE)
    again, start = into_level(dict(m, locked=False), out + 7)
    events += again
    shift = (start - DIRECT) / FPS
    events += drive(m, shift)
    events += way_back(m, shift)
    return events


def logs_within(program, m, drive, frames):
    """Whether the mode's drive, played from the play scene on its own for `frames` frames, logs its end."""
    end = "Fail panel: " if m.get("end") == "timeout" else "Result: "
    with tempfile.TemporaryDirectory() as data:
        # The mode as the menus save it (the preference store's table as the game makes it).
        db = sqlite3.connect(os.path.join(data, "preferences.db"))
        db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                   "WITHOUT ROWID")
        db.execute("INSERT INTO preferences VALUES ('UserData_nowMode', 2, ?)", (m["mode"],))
        db.commit()
        db.close()
        log = os.path.join(data, "log.txt")
        run = subprocess.run([program, "--headless", "--data-dir", data, "--scene", "ingame", "--frames", str(frames),
                              "--input", drive, "--log-file", log], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"make_frontdoor_scripts.py: {m['drive']} did not run: {run.stderr.strip()}")
        with open(log, encoding="utf-8") as f:
            return any(line.split("] ", 1)[-1].startswith(end) for line in f)


def measure_end(program, m):
    """The first frame by which the mode's drive has logged its end, found by running it (without its quit)."""
    with tempfile.TemporaryDirectory() as tmp:
        drive = os.path.join(tmp, m["drive"])
        write_jsonl(drive, drive_events(m))
        last = max((e["t"] for e in drive_events(m)), default=0)
        lo, hi = 1, int((last + 5) * FPS)
        while not logs_within(program, m, drive, hi):
            lo, hi = hi, hi * 2
            if hi > FPS * 600:
                sys.exit(f"make_frontdoor_scripts.py: {m['drive']} reaches no end of its level in 10 minutes")
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if logs_within(program, m, drive, mid):
                hi = mid
            else:
                lo = mid
        return hi


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "app", "worksite")
    if not os.path.exists(program):
        sys.exit(f"make_frontdoor_scripts.py: no worksite program at {program}: build it first")
    for m in MODES:
        m["result"] = measure_end(program, m)
        print(m["mode"], "ends at frame", m["result"], "of", m["drive"], flush=True)
        write_jsonl(os.path.join(OUT, m["mode"] + ".jsonl"), sorted(front_door(m), key=lambda e: e["t"]))
        write_jsonl(os.path.join(OUT, m["mode"] + "_fail.jsonl"), sorted(fail_and_again(m), key=lambda e: e["t"]))


if __name__ == "__main__":
    main()
