"""Writes the spline content: the "SplineMeshTest" scene (a mesh maker of each kind on its own curved spline, a stored
road strip, two balls), the road map's greybox tiles and turn tables, and the "RoadMapTest" scene, whose layout comes
from running the road map builder's "CreatMap" through worksite-tools (build it first:
`cmake --build build/release --target worksite-tools`).

The layout's seed is the first whose chain of tiles does not cross itself; rerunning this program changes nothing.
"""

import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from authoring import ASSETS, ROOT, Ids, asset, ref, write_json, write_png  # noqa: E402

TOOLS = os.path.join(ROOT, "build", "release", "app", "worksite-tools")
TILE = 130  # metres a road map tile is wide


# ---- shared looks ------------------------------------------------------------------------------------------------------

def tile_texture():
    """A light tile with a darker joint, so that each mesh's texture coordinates show as a grid."""
    def pixel(x, y):
        edge = x < 3 or y < 3
        v = 185 if edge else 255
        return (v, v, v)
    write_png("Splines/Textures/Tile.png", 32, 32, pixel)


def tiled(name, colour, scale=(1, 1)):
    path = "Splines/Materials/" + name
    write_json(path + ".mat.json", {"shader": "Standard", "colors": {"_Color": colour},
                                    "textures": {"_MainTex": {"texture": "Splines/Textures/Tile",
                                                              "scale": list(scale)}}})
    return asset(path)


def plain(name, colour):
    path = "Splines/Materials/" + name
    write_json(path + ".mat.json", {"shader": "Standard", "colors": {"_Color": colour}})
    return asset(path)


def lighting(ids, sky=False):
    fields = {"ambientLight": [0.45, 0.47, 0.5, 1]}
    if sky:
        fields["skybox"] = asset("RenderTest/Sky")
    return [{"id": ids(), "name": "Lighting", "components": [{"type": "SceneLighting", "fields": fields}]},
            {"id": ids(), "name": "Sun", "rotation": [50, -30, 0],
             "components": [{"type": "Light", "fields": {"type": "Directional", "color": [1, 0.96, 0.9, 1],
                                                         "intensity": 1}}]}]


def control_points(ids, points):
    return [{"id": ids(), "name": "P%d" % i, "position": [round(c, 3) for c in p],
             "components": [{"type": "SplineControlPoint"}]} for i, p in enumerate(points)]


def maker_object(ids, name, position, points, maker, fields, mat, rotation=None):
    """A spline, a mesh filter left empty (the maker builds into it on the first frame), a renderer and the maker."""
    spline, filt = ids(), ids()
    o = {"id": ids(), "name": name, "position": list(position),
         "components": [{"id": spline, "type": "Spline", "fields": {"interpolation": "Curved"}},
                        {"id": filt, "type": "MeshFilter"},
                        {"type": "MeshRenderer", "fields": {"materials": [mat]}},
                        {"type": maker, "fields": dict({"targetMeshFilter": ref(filt), "targetSpline": ref(spline)},
                                                       **fields)}],
         "children": control_points(ids, points)}
    if rotation:
        o["rotation"] = rotation
    return o


def box(ids, name, position, scale, mat, rotation=None, collider=True):
    comps = [{"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Cube")}},
             {"type": "MeshRenderer", "fields": {"materials": [mat]}}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"id": ids(), "name": name, "position": list(position), "scale": list(scale), "components": comps}
    if rotation:
        o["rotation"] = rotation
    return o


# ---- the mesh maker scene ----------------------------------------------------------------------------------------------

ALONG = (-6, -3.6, -1.2, 1.2, 3.6, 6)


def s_curve(amplitude, y=0.0):
    """Six points along z with a sideways wave: each maker's own curved spline."""
    return [(amplitude * math.sin(z / 2), y, z) for z in ALONG]


def bow(depth):
    """Six points along z bending back at both ends; square to the x axis at its middle, where the ball meets it."""
    return [(depth * (math.cos(z / 2) - 1), 0, z) for z in ALONG]


def road_strip(points, width):
    """The stored road: a flat strip along the control points, faces up."""
    vertices, uv, triangles = [], [], []
    walked = 0.0
    for i, p in enumerate(points):
        a = points[max(0, i - 1)]
        b = points[min(len(points) - 1, i + 1)]
        fx, fz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(fx, fz)
        rx, rz = fz / length, -fx / length  # right of the way along
        if i:
            walked += math.dist(points[i - 1], p)
        for side in (-1, 1):
            vertices.append([round(p[0] + side * rx * width / 2, 4), round(p[1], 4),
                             round(p[2] + side * rz * width / 2, 4)])
            uv.append([(side + 1) / 2, round(walked / width, 4)])
    for i in range(len(points) - 1):
        l0, r0, l1, r1 = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
        triangles += [l0, l1, r1, l0, r1, r0]
    return {"vertices": vertices, "triangles": triangles, "uv": uv}


def spline_mesh_scene():
    tile_texture()
    ids = Ids()
    ground = tiled("Ground", [0.35, 0.55, 0.3, 1], (25, 15))
    road_points = [(x, 0.03, z) for x, _, z in s_curve(0.8)]
    write_json("Meshes/SplineMeshTest/Road.mesh.json", road_strip(road_points, 3.0))
    road_spline, road_filter = ids(), ids()
    road = {"id": ids(), "name": "Road", "position": [15, 0, 0],
            "components": [{"id": road_spline, "type": "Spline", "fields": {"interpolation": "Curved"}},
                           {"id": road_filter, "type": "MeshFilter",
                            "fields": {"mesh": asset("Meshes/SplineMeshTest/Road")}},
                           {"type": "MeshRenderer", "fields": {"materials": [tiled("Road", [0.3, 0.3, 0.33, 1])]}},
                           {"type": "MeshCollider", "fields": {"sharedMesh": asset("Meshes/SplineMeshTest/Road")}},
                           {"type": "SplineRoadMaker", "fields": {"targetMeshFilter": ref(road_filter),
                                                                  "targetSpline": ref(road_spline),
                                                                  "roadWidth": 3, "meshColliderFlag": False}}],
            "children": control_points(ids, road_points)}
    area_outline = [(3 * math.sin(math.radians(a)), 0, 3 * math.cos(math.radians(a))) for a in range(0, 360, 60)]
    arch = [(0, 0, 0), (0.8, 1.0, 0), (1.6, 1.5, 0), (2.4, 1.5, 0), (3.2, 1.0, 0), (4, 0, 0)]
    write_json("Splines/Meshes/Sphere.mesh.json", {"primitive": "Sphere"})
    white = plain("Ball", [0.95, 0.95, 0.95, 1])

    def ball(name, position):
        return {"id": ids(), "name": name, "position": list(position), "scale": [0.8, 0.8, 0.8],
                "components": [{"type": "MeshFilter", "fields": {"mesh": asset("Splines/Meshes/Sphere")}},
                               {"type": "MeshRenderer", "fields": {"materials": [white]}},
                               {"type": "SphereCollider", "fields": {"radius": 0.5}},
                               {"type": "Rigidbody", "fields": {"mass": 1, "drag": 0.2, "angularDrag": 0.5}}]}

    objects = lighting(ids) + [
        {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "position": [0, 21, -24], "rotation": [42, 0, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 200,
                                                      "clearFlags": "SolidColor",
                                                      "backgroundColor": [0.45, 0.65, 0.95, 1]}}]},
        {"id": ids(), "name": "Ground", "scale": [5, 1, 3],
         "components": [{"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Plane")}},
                        {"type": "MeshRenderer", "fields": {"materials": [ground]}},
                        {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [10, 1, 10]}}]},
        maker_object(ids, "Fence", (-15, 0, 0), bow(0.6), "SplineFenceMaker",
                     {"normalDirection": "Both", "fenceHeight": 1.5, "textureUnitSize": [1.5, 1.5]},
                     tiled("Fence", [1, 0.55, 0.15, 1])),
        maker_object(ids, "HollowTube", (-9, 0.8, 0), s_curve(0.8), "SplineRectangleMaker",
                     {"rectangeSize": [1.6, 1.2], "hollowShapePercent": [0.5, 0.5], "hollowShapeCapFlag": True,
                      "textureUnitSize": [2, 2]},
                     tiled("HollowTube", [0.25, 0.45, 1, 1])),
        maker_object(ids, "SolidTube", (-3, 0.6, 0), s_curve(0.8), "SplineRectangleMaker",
                     {"pointDirectionType": "CaculateDirection", "rectangeSize": [1.2, 1.2],
                      "textureUnitSize": [2, 2]},
                     tiled("SolidTube", [0.9, 0.25, 0.12, 1])),
        maker_object(ids, "Profile", (1, 0, -4), arch, "SplineSectionAssetMaker", {"preViewDistance": 8},
                     tiled("Profile", [0.65, 0.3, 0.85, 1])),
        maker_object(ids, "Area", (9, 0.05, 0), area_outline, "SplinePlaneMaker", {"textureUnitSize": [2, 2]},
                     tiled("Area", [0.95, 0.85, 0.2, 1])),
        road,
        # A ramp that rolls the ball into the fence, and a ball dropped onto the area.
        box(ids, "Ramp", (-13, 0.45, 0), (4, 0.2, 2), plain("Ramp", [0.55, 0.5, 0.45, 1]), rotation=[0, 0, 15]),
        ball("FenceBall", (-14.45, 0.62, 0)),
        ball("AreaBall", (9, 3, 0)),
    ]
    write_json("scenes/SplineMeshTest.json", {"objects": objects}, root=ASSETS)


# ---- the road map ------------------------------------------------------------------------------------------------------

def tile(name, flags, pieces, out_vec=None):
    ids = Ids()
    base = tiled("RoadMapBase", [0.45, 0.6, 0.4, 1], (13, 13))
    fields = dict(flags)
    if out_vec:
        fields["outMapVec"] = out_vec
    children = [{"id": ids(), "name": "Base", "scale": [13, 1, 13],
                 "components": [{"type": "MeshFilter", "fields": {"mesh": asset("City/Meshes/Plane")}},
                                {"type": "MeshRenderer", "fields": {"materials": [base]}},
                                {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [10, 1, 10]}}]}]
    for piece in pieces:
        children.append(box(ids, *piece))
    write_json("RoadMap/%s.json" % name, {"root": {"id": ids(), "name": name,
                                                   "components": [{"type": "Map", "fields": fields}],
                                                   "children": children}})


def road_tiles():
    road = plain("RoadMapRoad", [0.28, 0.28, 0.3, 1])
    half = TILE / 2
    tile("Start", {}, [("Road", (0, 0.05, half / 2), (12, 0.1, half), road),
                       ("Pad", (0, 0.06, 0), (30, 0.12, 30), plain("RoadMapStart", [0.2, 0.75, 0.3, 1]))],
         out_vec=[0, 1])
    # The end tile takes its road from its +z edge; the builder turns it to face the way the chain arrives.
    tile("End", {}, [("Road", (0, 0.05, half / 2), (12, 0.1, half), road),
                     ("Pad", (0, 0.06, 0), (30, 0.12, 30), plain("RoadMapEnd", [0.85, 0.2, 0.2, 1]))])
    tile("Straight", {"easy": True}, [("Road", (0, 0.05, 0), (12, 0.1, TILE), road)], out_vec=[0, 1])
    # A corner enters from its -z edge and leaves by its +x edge.
    tile("Corner", {"medium": True, "is90": True},
         [("RoadIn", (0, 0.05, -half / 2 + 3), (12, 0.1, half + 6), road),
          ("RoadOut", (half / 2 + 3, 0.05, 0), (half + 6, 0.1, 12), road)], out_vec=[1, 0])
    tile("Ramp", {"hard": True},
         [("Road", (0, 0.05, 0), (12, 0.1, TILE), road),
          ("Hump", (0, 0.6, 0), (12, 1.2, 30), plain("RoadMapRamp", [0.95, 0.6, 0.15, 1]))], out_vec=[0, 1])


def turn_tables():
    # Straight tiles keep the way on: each entry direction has one turn.
    straight = [{"inMap": [0, 1], "outRotate": [0], "outMap": [[0, 1]]},
                {"inMap": [1, 0], "outRotate": [90], "outMap": [[1, 0]]},
                {"inMap": [0, -1], "outRotate": [180], "outMap": [[0, -1]]},
                {"inMap": [-1, 0], "outRotate": [270], "outMap": [[-1, 0]]}]
    # A corner turns right at the turn that brings its -z edge to the entry, left a quarter turn further.
    corner = [{"inMap": [0, 1], "outRotate": [0, 90], "outMap": [[1, 0], [-1, 0]]},
              {"inMap": [1, 0], "outRotate": [90, 180], "outMap": [[0, -1], [0, 1]]},
              {"inMap": [0, -1], "outRotate": [180, 270], "outMap": [[-1, 0], [1, 0]]},
              {"inMap": [-1, 0], "outRotate": [270, 0], "outMap": [[0, 1], [0, -1]]}]
    for name, rows in (("0Road", straight), ("90Road", corner)):
        write_json("RoadMapData/%s.json" % name, {"root": {"name": name, "components": [
            {"type": "Map", "fields": {"mapDatas": rows}}]}})


def road_map_scene(camera):
    ids = Ids()
    objects = lighting(ids, sky=True) + [
        {"id": ids(), "name": "Main Camera", "tag": "MainCamera", "position": camera, "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 3000,
                                                      "clearFlags": "Skybox"}}]},
        {"id": ids(), "name": "Weather", "components": [{"type": "SceneChanger",
                                                         "fields": {"sky": asset("RenderTest/Sky")}}]},
        {"id": ids(), "name": "RoadMap", "components": [{"type": "RoadMapCreator", "fields": {
            "maps": [asset("RoadMap/Straight"), asset("RoadMap/Corner"), asset("RoadMap/Ramp")],
            "easyCount": 3, "mediumCount": 2, "hardCount": 1,
            "startMap": asset("RoadMap/Start"), "endMap": asset("RoadMap/End"), "weather": 1}}]},
    ]
    write_json("scenes/RoadMapTest.json", {"objects": objects}, root=ASSETS)


def run_tools(assets, seed):
    subprocess.run([TOOLS, "--assets", assets, "--seed", str(seed), "call", "scenes/RoadMapTest.json",
                    "RoadMap:RoadMapCreator.CreatMap"], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(assets, "scenes", "RoadMapTest.json"), encoding="utf-8") as f:
        scene = json.load(f)
    return next(o for o in scene["objects"] if o["name"] == "RoadMap")["components"][0]["fields"]


def cells(layout):
    end = layout["endMapPosition"]
    return [(0, 0)] + [tuple(round(c) for c in v) for v in layout["mapIndex"]] + \
        [(round(end[0] / TILE), round(end[2] / TILE))]


def road_map():
    road_tiles()
    turn_tables()
    if not os.path.exists(TOOLS):
        sys.exit("make_spline_content.py: build worksite-tools first (%s)" % TOOLS)
    # Try seeds on a scratch copy of the scene beside the real resources.
    road_map_scene([0, 1000, 0])
    scratch = tempfile.mkdtemp(prefix="roadmap-")
    try:
        os.makedirs(os.path.join(scratch, "scenes"))
        os.symlink(os.path.join(ASSETS, "resources"), os.path.join(scratch, "resources"))
        seed = 0
        while True:
            seed += 1
            shutil.copy(os.path.join(ASSETS, "scenes", "RoadMapTest.json"), os.path.join(scratch, "scenes"))
            chain = cells(run_tools(scratch, seed))
            if len(set(chain)) == len(chain):
                break
    finally:
        shutil.rmtree(scratch)
    xs = [c[0] * TILE for c in chain]
    zs = [c[1] * TILE for c in chain]
    # Looking straight down with a vertical field of view of 60 degrees on a 16:9 picture, with some margin.
    half = max((max(zs) - min(zs) + TILE) / 2, (max(xs) - min(xs) + TILE) / 2 * 9 / 16)
    height = round(half / math.tan(math.radians(30)) * 1.1)
    road_map_scene([(max(xs) + min(xs)) / 2, height, (max(zs) + min(zs)) / 2])
    run_tools(ASSETS, seed)


def main():
    spline_mesh_scene()
    road_map()


if __name__ == "__main__":
    main()
