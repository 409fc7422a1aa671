#!/usr/bin/env python3
"""Writes the default design sheets into db/ beside this script.

The sheets are the source the build reads (zudbmaker turns them into
"db/zudb"); this script only keeps their numbers consistent with each other.
Edit the tables and rules here, run it, and commit the sheets it writes.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "db")

SPECIES = ["인간", "엘프", "오크", "언데드"]
SPECIES_EN = ["Human", "Elf", "Orc", "Undead"]
MONSTER = "던젼"


def fj(value):
    """A big number as (front, exponent in units of 1000), front below 1e6."""
    value = int(value)
    j = 0
    while value >= 1_000_000:
        value //= 1000
        j += 1
    return value, j


def write(name, header, rows):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for h in header:
            f.write("\t".join(["//"] + h) + "\n")
        for r in rows:
            f.write("\t".join(str(c) for c in r) + "\n")


# ---------------------------------------------------------------- minions
# Archetypes: base stats in thousandths of the level base value at rank 0.
ARCH = {
    #            hp    atk  defP defM  ranged magic reach speed delay weapon
    "warrior":  (1000, 100, 30, 15, False, False, 160, 5, 1.0, 0),
    "tank":     (1800, 60, 50, 30, False, False, 150, 4, 1.2, 0),
    "assassin": (700, 140, 15, 15, False, False, 170, 7, 0.8, 0),
    "archer":   (620, 110, 10, 10, True, False, 400, 5, 1.2, 1),
    "mage":     (560, 130, 8, 25, True, True, 380, 4, 1.4, 2),
    "siege":    (900, 160, 20, 10, True, False, 450, 3, 2.0, 3),
    "healer":   (650, 60, 12, 25, True, True, 380, 4, 1.4, 2),
    "battlemage": (900, 120, 20, 30, False, True, 160, 5, 1.1, 0),
}
RANK_MULT = [1.0, 1.3, 1.7, 2.2, 2.8, 3.6, 4.6, 6.0]
# First skills by archetype: (weapon, target keyword, value per mille, duration s, delay s)
SKILL = {
    "warrior": (17, "적단일", 1500, 1.5, 8.0),     # stunning strike
    "tank": (19, "아군단일", 0, 4.0, 9.0),          # physical shield on an ally
    "assassin": (18, "적단일", 2000, 3.0, 7.0),     # poison spot
    "archer": (6, "적단일", 1800, 0.0, 7.0),        # poison arrow
    "mage": (14, "적지역", 2200, 0.0, 9.0),         # meteor
    "siege": (13, "적지역", 2500, 0.0, 10.0),       # pumpkin bomb
    "healer": (10, "아군단일", 1500, 0.0, 5.0),     # heal bolt
    "battlemage": (16, "적단일", 1200, 2.0, 9.0),   # freezing spot
}
SKILL2 = {
    "warrior": (21, "적지역", 1200, 1.0),
    "tank": (32, "아군지역", 0, 4.0),
    "assassin": (24, "적지역", 1500, 1.0),
    "archer": (7, "적단일", 2000, 0.0),
    "mage": (30, "적지역", 1500, 2.0),
    "siege": (14, "적지역", 3000, 0.0),
    "healer": (27, "아군지역", 1200, 3.0),
    "battlemage": (20, "아군단일", 0, 4.0),
}
SPECIES_ROLES = [
    ["warrior", "tank", "archer", "mage", "assassin", "healer"],       # human
    ["archer", "mage", "assassin", "healer", "archer", "battlemage"],  # elf
    ["warrior", "tank", "siege", "assassin", "warrior", "battlemage"], # orc
    ["mage", "warrior", "archer", "battlemage", "assassin", "tank"],   # undead
]

# Indices the game's code names: (species, rank, archetype, name, extra)
FIXED = {
    6: (0, 0, "warrior", "Militia Swordsman", {}),
    16: (1, 0, "archer", "Forest Archer", {}),
    39: (2, 0, "warrior", "Orc Grunt", {}),
    81: (3, 0, "mage", "Bone Conjurer", {}),
    8: (1, 5, "battlemage", "Shadow Dancer", {}),
    13: (0, 2, "assassin", "Night Blade", {}),
    119: (3, 4, "assassin", "Grave Stalker", {}),
    23: (2, 1, "warrior", "Goblin Sapper", {"noskill": True}),
    28: (0, 3, "warrior", "Powder Keg Brother", {"noskill": True}),
    10: (0, 5, "mage", "Archmage of Dawn", {}),
    25: (1, 5, "mage", "Grove Druid", {}),
    26: (2, 5, "mage", "Storm Shaman", {}),
    27: (3, 5, "mage", "Lich Adept", {}),
    43: (0, 5, "battlemage", "Spell Knight", {}),
    59: (1, 5, "mage", "Moonlight Sorceress", {}),
    69: (2, 5, "battlemage", "Blood Warlock", {}),
    31: (3, 3, "warrior", "Cursed Knight", {}),
    47: (0, 7, "warrior", "Hero of the Realm", {}),
    111: (0, 6, "tank", "Royal Guard Captain", {}),
    112: (0, 4, "healer", "Human Priest", {}),
    113: (1, 6, "archer", "Elven Ranger Lord", {}),
    114: (3, 5, "siege", "Pumpkin Ghost", {}),
    115: (2, 6, "warrior", "Orc Warchief", {}),
    116: (1, 5, "archer", "Dark Elf Archer", {}),
    117: (3, 6, "mage", "Banshee Queen", {}),
    118: (2, 5, "mage", "Orc Black Wizard", {}),
    123: (0, 7, "battlemage", "Paladin King", {}),
    127: (1, 7, "mage", "Elder Treant Sage", {}),
    132: (2, 7, "siege", "Siege Titan", {}),
    136: (3, 7, "mage", "Death Knight Lord", {}),
}
SHEEP = 107
ARMOR = 137
BOSSES = [138, 139, 140, 141, 142]
BOSS_NAMES = ["Flame Tyrant", "Frost Colossus", "Gale Wyvern", "Radiant Seraph", "Abyss Lord"]
GUARD = 143
NUM_MINIONS = 144


def minion_rows():
    cells = {}  # (species, rank) -> count of collectibles
    spec = {}
    for i, (s, r, a, n, x) in FIXED.items():
        spec[i] = (s, r, a, n, x)
        cells[(s, r)] = cells.get((s, r), 0) + 1
    # Fill the rest so every species x rank has collectibles, the low ranks most.
    target = [6, 5, 5, 4, 4, 4, 3, 3]
    free = [i for i in range(NUM_MINIONS) if i not in FIXED and i not in (SHEEP, ARMOR, GUARD) and i not in BOSSES]
    order = []
    for r in range(8):
        for s in range(4):
            need = max(0, target[r] - cells.get((s, r), 0))
            order += [(s, r)] * need
    # Interleave so neighbouring indices differ in species and rank.
    order.sort(key=lambda sr: (sr[1], sr[0]))
    counter = {}
    for i, (s, r) in zip(free, order):
        k = counter.get((s, r), 0)
        counter[(s, r)] = k + 1
        roles = SPECIES_ROLES[s]
        a = roles[(k + r) % len(roles)]
        spec[i] = (s, r, a, None, {})
    leftover = free[len(order):]
    for k, i in enumerate(leftover):
        s, r = k % 4, 4 + (k // 4) % 4
        spec[i] = (s, r, SPECIES_ROLES[s][k % 6], None, {})

    names = set()
    rows = []
    for i in range(NUM_MINIONS):
        if i == SHEEP:
            rows.append(row_minion(i, "Sheep", MONSTER, 1, (300, 10, 0, 0, False, False, 120, 3, 1.5, 0), None, None, {}))
            continue
        if i == ARMOR:
            rows.append(row_minion(i, "Summoned Armor", MONSTER, 1, scaled("tank", 1), None, None, {"provoke": True}))
            continue
        if i == GUARD:
            rows.append(row_minion(i, "Barrack Guard", MONSTER, 1, scaled("warrior", 1), None, None, {}))
            continue
        if i in BOSSES:
            d = BOSSES.index(i)
            st = (9000, 280, 60, 60, False, d % 2 == 1, 220, 3, 1.5, 0)
            sk = (14 if d % 2 == 0 else 30, "적지역", 2500, 2.0, 10.0)
            rows.append(row_minion(i, BOSS_NAMES[d], MONSTER, 4, st, sk, None,
                                   {"immune": True}))
            continue
        s, r, a, n, x = spec[i]
        if n is None:
            n = f"{SPECIES_EN[s]} {a.capitalize()} {i}"
        assert n not in names, n
        names.add(n)
        sk = None if x.get("noskill") or r < 2 else SKILL[a]
        if i in (26, 31, 113, 114) and sk is None:
            sk = SKILL[a]
        sk2 = SKILL2[a] if r >= 5 and not x.get("noskill") else None
        extra = dict(x)
        if a == "tank":
            extra["provoke"] = True
        extra["buff"] = buffs(i, r)
        rows.append(row_minion(i, n, SPECIES[s], r, scaled(a, r), sk, sk2, extra))
    return rows


def scaled(a, r):
    hp, atk, dp, dm, ranged, magic, reach, speed, delay, weapon = ARCH[a]
    m = RANK_MULT[r]
    return (int(hp * m), int(atk * m), int(dp * m), int(dm * m), ranged, magic, reach, speed, delay, weapon)


# The first rebirth gives one of these at random. Each carries the same
# stage-skip chance, so every reborn player passes its old best sooner than it
# first did, and none draws the free five-fold speed that outruns its gold.
REBIRTH_REWARD = (10, 8, 27, 25, 26, 43, 59, 69)
REBIRTH_REWARD_SKIP = 20


def buffs(i, r):
    if i in REBIRTH_REWARD:
        return (REBIRTH_REWARD_SKIP, 0, 0, 0)
    # Deck buffs only on the upper ranks, small against the caps (20, 20, 30, 300).
    if r < 4:
        return (0, 0, 0, 0)
    k = i % 4
    v = r - 3
    return (v if k == 0 else 0, v if k == 1 else 0, v if k == 2 else 0, 10 * v if k == 3 else 0)


def row_minion(i, name, species, rank, st, sk, sk2, x):
    hp, atk, dp, dm, ranged, magic, reach, speed, delay, weapon = st
    c = [""] * 46
    c[0] = "0"
    c[1] = i
    c[2] = name
    c[3] = species
    c[4] = rank + 1
    c[9], c[10], c[11], c[12] = hp, atk, dp, dm
    c[13] = "마법" if magic else "물리"
    c[14] = ""
    c[15] = "원격" if ranged else "근접"
    c[16] = reach
    c[17] = speed
    c[18] = "없음" if weapon == 2 and sk and sk[1].startswith("아군") and atk <= 80 * RANK_MULT[rank] else ""
    c[19] = "공성" if ranged and weapon == 3 else ""
    c[20] = 1 if x.get("provoke") else 0
    c[21] = weapon if ranged else 0
    c[24] = sk[0] if sk else 0
    c[26] = sk[1] if sk else ""
    c[27] = sk[4] if sk else 0
    c[28] = sk[2] if sk else 0
    c[29] = sk[3] if sk else 0
    if sk2:
        c[30] = sk2[0]
        c[32] = 2
        c[33] = sk2[2]
        c[34] = int(sk2[3])
    else:
        c[30], c[32], c[33], c[34] = 0, 0, 0, 0
    if x.get("immune"):
        c[36], c[37], c[38] = "프면역", "스턴면역", "밀면역"
    c[41] = delay
    b = x.get("buff", (0, 0, 0, 0))
    c[42], c[43], c[44], c[45] = b
    return c


MINION_HEADER = [[
    "index", "name", "species", "rank(1-8)", "-", "-", "-", "-", "hp", "atk", "defPhysic", "defMagic",
    "atkKind", "multi", "melee/ranged", "reach", "speedIndex", "hasAtk", "siege", "provoke", "rangeWeapon",
    "-", "-", "skill", "-", "skillTarget", "skillDelay", "skillValue", "skillValue2", "skill2", "-",
    "skill2Interval", "skill2Value", "skill2Value2", "noMove", "freezeImmune", "stunImmune", "pushImmune",
    "physicShield", "magicShield", "atkDelay", "buffStageSkip", "buffSpeed5", "buffStageJump", "buffOffline"]]


# ---------------------------------------------------------------- relics
GEARS = ["Sword", "Gloves", "Helmet", "Armor", "Cape", "Boots", "Ring", "Necklace", "Book", "Gem"]
GEAR_EFFECTS = [
    [5, 14, 17, 20, 23],   # sword: attack
    [8, 11, 5],            # gloves: melee / ranged attack
    [7, 16, 19, 22, 25],   # helmet: hit points
    [6, 9, 12, 15, 18],    # armor: defence
    [13, 10, 21, 24],      # cape: hit points and defence
    [26, 7],               # boots: cheaper level-ups, hit points
    [0],                   # ring: quest gold
    [1, 0],                # necklace: quest time
    [3, 2],                # book: quest costs
    [14, 17, 20, 23, 5],   # gem: species attack
]
DECREASE = {1, 2, 3, 26}
RANK_WORD = ["Worn", "Plain", "Fine", "Rare", "Heroic", "Epic", "Mythic", "Divine"]
EFFECT_V = [3, 5, 8, 12, 16, 22, 30, 40]
EFFECT_UP = [1, 1, 2, 2, 3, 4, 5, 6]
RELIC_COST = [5, 10, 20, 40, 80, 160, 320, 640]


def relic_index(rank, gear):
    return rank * 10 + gear


def relic_rows():
    rows = []
    for r in range(8):
        for g in range(10):
            effs = GEAR_EFFECTS[g]
            e = effs[r % len(effs)]
            v, up = EFFECT_V[r], EFFECT_UP[r]
            if e in DECREASE:
                v, up = max(1, v // 2), max(1, up // 2)
            cost = RELIC_COST[r]
            c = ["0", relic_index(r, g), f"{RANK_WORD[r]} {GEARS[g]}", r, g, "", 9 + g % 5,
                 cost, 0, max(1, cost // 5), 0, e, "", v, up]
            rows.append(c)
    return rows


RELIC_HEADER = [["index", "name", "rank(0-7)", "gear", "-", "token", "costF", "costJ", "costUpF", "costUpJ",
                 "effect", "-", "effectValue", "effectUp"]]


def rev_relic_rows(names):
    rows = []
    for r in range(7):
        for g in range(10):
            src = relic_index(r, g)
            mats = [relic_index(r, (g + 1) % 10), relic_index(r, (g + 2) % 10)]
            rows.append(["0", src, names[src], names[relic_index(r + 1, g)]] + [names[m] for m in mats])
    return rows


def rev_minion_rows(mrows):
    by_cell = {}
    names = {}
    for c in mrows:
        names[c[1]] = c[2]
        if c[3] == MONSTER:
            continue
        by_cell.setdefault((SPECIES.index(c[3]), c[4] - 1), []).append(c[1])
    rows = []
    for (s, r), members in sorted(by_cell.items()):
        if r == 7:
            continue
        up = by_cell[(s, r + 1)]
        for k, i in enumerate(members):
            result = up[k % len(up)]
            others = [m for m in members if m != i]
            mats = [others[(k + j) % len(others)] for j in range(min(2, len(others)))]
            mats = list(dict.fromkeys(mats))
            rows.append(["0", i, names[i], names[result]] + [names[m] for m in mats])
    return rows


# ---------------------------------------------------------------- quests
QUEST_TIME = [2, 5, 10, 20, 40, 60, 90, 120, 180, 240, 300, 420, 600, 900, 1200, 1800, 2400, 3600, 5400, 7200]
QUEST_BUFF = [0, 5, 7, 6, 1, 3, 2, 26, 0, 5, 7, 6, 1, 3, 2, 26, 0, 5, 7, 6]


def quest_rows():
    rows = []
    n = len(QUEST_TIME)
    for i, t in enumerate(QUEST_TIME):
        gps = 2.5 * 5 ** i
        reward = gps * t
        openc = 50 if i == 0 else reward * 4
        c = [""] * 25
        c[0] = "0"
        c[1] = i
        c[2] = f"quest {i}"
        c[3], c[4] = fj(gps)
        c[5] = t
        c[6], c[7] = fj(reward)
        c[8], c[9] = fj(openc)
        c[10], c[11] = fj(max(1, reward / 10))
        c[12], c[13] = fj(max(1, reward / 2))
        c[14], c[15] = fj(openc * 10)
        c[16] = 50 + 25 * i
        c[20] = 10 + 5 * i
        # The last condition stays out of reach: a rebirth never reads past the table.
        c[21] = 30 + 20 * i if i < n - 1 else 99999999
        c[22] = QUEST_BUFF[i]
        c[24] = 5 + i
        rows.append(c)
    return rows


QUEST_HEADER = [["index", "-", "rpsF", "rpsJ", "time", "rewardF", "rewardJ", "openF", "openJ", "rewardPlusF",
                 "rewardPlusJ", "upgradeF", "upgradeJ", "autoF", "autoJ", "autoDia", "-", "-", "-",
                 "buffLevel", "buffStage", "buffKind", "-", "buffValue"]]


# ---------------------------------------------------------------- magic
MAGIC_OPEN = [100, 200, 200, 300, 300, 400, 300, 500, 500, 400]


def magic_params(m, lev):
    if m == 0:
        return (ARMOR, 1 + lev // 3, 0)
    if m == 1:
        return fj(150 * 2 ** lev) + (20 + 8 * lev,)
    if m == 2:
        return fj(200 * 2 ** lev) + (0,)
    if m in (3, 9):
        return (20 + 5 * lev, 0, 0)
    if m in (4, 6):
        return (30 + 5 * lev, 0, 0)
    if m == 5:
        return fj(300 * 2 ** lev) + (20 + 3 * lev,)
    if m == 7:
        return (30 + 5 * lev, 120 - 5 * lev, 0)
    return (120 - 6 * lev, 0, 0)


def magic_rows():
    rows = []
    for m in range(10):
        for lev in range(10):
            p = magic_params(m, lev)
            opened = lev == 0
            rows.append(["0", m, "", MAGIC_OPEN[m] if opened else 0, 10 * (m + 1) if opened else 0,
                         5 * (m + 1) if opened else 0, "", lev, p[0], p[1], p[2]])
    return rows


MAGIC_HEADER = [["magic", "-", "openDia(level 0 row)", "honorStart", "honorUnit", "-", "level", "p0", "p1", "p2"]]


# ---------------------------------------------------------------- stages and dungeons
def collectible_by_cell(mrows):
    cell = {}
    for c in mrows:
        if c[3] == MONSTER or c[1] in (23, 28):
            continue
        cell.setdefault((SPECIES.index(c[3]), c[4] - 1), []).append(c[2])
    return cell


def stage_rows(mrows):
    cell = collectible_by_cell(mrows)
    strength = {c[2]: int(c[9]) * int(c[10]) for c in mrows}
    by_strength = {key: sorted(names, key=lambda n: (strength[n], n)) for key, names in cell.items()}
    rows = []
    for s in range(1, 31):
        sp = (s // 10) % 4
        pairs = []
        low = by_strength[(sp, 0)]
        pairs.append((low[0], 1 + s // 5))
        if s >= 3:
            pairs.append((low[1], 1 + s // 8))
        # Kinds by hp x attack: the two weakest of rank 0 throughout a
        # species' ten stages, the stronger ranks weakest first, so a stage
        # is not harder than the next by the draw of kinds alone; only the
        # numbers grow.
        step = (s % 10) // 4
        if s >= 8:
            r1 = by_strength[(sp, 1)]
            pairs.append((r1[min(step, len(r1) - 1)], 1 + (s - 8) // 6))
        if s >= 18:
            r2 = by_strength[(sp, 2)]
            pairs.append((r2[min(step, len(r2) - 1)], 1 + (s - 18) // 5))
        if s >= 25:
            r3 = by_strength[(sp, 3)]
            pairs.append((r3[min(step, len(r3) - 1)], 1 if s < 30 else 2))
        c = ["0", s - 1, f"stage {s}"]
        for name, num in pairs:
            c += [name, num]
        rows.append(c)
    return rows


def dungeon_rows(d, mrows):
    cell = collectible_by_cell(mrows)
    boss = BOSS_NAMES[d]
    rows = []
    for diff in range(6):
        for k in range(10):
            idx = k + 10 * diff
            reinforce = diff * 60 + k * 6
            reward = fj((2 + k) * (diff + 1))
            rank = min(7, diff + k // 4)
            sp = (d + k) % 4
            kinds = cell[(sp, rank)]
            pairs = [(kinds[j % len(kinds)], 2 + (k + j) % 3) for j in range(min(3, len(kinds), 1 + k // 3 + (diff > 0)))]
            pairs = list(dict.fromkeys(pairs))
            c = ["0", idx, reinforce, "", reward[0], reward[1], k % 3, boss]
            for name, num in pairs:
                c += [name, num]
            rows.append(c)
    return rows


DUNGEON_HEADER = [["row(stage+10*difficulty)", "reinforce", "-", "rewardF", "rewardJ", "map(0-2)", "boss",
                   "enemy1", "num1", "enemy2", "num2", "enemy3", "num3"]]


def tower_rows():
    return [
        ["0", 0, "tower_magic", 0, "", 600, 1750, 30, 2, 2, "", "", 2, 1.5],
        ["0", 1, "tower_cannon", 0, "", 550, 1750, 30, 2, 2, "", "", 3, 2.5],
        ["0", 2, "tower_barrack_3", 0, "", 500, 1750, 30, 2, 2, GUARD, 3, "", ""],
        ["0", 3, "tower_barrack_1", 0, "", 500, 1750, 30, 2, 2, GUARD, 1, "", ""],
    ]


TOWER_HEADER = [["index", "name", "rank", "-", "reach", "hp", "atk", "defPhysic", "defMagic", "guard", "guardNum",
                 "range", "rangeDelay", "skill", "skillDelay", "skillMultiple"]]


GOLD_GROWTH_LATE = 1.026


def cost_gold_rows():
    rows = []
    for k in range(0, 161):
        level = k * 10
        # Past level 100 the price grows a little slower, so the gold of the
        # stages 150-200 keeps up with their enemies and the boss stages.
        cost = 50 * 1.035 ** min(level, 100) * GOLD_GROWTH_LATE ** max(0, level - 100)
        f, j = fj(cost)
        rows.append([k, level, f, j])
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    mrows = minion_rows()
    write("DB - Japan - zaff minionDB.tsv", MINION_HEADER, mrows)
    rrows = relic_rows()
    write("DB - Kakao - relicDB.tsv", RELIC_HEADER, rrows)
    rnames = {r[1]: r[2] for r in rrows}
    write("DB - Kakao - revRelicDB.tsv", [["index", "relic", "becomes", "material", "material"]],
          rev_relic_rows(rnames))
    write("DB - Japan - zaff revMinionDB.tsv", [["index", "minion", "becomes", "material", "material"]],
          rev_minion_rows(mrows))
    write("DB - questDB.tsv", QUEST_HEADER, quest_rows())
    write("DB - magicDB.tsv", MAGIC_HEADER, magic_rows())
    write("DB - stageDB.tsv", [["index", "name", "enemy", "num", "enemy", "num", "..."]], stage_rows(mrows))
    for d in range(5):
        write(f"DB - dungeonDB{d}.tsv", DUNGEON_HEADER, dungeon_rows(d, mrows))
    write("DB - towerDB.tsv", TOWER_HEADER, tower_rows())
    write("DB - costGoldDB.tsv", [["cell 0 holds level / 10; the level cell is not read"], ["level", "costF", "costJ"]],
          cost_gold_rows())


if __name__ == "__main__":
    main()
