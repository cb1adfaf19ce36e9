#!/usr/bin/env python3
"""Writes assets/gde_data.json, the game data: modes, levels, vehicles, garage items, prices, rewards and texts.

The game reads only the JSON; this program is how the repetitive parts of it are authored. Run it from anywhere:
    python3 tools/authoring/make_gde_data.py [output path]
The format is described at the top of engine/gamedata/GameDataLoader.h.
"""

import json
import os
import sys

from authoring import ROOT, ref
from make_forklift_content import BODY_COLOURS as FORKLIFT_BODY_COLOURS

items = []


def add(key, schema, **fields):
    items.append({"key": key, "schema": schema, "fields": fields})


def refs(keys):
    return {"refs": list(keys)}


def color(hex_rgba):
    return {"color": hex_rgba}


def coins(n):
    return f"{n:,}"


# ---------------------------------------------------------------------------------------------------------------
# Item types and unlock routes: only their keys matter. Item keys are unique across the game data, so neither enum's
# "None" is an item: an unlock item without a type or route simply has no reference there.

ITEM_TYPES = ["Vehicle", "Wheel", "Board", "Paint", "Scene", "CashPack", "GameMode", "LotteryChance",
              "RemoveAd", "LotteryEmpty", "GoldPack", "TokenKeyPack"]
UNLOCK_TYPES = ["Coin", "WatchAd", "CoinAndWatchAd", "Gift", "Tip", "Lottery", "Gold", "GoldAndCoin",
                "GoldAndWatchAd", "TokenKey"]
for name in ITEM_TYPES:
    add(name, "ItemType")
for name in UNLOCK_TYPES:
    add(name, "UnlockType")

# ---------------------------------------------------------------------------------------------------------------
# Unlock items. Their order is the order of UnLockItemDataKeys in core/DataKeys.h (a test keeps the two in step).


def unlock(key, item_type, route, info, icon, good_count=-1, coin=0, gold=0, token_key=0, linked=""):
    fields = dict(goodCount=good_count, coin=coin, gold=gold, tokenKey=token_key, firstPurchaseUnlock=linked,
                  firstPurchaseIcon=icon, info=info)
    if route:
        fields["unlockType"] = ref(route)
    if item_type:
        fields["itemType"] = ref(item_type)
    add(key, "UnLockItem", **fields)


CASH_PACKS = [(1000, 10), (3000, 25), (6000, 45), (12000, 80), (30000, 180), (60000, 320)]  # coins for gold
GOLD_PACKS = [(10, 1), (30, 3), (60, 5), (120, 9), (300, 20), (600, 36)]  # gold for token keys
KEY_PACKS = [(1, 2500), (3, 7000), (5, 12000), (10, 22000), (25, 50000), (50, 95000)]  # token keys for coins

for i, (amount, price) in enumerate(CASH_PACKS, 1):
    unlock(f"cashPackUnlock{i}", "CashPack", "Gold", f"{coins(amount)} coins", f"CashPack{i}", coin=amount, gold=price)
for i, (amount, price) in enumerate(GOLD_PACKS, 1):
    unlock(f"goldPackUnlock{i}", "GoldPack", "TokenKey", f"{amount} diamonds", f"GoldPack{i}", gold=amount,
           token_key=price)
for i, (amount, price) in enumerate(KEY_PACKS, 1):
    unlock(f"tokenKeyPackUnlock{i}", "TokenKeyPack", "Coin", f"{amount} keys", f"Icon/Symbol/KeyPack{i}", coin=price,
           token_key=amount)

# Vehicle price tiers: the first vehicle of every kind is free, the seventh tier is the premium one.
VEHICLE_TIERS = [("Coin", 0, 0), ("CoinAndWatchAd", 5000, 0), ("Coin", 12000, 0), ("Coin", 25000, 0),
                 ("GoldAndCoin", 45000, 60), ("GoldAndCoin", 80000, 120), ("Gold", 0, 300)]
for i, (route, coin, gold) in enumerate(VEHICLE_TIERS, 1):
    unlock(f"carUnlock{i}", "Vehicle", route, "Unlock this vehicle", f"VehicleTier{i}", coin=coin, gold=gold)

# The wheel's prize pictures live under Icon/Lottery/ (tools/authoring/make_rewards_content.py draws them).
LOTTERY_ICONS = "Icon/Lottery/"
unlock("LotteryChanceUnlock", "LotteryChance", "CoinAndWatchAd", "One more spin", LOTTERY_ICONS + "LotterySpin",
       coin=300)

LOTTERY_COINS = [100, 150, 200, 300, 400, 500, 800, 1000, 1500, 2000, 3000, 5000]
for i, amount in enumerate(LOTTERY_COINS, 1):
    unlock(f"LotteryRewardCoin{i}", "CashPack", "Lottery", f"{coins(amount)} coins",
           f"{LOTTERY_ICONS}LotteryCoin{min(i, 6)}", coin=amount)

unlock("carUnlock_gift", "Vehicle", "Gift", "A free vehicle!", LOTTERY_ICONS + "GiftVehicle", good_count=1)
unlock("removead", "RemoveAd", "Gold", "No more adverts", "RemoveAd", good_count=1, gold=500)
unlock("IgnoreNullUnlockItem", "LotteryEmpty", None, "Better luck next time", LOTTERY_ICONS + "LotteryEmpty")

# Level rewards come from a limited stock; the last one never runs out and stands in for the others.
LEVEL_REWARDS = [200, 300, 400, 600, 800, 1000, 250]
for i, amount in enumerate(LEVEL_REWARDS, 1):
    unlock(f"LevelRewardCoin{i}", "CashPack", "Gift", f"{coins(amount)} coins", f"Icon/Symbol/CoinPack{min(i, 4)}",
           good_count=-1 if i == len(LEVEL_REWARDS) else 5, coin=amount)
BACKUP_LEVEL_REWARD = f"LevelRewardCoin{len(LEVEL_REWARDS)}"

unlock("carUpgrade", "Vehicle", "Coin", "Upgrade speed and handling", "Upgrade", coin=1500)
unlock("carPaintUnlock", "Paint", "CoinAndWatchAd", "Unlock this paint", "Paint", coin=800)
unlock("carWheelUnlock", "Wheel", "CoinAndWatchAd", "Unlock these wheels", "Wheel", coin=1200)
unlock("carBoardUnlock", "Board", "CoinAndWatchAd", "Unlock this board", "Board", coin=1000)

SCENES = [("Harbour", 0), ("Downtown", 8000), ("Industrial Park", 15000), ("Airport", 25000), ("Quarry", 40000),
          ("Night City", 60000)]
for i, (name, price) in enumerate(SCENES, 1):
    unlock(f"sceneUnlock{i}", "Scene", "Coin", f"Unlock {name}", f"Scene{i}", coin=price)

# Game modes, in the order the mode list offers them.
LOCKED_MODES = [("Mode_StoryLine", 20, "GoldAndWatchAd"), ("Mode_SmallCar", 30, "Gold"), ("Mode_Truck", 40, "Gold"),
                ("Mode_Plane", 60, "Gold"), ("Mode_ForkliftChallenge", 50, "GoldAndWatchAd"),
                ("Mode_ForkliftCareer", 80, "Gold")]
for i, (mode, gold, route) in enumerate(LOCKED_MODES, 1):
    unlock(f"gameModeUnlock{i}", "GameMode", route, "Unlock this game mode", f"Mode{i}", gold=gold)
MODE_UNLOCK = {mode: f"gameModeUnlock{i}" for i, (mode, _, _) in enumerate(LOCKED_MODES, 1)}
# The price of a second chance after a time-out in the forklift challenge and career.
unlock("saveMeUnlock", None, "CoinAndWatchAd", "Keep going", "SaveMe", coin=500)

# Each vehicle has its own unlock item, so its name shows in the garage: its tier's price and route.
VEHICLE_NAMES = {"Truck": "Truck", "SmallCar": "Small Car", "Plane": "Plane", "Forklift": "Forklift",
                 "ConstructionCrane": "Crane Truck", "CareerForklift": "Career Forklift"}


def vehicle_tier(kind, k):
    if kind == "CareerForklift":
        return min(6, 1 + (k - 1) // 5)
    return 7 if k == 6 and kind in ("Plane", "ConstructionCrane") else k


VEHICLE_UNLOCK = {}
for kind, show in VEHICLE_NAMES.items():
    for k in range(1, 31 if kind == "CareerForklift" else 7):
        tier = vehicle_tier(kind, k)
        route, coin, gold = VEHICLE_TIERS[tier - 1]
        VEHICLE_UNLOCK[f"{kind}{k}"] = f"{kind}{k}_Unlock"
        unlock(f"{kind}{k}_Unlock", "Vehicle", route, f"{show} {k}", f"VehicleTier{tier}", coin=coin, gold=gold)
# The wheel's free-vehicle prize is this small car: winning it unlocks the car.
VEHICLE_UNLOCK["SmallCar6"] = "carUnlock_gift"
MODE_PRICE = {mode: gold for mode, gold, _ in LOCKED_MODES}
# The level selection's offers of everything at once, for gold.
for key, info, gold in (("UnlockAll_Cars", "Unlock every vehicle", 400),
                        ("UnlockAll_CarsAndLevels", "Unlock every vehicle and level", 600),
                        ("UnlockAll_Levels", "Unlock every level", 300)):
    unlock(key, None, "Gold", info, "Icon/Symbol/Gold", gold=gold)

# ---------------------------------------------------------------------------------------------------------------
# Garage items: five paints, wheels and boards for the trucks (car1 to car6), five paints and wheels for the small
# cars and the forklifts. The first of each is owned from the start.

PAINTS = [("White", "F2F2F2FF"), ("Signal Red", "D3262EFF"), ("Ocean Blue", "1F5FBFFF"), ("Safety Yellow", "F5C400FF"),
          ("Racing Green", "1E7A3CFF")]


def hex_colour(rgba):
    return "".join("%02X" % round(255 * c) for c in rgba)


def garage_items(owner, kinds, factory_paint=None):
    """`factory_paint` (RRGGBBAA) replaces white as the first, owned paint: the vehicle's own colour."""
    keys = {kind: [] for kind in kinds}
    for kind in kinds:
        for j in range(1, 6):
            key = f"{owner}_{kind}{j}"
            keys[kind].append(key)
            # Paint cells show a white swatch tinted by the paint's colour; wheel cells their style's wheel.
            icon = {"Paint": f"Icon/PaintIcon/Paint{j}", "Wheel": f"Icon/WheelIcon/Wheel{j}"}.get(kind, f"{kind}{j}")
            fields = dict(isunlock=(j == 1), money=0 if j == 1 else 300 + 250 * j, icon=icon)
            if kind == "Paint":
                name, hex_rgba = PAINTS[j - 1]
                if j == 1 and factory_paint:
                    hex_rgba = factory_paint
                # The last paint of every vehicle is a printed livery rather than a plain colour.
                fields.update(resouce=f"{owner}_Livery" if j == 5 else "", paintcolor=color(hex_rgba),
                              unLockItem=ref("carPaintUnlock"))
            elif kind == "Wheel":
                fields.update(resouce=f"{owner}_Wheel{j}", paintcolor=color("FFFFFFFF"),
                              unLockItem=ref("carWheelUnlock"))
            else:
                fields.update(resouce=f"{owner}_Board{j}", paintcolor=color("FFFFFFFF"),
                              unLockItem=ref("carBoardUnlock"))
            add(key, "Item", **fields)
    return keys


TRUCK_ITEMS = {k: garage_items(f"car{k}", ["Paint", "Wheel", "Borad"]) for k in range(1, 7)}
SMALLCAR_ITEMS = {k: garage_items(f"SmallCar{k}", ["Paint", "Wheel"]) for k in range(1, 7)}
# The six forklifts differ by their factory colour, so the garage's list tells them apart before any paint is bought.
FORKLIFT_ITEMS = {k: garage_items(f"Forklift{k}", ["Paint", "Wheel"], hex_colour(FORKLIFT_BODY_COLOURS[k - 1]))
                  for k in range(1, 7)}

# ---------------------------------------------------------------------------------------------------------------
# Vehicles: six of each kind, each faster and sharper than the one before.

VEHICLE_KINDS = {
    # kind: (top speed, added per upgrade, steering angle, added per upgrade, garage items)
    "Truck": (22.0, 1.5, 28.0, 1.0, TRUCK_ITEMS),
    "SmallCar": (30.0, 2.0, 34.0, 1.0, SMALLCAR_ITEMS),
    "Plane": (60.0, 4.0, 20.0, 0.5, None),
    "Forklift": (9.0, 0.6, 40.0, 1.5, FORKLIFT_ITEMS),
    "ConstructionCrane": (14.0, 1.0, 30.0, 1.0, None),
}
CARS = {}
for kind, (speed, speed_add, handl, handl_add, garage) in VEHICLE_KINDS.items():
    CARS[kind] = []
    for k in range(1, 7):
        key = f"{kind}{k}"
        CARS[kind].append(key)
        fields = dict(isunlock=(k == 1), maxLevel=5, nowLevel=0, speed=round(speed * (1 + 0.08 * (k - 1)), 2),
                      speedAdd=speed_add, handl=handl + k - 1, handlAdd=handl_add, icon=key,
                      levelPreviewIcon=f"Icon/VehicleIcon/{key}", toshow=key, unLockItem=ref(VEHICLE_UNLOCK[key]),
                      upgradeItem=ref("carUpgrade"))
        if garage:
            own = garage[k]
            fields.update(temppaint=ref(own["Paint"][0]), tempwheel=ref(own["Wheel"][0]),
                          nowpaint=ref(own["Paint"][0]), nowwheel=ref(own["Wheel"][0]),
                          paint_list=refs(own["Paint"]), wheel_list=refs(own["Wheel"]),
                          borad_list=refs(own.get("Borad", [])))
        else:
            # Planes and cranes have no garage items to choose from.
            fields.update(paint_list=refs([]), wheel_list=refs([]), borad_list=refs([]))
        add(key, "Car", **fields)

# The forklift career's machines, one per shift: small variants of the six forklifts, later shifts on stronger
# ones, with the garage items of the forklift they are based on.
CARS["Career"] = []
for n in range(1, 31):
    base = min(6, 1 + (n - 1) // 5)
    key = f"CareerForklift{n}"
    CARS["Career"].append(key)
    own = FORKLIFT_ITEMS[base]
    add(key, "Car", isunlock=(n == 1), maxLevel=5, nowLevel=0, speed=round(9.0 * (1 + 0.08 * (base - 1)) + 0.1 *
                                                                            ((n - 1) % 5), 2),
        speedAdd=0.6, handl=40.0 + base - 1, handlAdd=1.5, icon=f"Forklift{base}",
        levelPreviewIcon=f"Icon/VehicleIcon/Forklift{base}", toshow=f"Forklift{base}", unLockItem=ref(VEHICLE_UNLOCK[key]),
        upgradeItem=ref("carUpgrade"), temppaint=ref(own["Paint"][0]), tempwheel=ref(own["Wheel"][0]),
        nowpaint=ref(own["Paint"][0]), nowwheel=ref(own["Wheel"][0]), paint_list=refs(own["Paint"]),
        wheel_list=refs(own["Wheel"]), borad_list=refs([]))

# ---------------------------------------------------------------------------------------------------------------
# Modes.

MODES = [
    # key, level key prefix, display name (also the layout folder), vehicles, first level, icon, description
    ("Mode_StoryLine", "ConstructionCrane", "Crane", "ConstructionCrane",
     "Build the city skyline: drive the crane truck to the site, set it up and lift every load into place."),
    ("Mode_SmallCar", "SmallCar", "Small Car", "SmallCar",
     "Race through the checkpoints of the city and park on the marked spot before the clock runs out."),
    ("Mode_Truck", "Truck", "Truck", "Truck",
     "Hitch the trailers, carry cars and cargo across town and back the load into the bay."),
    ("Mode_ForkliftLevel", "Forklift", "Forklift", "Forklift",
     "Lift the coloured boxes and deliver each to the area of its colour."),
    ("Mode_Plane", "Plane", "Plane", "Plane",
     "Take off, fly through the rings and bring the plane down safely on the runway."),
    ("Mode_ForkliftChallenge", "ForkliftChallenge", "Challenge", "Forklift",
     "Every delivery area runs its own clock: keep them all ticking by feeding them boxes."),
    ("Mode_ForkliftCareer", "ForkliftCareer", "Career", "Career",
     "Work your way up the warehouse: finish every wave of a shift to earn your pay."),
]
# The career's level list shows the "CareerMode" level records; the shifts themselves are "ForkLiftCareer" items.
FIRST_LEVEL = {"Mode_ForkliftCareer": "CareerMode_Level1"}

for mode, prefix, show, vehicles, info in MODES:
    fields = dict(isunlock=mode not in MODE_UNLOCK, nowlevel=1, money=MODE_PRICE.get(mode, 0), modeName=prefix,
                  modeName_Show=show, icon=f"ModeIcon_{prefix}", info=info, nowCar=ref(CARS[vehicles][0]),
                  nowLevelData=ref(FIRST_LEVEL.get(mode, f"{prefix}_Level1")), Car_list=refs(CARS[vehicles]))
    if mode in MODE_UNLOCK:
        fields["unLockItem"] = ref(MODE_UNLOCK[mode])
    add(mode, "ModeData", **fields)

# ---------------------------------------------------------------------------------------------------------------
# Levels. A career shift is a "ForkLiftCareer" item under the career's level key, its waves are level records, and
# its entry in the career's level list (unlock price, stars, picture) is the level record "CareerMode_Level" + number.
# Those come first: the career achievement counts the unlocked ones among the first thirty level records.

CAREER_LEVELS = 30
CHALLENGE_LEVELS = 10
CRANE_LEVELS = 20
FORKLIFT_LEVELS = list(range(1, 41)) + [100]
OLD_LEVELS = 64


def level(key, number, time, money, exmoney, missions, unlocked=False, weather=None, show_name="", view_path="",
          unlock_money=0, rewards=()):
    add(key, "LevelData", isunlock=unlocked, hadRewarded=False, isCompleted=False, levelNumber=number,
        unlockMoney=unlock_money, nowStars=0, money=money, exmoney=exmoney,
        weather=(number % 5) if weather is None else weather, Time=float(time),
        # Seconds left for one, two and three stars.
        g3st=round(time * 0.40, 1), g2st=round(time * 0.25, 1), g1st=round(time * 0.10, 1),
        showName=show_name or f"Level {number}", mission1=missions[0], mission2=missions[1], mission3=missions[2],
        backupRewardItemKey=BACKUP_LEVEL_REWARD if rewards else "", viewPath=view_path,
        levelRewardItems=refs(rewards))


def reward_for(number):
    # Every fifth level hands out a stock reward, richer the further the player gets.
    return [f"LevelRewardCoin{min(number // 5, len(LEVEL_REWARDS) - 1)}"] if number % 5 == 0 else []


FORKLIFT_MISSIONS = ("Pick up the boxes with the forks.", "Deliver every box to the area of its colour.",
                     "Don't drop or crash into anything.")
CAREER_MISSIONS = ("Finish every wave of the shift.", "Deliver the boxes of each wave before its clock runs out.",
                   "Keep the stacks standing.")


def career_waves(number):
    return 2 + (number - 1) // 10


def career_wave_time(number, wave):
    return 60 + 3 * number + 10 * (wave - 1)


for n in range(1, CAREER_LEVELS + 1):
    total = sum(career_wave_time(n, w) for w in range(1, career_waves(n) + 1))
    level(f"CareerMode_Level{n}", n, total, 0, 0.0, CAREER_MISSIONS, unlocked=(n == 1),
          show_name=f"Shift {n}", view_path=f"CareerLevel{n}", unlock_money=1 + (n - 1) // 5)

for n in FORKLIFT_LEVELS:
    level(f"Forklift_Level{n}", n, 90 + 5 * min(n, 40), 50 + 10 * min(n, 40), round(2 + 0.1 * min(n, 40), 1),
          FORKLIFT_MISSIONS, unlocked=(n == 1), rewards=reward_for(n))

for n in range(1, CHALLENGE_LEVELS + 1):
    level(f"ForkliftChallenge_Level{n}", n, 60 + 10 * n, 80 + 20 * n, round(3 + 0.2 * n, 1),
          ("Feed every delivery area with boxes of its colour.", "An area whose clock runs out ends the run.",
           "Each box buys its area more time."), unlocked=(n == 1), weather=1, rewards=reward_for(n))

for n in range(1, CRANE_LEVELS + 1):
    level(f"ConstructionCrane_Level{n}", n, 150 + 10 * n, 80 + 15 * n, round(2.5 + 0.1 * n, 1),
          ("Drive the crane truck to the building site.", "Set up the crane and lift the load into place.",
           "Set it down gently inside the marked zone."), unlocked=(n == 1), view_path=f"CraneBox{n}",
          rewards=reward_for(n))

ENDLESS = {
    "SmallCar": ("Drive through as many checkpoints as you can.", "Each checkpoint adds time to the clock.",
                 "Park on the marked spot to finish."),
    "Truck": ("Hitch the trailer and deliver the cargo.", "Mind the trailer in tight corners.",
              "Back the load into the bay."),
    "Plane": ("Fly through the rings.", "Small rings earn stars.", "Land safely on the runway."),
}
for prefix, missions in ENDLESS.items():
    level(f"{prefix}_Level1", 1, 180, 100, 3.0, missions, unlocked=True, weather=0)
# The bus route of the truck mode: the clock counts up while passengers board, so the time is for the driving.
level("Truck_Level2", 2, 240, 150, 3.0, ("Stop the bus at each marked stop and let the passengers on.",
                                          "Let the passengers off at the terminal.", "Drive gently with people aboard."),
      weather=0)

for n in range(1, CAREER_LEVELS + 1):
    for w in range(1, career_waves(n) + 1):
        level(f"ForkliftCareer_Level{n}_Wave{w}", n, career_wave_time(n, w), 100 + 10 * n, 0.0, CAREER_MISSIONS,
              unlocked=True, show_name=f"Shift {n}, wave {w}", view_path=f"CareerLevel{n}")

# The older level list of the level-selection map and the star total.
for n in range(1, OLD_LEVELS + 1):
    level(f"level{n}", n, 90 + 3 * n, 50 + 5 * n, round(2 + 0.05 * n, 2), FORKLIFT_MISSIONS, unlocked=(n == 1),
          rewards=reward_for(n))

for n in range(1, CAREER_LEVELS + 1):
    add(f"ForkliftCareer_Level{n}", "ForkLiftCareer", isunlock=(n == 1), isCompleted=False,
        waveCount=career_waves(n), money=500 + 50 * n, showName=f"Shift {n}",
        icon=f"Icon/CareerIcon/CareerIcon{1 + (n - 1) // 10}")

# ---------------------------------------------------------------------------------------------------------------
# Achievements: four stages each. The thirteenth set of stages has no achievement yet.

ACHIEVEMENTS = [
    ("Career climber", "Unlock {} career shifts.", [3, 10, 20, 30]),
    ("Master builder", "Complete {} crane levels.", [3, 8, 14, 20]),
    ("Star pilot", "Fly through {} small rings.", [10, 50, 150, 400]),
    ("Ring runner", "Fly through {} checkpoint rings.", [20, 100, 300, 800]),
    ("Long hauler", "Drive {} km in the truck.", [5, 25, 100, 300]),
    ("Regular", "Sign in on {} days.", [3, 7, 15, 30]),
    ("Warehouse hero", "Complete {} forklift deliveries.", [10, 50, 200, 500]),
    ("Colour sorter", "Deliver {} boxes of the stage's colour.", [10, 30, 60, 100]),
    ("Checkpoint chaser", "Pass {} small-car checkpoints.", [20, 100, 300, 800]),
    ("Personal best", "Pass {} checkpoints in one small-car run.", [5, 10, 20, 40]),
    ("Money maker", "Earn {} coins.", [5000, 25000, 100000, 500000]),
    ("Lucky driver", "Spin the lottery {} times.", [5, 20, 50, 100]),
    ("Collector", "Collect {} cups.", [10, 20, 30, 40]),
]
STAGE_REWARDS = [200, 500, 1000, 2500]
for a, (name, describe, targets) in enumerate(ACHIEVEMENTS, 1):
    stages = [f"achievement{a}_stage{s}" for s in range(1, 5)]
    if a <= 12:
        add(f"Achievement{a}", "Achievement", nowValue=0.0, nowStage=stages[0], icon=f"Achievement{a}",
            stage_list=stages)
    for s, (key, target) in enumerate(zip(stages, targets), 1):
        add(key, "AchievementStage", haveGet=False, stageNumber=0, reward=STAGE_REWARDS[s - 1] * (1 + a // 7),
            totalValue=float(target), achievementStageName=f"{name} {'I' * s if s < 4 else 'IV'}",
            achievementDescribe=describe.format(coins(target)))

# ---------------------------------------------------------------------------------------------------------------
# Lottery: the wheel's prizes by place and weight; prizes with a negative place are spares off the wheel.

LOTTERY = [
    # unlock item, place, weight, backup when sold out
    ("LotteryRewardCoin1", 1, 18.0, ""), ("LotteryRewardCoin2", 2, 16.0, ""), ("LotteryRewardCoin3", 3, 14.0, ""),
    ("LotteryRewardCoin4", 4, 12.0, ""), ("LotteryRewardCoin5", 5, 10.0, ""), ("LotteryRewardCoin6", 6, 8.0, ""),
    ("LotteryRewardCoin7", 7, 6.0, ""), ("LotteryRewardCoin8", 8, 4.0, ""), ("LotteryChanceUnlock", 9, 6.0, ""),
    ("IgnoreNullUnlockItem", 10, 12.0, ""), ("carUnlock_gift", 11, 1.0, "LotteryRewardCoin8"),
    ("tokenKeyPackUnlock1", 12, 3.0, ""), ("LotteryRewardCoin9", -1, 3.0, ""), ("LotteryRewardCoin10", -1, 2.0, ""),
    ("LotteryRewardCoin11", -1, 1.5, ""), ("LotteryRewardCoin12", -1, 1.0, ""), ("goldPackUnlock1", -1, 2.0, ""),
    ("removead", -1, 0.5, "LotteryRewardCoin12"),
]
UNLOCK_INFO = {item["key"]: item["fields"]["info"] for item in items if item["schema"] == "UnLockItem"}
for i, (unlock_key, place, weight, backup) in enumerate(LOTTERY, 1):
    add(f"Lottery{i}", "Lottery", lotteryListOrder=place, probability=weight, showName=UNLOCK_INFO[unlock_key],
        icon="", backupUnlockItemKey=backup, info=UNLOCK_INFO[unlock_key], unLockItem=ref(unlock_key))

# ---------------------------------------------------------------------------------------------------------------
# Map scenes.

SCENE_INFO = ["Docks, cranes and containers by the sea.", "Busy streets between the towers.",
              "Warehouses, yards and loading bays.", "Runways, hangars and the cargo terminal.",
              "Dust, ramps and heavy loads.", "The city after dark, lit by street lamps."]
for i, ((name, price), info) in enumerate(zip(SCENES, SCENE_INFO), 1):
    # The unlock flag's field is spelled "isunlcok" in the game data.
    add(f"Scene{i}", "SceneData", isunlcok=(i == 1), money=price, viewImage=f"ScenePreview{i}", info=info,
        sceneShowName=name)

# ---------------------------------------------------------------------------------------------------------------
# Shop offers: key packs for coins ("cash"), coin packs for diamonds and diamond packs for keys. "cash1"'s compare is
# the coin price of one key; the others' is how much more the pack gives than the smallest one.


def shop(prefix, unlock_prefix, packs, amount_of):
    base = amount_of(packs[0]) / packs[0][1]
    for i, pack in enumerate(packs, 1):
        compare = float(packs[0][1]) if prefix == "cash" and i == 1 else round(amount_of(pack) / pack[1] / base, 2)
        add(f"{prefix}{i}", "Shop", isHot=i in (3, 6), listOrder=i, compare=compare,
            unLockItem=ref(f"{unlock_prefix}{i}"))


shop("cash", "tokenKeyPackUnlock", KEY_PACKS, lambda p: p[0])
shop("diamond", "cashPackUnlock", CASH_PACKS, lambda p: p[0])
shop("tokenKey", "goldPackUnlock", GOLD_PACKS, lambda p: p[0])

# ---------------------------------------------------------------------------------------------------------------
# The player at the first start: enough gold for any one mode's card (the dearest is the career's 80), since no
# shop sells gold and the lottery's gold prize is a rare one.

add("UserData", "UserData", money=2000, gold=80, tokenKey=3, nowlevel=1, FreeModeUnockStarNumber=60,
    nowcar="Forklift1", nowScene="Scene1", nowMode="Mode_ForkliftLevel")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "gde_data.json")
    keys = [item["key"] for item in items]
    duplicates = {key for key in keys if keys.count(key) > 1}
    if duplicates:
        sys.exit(f"duplicate item keys: {sorted(duplicates)}")
    lines = [json.dumps(item, ensure_ascii=False, separators=(",", ":")) for item in items]
    with open(out, "w", encoding="utf-8") as f:
        f.write('{"items":[\n' + ",\n".join(lines) + "\n]}\n")
    print(f"{out}: {len(items)} items")


if __name__ == "__main__":
    main()
