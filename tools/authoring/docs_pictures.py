#!/usr/bin/env python3
"""Takes the README's two pictures with headless runs of the game: docs/garage.png (a first start from the splash,
the first day's prize wheel closed, the garage) and docs/level.png (the first truck level a few seconds into its
drive, with the driving buttons). Run after building, and again when the garage or the HUD changes:
    python3 tools/authoring/docs_pictures.py [path to the worksite program]
Headless runs repeat exactly, so a rerun on unchanged content writes the same files. It is not one of
make_all.py's content programs: the pictures are documentation, not game content.
"""

import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

from authoring import ROOT

DOCS = os.path.join(ROOT, "docs")
INPUT = os.path.join(ROOT, "tests", "app", "input")
# The prize wheel a first day opens in the garage: its close button, clicked after the splash.
CLOSE_WHEEL = ('{"t":6,"pointer":[930,600],"phase":"down"}\n'
               '{"t":6.1,"pointer":[930,600],"phase":"up"}\n')


def seed_mode(data, mode):
    """A data folder whose player chose `mode` in the menus (the play scene then starts its first level)."""
    db = sqlite3.connect(os.path.join(data, "preferences.db"))
    db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
    db.execute("INSERT INTO preferences VALUES ('UserData_nowMode', 2, ?)", (mode,))
    db.commit()
    db.close()


def shoot(program, name, frame, args, mode=None, script=None):
    with tempfile.TemporaryDirectory(prefix="worksite-docs-") as tmp:
        data = os.path.join(tmp, "data")
        os.makedirs(data)
        if mode:
            seed_mode(data, mode)
        if script is None:
            script = os.path.join(tmp, "input.jsonl")
            with open(script, "w") as f:
                f.write(CLOSE_WHEEL)
        shot = os.path.join(tmp, name)
        result = subprocess.run([program, "--headless", "--data-dir", data, "--frames", str(frame + 1),
                                 "--clock", "2025-03-10T12:00:00Z", "--input", script,
                                 "--screenshot", f"{frame}:{shot}", "--log-level", "error"] + args,
                                capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(shot):
            raise SystemExit(f"the picture {name} failed:\n{result.stdout}{result.stderr}")
        os.makedirs(DOCS, exist_ok=True)
        shutil.copyfile(shot, os.path.join(DOCS, name))


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "app", "worksite")
    if not os.access(program, os.X_OK):
        raise SystemExit(f"{program}: build the worksite program first")
    shoot(program, "garage.png", 690, [])
    shoot(program, "level.png", 1200, ["--scene", "ingame"], mode="Mode_Truck",
          script=os.path.join(INPUT, "TruckLevel1.jsonl"))


if __name__ == "__main__":
    main()
