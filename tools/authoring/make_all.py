#!/usr/bin/env python3
"""Runs every content program in the order their outputs depend on, so one command rebuilds all authored content.

Order matters where programs share files: the vehicles before the levels and the play scene that instance them,
the panels before the rewards (the daily panel instances the rewards' row), the shell before the promotion content
(the shell writes the SDK test scene whole, promotion adds its panel to it). The spline content runs
worksite-tools and the icons the game itself, so build both first (`cmake --build build/release --target worksite
worksite-tools`). Rerunning changes nothing.
"""
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

ORDER = [
    "make_gde_data.py",
    "make_vehicle_content.py",
    "make_forklift_content.py",
    "make_parking_content.py",
    "make_road_content.py",
    "make_air_content.py",
    "make_crane_content.py",
    "make_ingame.py",
    "make_panels.py",
    "make_rewards_content.py",
    "make_garage_content.py",
    "make_selection_content.py",
    "make_shell_content.py",
    "make_promotion_content.py",
    "make_screenshot_content.py",
    "make_frontdoor_scripts.py",  # reads the level scripts the programs above write; plays them: build worksite first
    "make_spline_content.py",  # runs worksite-tools: build it first
    "make_icons.py",  # renders through the worksite program: build it first
]


def main():
    present = [name for name in ORDER if (HERE / name).exists()]
    unknown = sorted(p.name for p in HERE.glob("make_*.py") if p.name not in ORDER and p.name != "make_all.py")
    if unknown:
        sys.exit("make_all.py: add these programs to ORDER: " + ", ".join(unknown))
    for name in present:
        print("==", name, flush=True)
        subprocess.run([sys.executable, str(HERE / name)], check=True)


if __name__ == "__main__":
    main()
