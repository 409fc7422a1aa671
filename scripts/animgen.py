#!/usr/bin/env python3
"""Writes the skeleton timing tables into content/anim/.

One table per skeleton the battle plays: every minion row of the minion sheet
("minions/minion_<n>"), the four towers and the two boss portals. A table
gives each animation's duration, loop flag and events, and the bones the code
reads. The hit of a strike lands on "atk" in "attack", a skill's weapon on
"sk1" in "skill_1" or "sk2" in "skill_2"; the battle needs every End of a
non-looping animation, so those are never looped.

Run it after a change to the minion sheet and commit what it writes.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHEET = os.path.join(ROOT, "content", "sheets", "db", "DB - Japan - zaff minionDB.tsv")
OUT = os.path.join(ROOT, "content", "anim")

TOWERS = ["tower_magic", "tower_cannon", "tower_barrack_3", "tower_barrack_1"]
BOSSES = ["PortalEnemyBoss50", "PortalEnemyBoss100"]


def minion_rows():
    header = None
    rows = []
    with open(SHEET, encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if cells[0] == "//":
                if header is None:
                    header = cells
                continue
            rows.append(cells)
    col = {name: i for i, name in enumerate(header) if name not in ("-", "//")}
    out = []
    for cells in rows:
        def num(name):
            text = cells[col[name]] if col[name] < len(cells) else ""
            try:
                return int(float(text))
            except ValueError:
                return 0
        out.append({
            "index": num("index"),
            "ranged": cells[col["melee/ranged"]] == "원격",
            "skill": num("skill"),
            "skill2": num("skill2"),
        })
    return out


def write(rel, table):
    path = os.path.join(OUT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(table, f, indent=1, sort_keys=True)
        f.write("\n")


def minion_table(row):
    # Rangers draw and loose a little later than a melee swing lands.
    attack = {"duration": 0.8, "events": [["atk", 0.5]]} if row["ranged"] else \
        {"duration": 0.6, "events": [["atk", 0.3]]}
    anims = {
        "idle": {"duration": 1.0, "loop": True},
        "mv": {"duration": 0.8, "loop": True},
        "attack": attack,
        "die": {"duration": 0.7},
    }
    if row["skill"] != 0:
        anims["skill_1"] = {"duration": 0.8, "events": [["sk1", 0.4]]}
    if row["skill2"] != 0:
        anims["skill_2"] = {"duration": 1.0, "events": [["sk2", 0.5]]}
    bones = {"hp": [0, 80], "rp": [22, 42], "core": [0, 30], "shield": [14, 30], "sp1": [20, 52]}
    return {"bones": bones, "animations": anims}


def building_table(hp_y):
    return {
        "bones": {"hp": [0, hp_y], "rp": [0, hp_y - 30], "core": [0, hp_y // 2]},
        "animations": {
            "idle": {"duration": 1.0, "loop": True},
            "attack": {"duration": 0.5, "events": [["atk", 0.25]]},
            "die": {"duration": 0.8},
        },
    }


def main():
    for row in minion_rows():
        write("minions/minion_%d" % row["index"], minion_table(row))
    for name in TOWERS:
        write("towers/" + name, building_table(120))
    for name in BOSSES:
        write("ingame/" + name, building_table(145))


if __name__ == "__main__":
    main()
