#!/usr/bin/env python3
"""Writes the battle map descriptions content/maps/info_<name> from a seed per
map. A road of path points (own side first) with its outline as the walkable
area, tower places beside the road and treasure-box places on it. Mirrored
maps get a U-shaped road with both portals on the left, so that the road runs
on to the right of each portal. The game checks every description at load and
in the tests; rerun this only to change the maps on purpose."""
import json
import math
import os
import random
import sys

NAMES = [
    "forest_a_1", "forest_a_2", "forest_b_1", "forest_c_1", "forest_d_1",
    "mine_a_1", "mine_a_2",
    "lava_a_1", "lava_a_2", "lava_b_1", "lava_c_1", "lava_d_1",
    "ice_a_1", "ice_a_2", "ice_b_1", "ice_c_1", "ice_d_1",
    "swamp_a_1", "swamp_a_2", "swamp_b_1", "swamp_c_1", "swamp_d_1",
    "canyon_a_1", "canyon_a_2", "canyon_a_3", "canyon_b_1", "canyon_c_1", "canyon_d_1",
    "cave_a_1", "cave_a_2", "cave_a_3", "cave_b_1", "cave_c_1", "cave_d_1",
]
MIRRORED = {"ice_b_1", "canyon_d_1"}
HALF_ROAD = 120.0


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def band(points, hw, cap=30.0):
    """The outline of a road of half width hw around the polyline (mitred),
    running on `cap` past both ends so that no path point lies on an edge."""
    points = list(points)
    for end, nxt in ((0, 1), (len(points) - 1, len(points) - 2)):
        dx, dy = points[end][0] - points[nxt][0], points[end][1] - points[nxt][1]
        l = math.hypot(dx, dy)
        points[end] = (points[end][0] + dx / l * cap, points[end][1] + dy / l * cap)
    left, right = [], []
    n = len(points)
    for i, (x, y) in enumerate(points):
        normals = []
        if i > 0:
            dx, dy = x - points[i - 1][0], y - points[i - 1][1]
            l = math.hypot(dx, dy)
            normals.append((-dy / l, dx / l))
        if i + 1 < n:
            dx, dy = points[i + 1][0] - x, points[i + 1][1] - y
            l = math.hypot(dx, dy)
            normals.append((-dy / l, dx / l))
        nx = sum(p[0] for p in normals)
        ny = sum(p[1] for p in normals)
        l = math.hypot(nx, ny)
        nx, ny = nx / l, ny / l
        # Mitre: keep the edges hw away from each segment.
        cos_half = nx * normals[0][0] + ny * normals[0][1]
        m = hw / max(cos_half, 0.5)
        left.append((x + nx * m, y + ny * m))
        right.append((x - nx * m, y - ny * m))
    return left + right[::-1]


def distances(points):
    d = [0.0] * len(points)
    for i in range(len(points) - 2, -1, -1):
        d[i] = d[i + 1] + math.hypot(points[i + 1][0] - points[i][0], points[i + 1][1] - points[i][1])
    return d


def road_y(points, x):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if min(x0, x1) <= x <= max(x0, x1) and x0 != x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def straight_map(rng, w, h):
    n = rng.choice([6, 7, 8, 9])
    x0, x1 = -w / 2 + 40, w / 2 - 40
    xs = [x0, x0 + 120]
    inner = n - 4
    for k in range(inner):
        xs.append(x0 + 120 + (x1 - x0 - 240) * (k + 1) / (inner + 1))
    xs += [x1 - 120, x1]
    amp = rng.uniform(0.0, h / 2 - HALF_ROAD - 180)
    phase = rng.uniform(0, math.pi * 2)
    freq = rng.uniform(0.7, 1.3)
    ys = [amp * math.sin(phase + freq * i) for i in range(n)]
    # Flat at each portal: the leader stands on the road with room around it.
    ys[0] = ys[1]
    ys[-1] = ys[-2]
    points = [(round(x), round(y)) for x, y in zip(xs, ys)]
    towers = []
    for k, frac in enumerate([0.3, 0.45, 0.6, 0.75][: rng.choice([3, 4])]):
        tx = -w / 2 + w * frac + rng.uniform(-40, 40)
        side = 1 if k % 2 == 0 else -1
        ty = road_y(points, tx) + side * (HALF_ROAD + rng.uniform(50, 90))
        ty = max(-h / 2 + 40, min(h / 2 - 40, ty))
        towers.append((round(tx), round(ty)))
    return points, towers


def u_map(rng, w, h):
    lane = rng.uniform(220, 250)
    x0, xr = -w / 2 + 40, w / 2 - 160
    lower = [(x0, -lane), (x0 + 120, -lane)]
    mids = rng.choice([1, 2])
    for k in range(mids):
        lower.append((x0 + 120 + (xr - x0 - 120) * (k + 1) / (mids + 1), -lane))
    turn = [(xr, -lane), (xr, lane)]
    upper = [(x, -y) for x, y in reversed(lower)]
    points = [(round(x), round(y)) for x, y in lower + turn + upper]
    towers = []
    for frac in [0.35, 0.55, 0.75]:
        tx = round(-w / 2 + w * frac)
        towers.append((tx, 0))
    return points, towers


def make(name):
    rng = random.Random("zu-map-" + name)
    w = rng.choice([1600, 1760, 1920])
    h = rng.choice([800, 880, 960])
    points, towers = (u_map if name in MIRRORED else straight_map)(rng, w, h)
    area = band(points, HALF_ROAD)
    d = distances(points)
    boxes = []
    for frac in (0.3, 0.5, 0.7):
        i = max(1, min(len(points) - 2, int(len(points) * frac)))
        bx, by = points[i]
        boxes.append((round(bx + rng.uniform(-30, 30)), round(by + rng.uniform(-40, 40))))
    return {
        "area": ["%s,%s" % (fmt(x), fmt(y)) for x, y in area],
        "towerpos": ["%d,%d" % t for t in towers],
        "pathpoint": ["%d,%d,%s" % (x, y, fmt(dd)) for (x, y), dd in zip(points, d)],
        "boxpos": ["%d,%d" % b for b in boxes],
        "info": "%d,%d,%d,%d,%d,%d" % (w, h, -w // 2, -h // 2, w // 2, h // 2),
    }


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "maps")
    os.makedirs(out, exist_ok=True)
    for name in NAMES:
        with open(os.path.join(out, "info_" + name), "w") as f:
            json.dump(make(name), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
