"""The forklift modes' exact replays: the headless input scripts of the first level, the first shift and the
challenge (tests/app/input/forklift_*.jsonl), written by make_forklift_content.py from the same layout tables as the
levels, with the control panel's buttons and the start position it passes in.
"""

import json
import math
import os

from authoring import ROOT

# The exact replays: the first level's and the first shift's runs, and the challenge's, written from the same
# tables, so a change of a table regenerates its run (the test player that watches the level plays the rest). The
# pattern is a player's: drive up to a box and let go of the throttle (taking a box stops the forklift while the box
# settles on the forks), lift it a little, drive on (one aisle aside where its area is), let the slot take it,
# lower the forks and roll on to the next box.

INPUT_DIR = os.path.join(ROOT, "tests", "app", "input")
SCREEN = (1280, 720)  # the headless screen; pointer rows count from the bottom
# Car z at which a box standing ahead enters the fork trigger (measured on the base forklift).
TAKE_REACH = 2.79
# Car z, before an area's centre, at which a carried box enters the area (and its slot takes it).
AREA_REACH = 3.4
# Full speed on a straight, in m/s, from the car's `maxspeed` (measured over the thirty career machines).
SPEED_PER_MAXSPEED, SPEED_OFFSET = 0.194, -0.385
START_LAG = 0.3  # from pressing the throttle at rest to moving at full speed, as a delay in time
ROLL = 0.4  # the forklift rolls the last stretch to a box without throttle
# The step aside, at full speed: full lock one way for `pulse` seconds, straight on for `gap` (long enough for the
# steering to come back to the middle, so the second pulse starts as the first did), full lock the other way for
# `pulse`. It starts on a STEP boundary, so the pulses span the same frames and physics steps and the step ends on
# a line beside the first, heading along it.
# Frames (60 a second) and physics steps (50 a second) start together every tenth of a second.
STEP = 0.1
SETTLE = 1.2  # a taken box moves onto the forks for 1 s
PRESS = 0.4  # a lift press raises the forks about 0.3 m


def lift_button(panel, name):
    for button, _, _, _, (x, y) in panel:
        if button == name:
            return [SCREEN[0] + x, SCREEN[1] // 2 + y]
    raise KeyError(name)


class Script:
    def __init__(self):
        self.events = []

    def key(self, t, key, seconds):
        self.events.append((t, {"key": key, "down": True}))
        self.events.append((t + seconds, {"key": key, "down": False}))

    def press(self, t, pointer, seconds):
        self.events.append((t, {"pointer": pointer, "phase": "down"}))
        self.events.append((t + seconds, {"pointer": pointer, "phase": "up"}))

    def write(self, name, end):
        lines = []
        for t, e in sorted(self.events, key=lambda te: te[0]):
            lines.append(json.dumps({"t": round(t, 2), **e}, separators=(",", ":")))
        lines.append(json.dumps({"t": round(end, 2), "quit": True}, separators=(",", ":")))
        with open(os.path.join(INPUT_DIR, name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def on_step(t):
    return math.ceil(round(t / STEP, 6)) * STEP


def step_aside(script, t, keys, pulse, gap):
    """A step sideways at full lock, `keys[0]` first, starting at the first STEP boundary from `t`."""
    start = on_step(t)
    script.key(start, keys[0], pulse)
    script.key(start + pulse + gap, keys[1], pulse)


def drive_in_line(script, t, deliveries, speed, start_z, panel):
    """From rest at the start, at time `t`: every step of `deliveries` in turn, each box straight ahead and its
    area ahead or one aisle aside. Returns the time its last box is delivered."""
    car = start_z
    done = t
    for k, (_, _, [(box_x, box_z, _)], (area_x, area_z), kind) in enumerate(deliveries, 1):
        take = t + START_LAG + (box_z - TAKE_REACH - car) / speed
        # Off the throttle just before the box: driving on into it while it settles would shove it off the forks.
        script.key(t, "up", take - ROLL - t)
        car = box_z - TAKE_REACH
        script.press(take + SETTLE, lift_button(panel, "LiftUp"), PRESS)
        t = take + SETTLE + PRESS + 0.1
        if area_x != box_x:
            # Into the area's aisle (east is the right hand, facing north) and straight on again.
            step_aside(script, t + 1.0, ("right", "left") if area_x > box_x else ("left", "right"), **LANE_CHANGE)
        done = t + START_LAG + (area_z - AREA_REACH - car) / speed
        script.press(done + 1.1, lift_button(panel, "LiftDown"), PRESS + 0.1)
        assert kind == "slots", "the replayed runs deliver into slots"
    script.key(t, "up", done + 2 - t)
    return done


# One aisle aside at full speed: the step aside's two pulses, timed for the aisles' 3 m.
LANE_CHANGE = {"pulse": 0.6, "gap": 0.6}
# The camera button (top right): twice round to the view down the forks.
CAMERA_BUTTON = [SCREEN[0] - 200, SCREEN[1] - 40]


def drop_script(name):
    """Removes an exact-replay script an earlier run wrote for a level the test player now plays."""
    path = os.path.join(INPUT_DIR, name)
    if os.path.exists(path):
        os.remove(path)


def level_scripts(levels, start_z, panel):
    """The first level's run, the exact replay of the forklift levels (the others are played by the test player
    that watches the level)."""
    for n, deliveries in levels:
        if n != 1:
            drop_script(f"forklift_level{n}.jsonl")
            continue
        script = Script()
        script.press(0.8, CAMERA_BUTTON, 0.05)
        script.press(1.0, CAMERA_BUTTON, 0.05)
        snap = drive_in_line(script, 1.1, deliveries, machine_speed(14 + 1), start_z, panel)
        # The last step completes 1 s after its slot takes the box; the result follows.
        script.write(f"forklift_level{n}.jsonl", snap + 5)


def machine_speed(maxspeed):
    return SPEED_PER_MAXSPEED * maxspeed + SPEED_OFFSET


def career_scripts(shifts, machines, start_z, panel):
    """The first shift's run, the exact replay of the career."""
    speeds = {name: machine_speed(speed) for name, _, _, _, speed in machines}
    for n, waves in shifts:
        if n != 1:
            drop_script(f"forklift_career{n}.jsonl")
            continue
        script = Script()
        # The shift's preview waits for its start button.
        script.press(1.0, [SCREEN[0] // 2, 200], 0.05)
        t = 1.5
        for deliveries in waves:
            snap = drive_in_line(script, t, deliveries, speeds[f"CareerForklift{n}"], start_z, panel)
            # The wave completes 1 s after its last slot and the next one brings the forklift back to the start.
            t = snap + 1.6
        script.write(f"forklift_career{n}.jsonl", snap + 5)


def challenge_scripts(challenges, panel, start_z, box_z, area_z):
    """A box of the middle column delivered into its area and held there on the forks while the areas run down to
    the time-out: the column's first box, straight ahead of the start, backed straight into its area behind."""
    speed = machine_speed(14 + 1)
    for n, per_colour, times in challenges:
        script = Script()
        t0 = 1.1
        take = t0 + START_LAG + (box_z - TAKE_REACH - start_z) / speed
        back = take + SETTLE + PRESS + 0.1
        # The box rides 1.8 m ahead of the forklift: back it to the area's middle, less the roll of a brake.
        stop = back + START_LAG + (box_z - TAKE_REACH - (area_z - 1.8) - 0.4) / speed
        assert stop <= times[2], (n, stop)
        script.key(t0, "up", take - ROLL - t0)
        script.press(take + SETTLE, lift_button(panel, "LiftUp"), PRESS)
        script.key(back, "down", stop - back)
        script.key(stop, "up", 0.3)
        # The delivery added its time to its area's; the challenge ends when the last area runs out.
        script.write(f"forklift_challenge{n}.jsonl", max(times[:2] + [times[2] + 5] + times[3:]) + 4)
