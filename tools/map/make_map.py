#!/usr/bin/env python3
"""Generate the dashboard's map of east China (app/map/map.svg).

Usage:
    python3 tools/map/make_map.py ECHARTS_TGZ [OUTPUT_SVG]

ECHARTS_TGZ is the tarball made by `npm pack echarts@4.9.0`; it is read
directly, nothing is downloaded.  OUTPUT_SVG defaults to app/map/map.svg
next to this tool's repository root.  The Apache-2.0 licence of the data
is copied from the tarball to LICENSE-echarts.txt beside the SVG.

Only the Python 3 standard library is used and the output is byte-for-byte
reproducible from the same tarball.

The SVG is written for Qt 5.15's renderer (QSvgRenderer, SVG Tiny 1.2
feature set): presentation attributes only, no <style>, no clipPath, no
filters or masks, and one font family per text element.  Geometry is
therefore clipped to the page here instead of with a clipPath.
"""

import hashlib
import json
import math
import os
import sys
import tarfile

DATA_MEMBER = "package/map/json/china.json"
LICENSE_MEMBER = "package/LICENSE"
PACKAGE_MEMBER = "package/package.json"
EXPECTED_VERSION = "4.9.0"

# Page (A4 portrait in points); the root element carries exactly these.
PAGE_W_TEXT = "595.28"
PAGE_H_TEXT = "841.89"
PAGE_W = float(PAGE_W_TEXT)
PAGE_H = float(PAGE_H_TEXT)

FONT = "Noto Sans CJK SC"

# Geographic window shown on the page (Web-Mercator style projection).
VIEW_LON_W = 110.6
VIEW_LAT_S = 20.95
VIEW_LAT_N = 38.75

# ---------------------------------------------------------------------------
# Colours (dark dashboard theme)
SEA_INNER = "#0c2443"
SEA_OUTER = "#050c18"
GRATICULE = "#1d3a5c"
GRID_LABEL = "#7ea7cf"
LAND_FILL = "#1c2b40"
LAND_STROKE = "#3a5574"
COAST_GLOW = "#27c6d9"
FOCUS_STROKE = "#46e3ee"
LABEL_CN = "#e9f7ff"
LABEL_EN = "#bfeef5"
LABEL_CN_DIM = "#9db2c9"
LABEL_EN_DIM = "#8fb3d6"
SEA_LABEL = "#7ea7cf"
CAPITAL_RING = "#5ff0f5"
CAPITAL_DOT = "#ffffff"
CITY_DOT = "#ffc861"
CITY_LABEL = "#cfe3f1"
# Labels on the map stand on a thin opaque halo, so that borders, grid lines
# and markers never run through them; the halo's colour is the markers' dark.
# Its width is in pixels (a non-scaling stroke): Qt draws text strokes in a
# coordinate system of its own, scaled by the font size, so that a width in
# map units would come out a fraction as wide as other renderers draw it.
HALO = "#0a1a2c"
HALO_WIDTH = 4

# Font sizes in map units. The dashboard shows the map fitted to its card at
# about 0.86 of its size, where the smallest label is still 11 pixels high.
SIZE_SMALL = 13
SIZE_SEA = 16
SIZE_NEAR = 16
SIZE_FOCUS = 20
SIZE_TITLE = 22

# Provinces: adcode -> (English name, role, fill, label lon, label lat)
# role "focus" = the five highlighted provinces, "near" = labelled
# neighbours, "ctx" = drawn for context only.
PROVINCES = {
    "310000": ("SHANGHAI", "focus", "#1d8fa0", None, None),
    "320000": ("JIANGSU", "focus", "#11606f", 119.45, 33.55),
    "330000": ("ZHEJIANG", "focus", "#0f5a68", 120.3, 28.85),
    "340000": ("ANHUI", "focus", "#14505f", 117.15, 32.85),
    "350000": ("FUJIAN", "focus", "#126470", 117.45, 25.95),
    "370000": ("SHANDONG", "near", LAND_FILL, 118.15, 36.35),
    "410000": ("HENAN", "near", LAND_FILL, 113.45, 33.75),
    "420000": ("HUBEI", "near", LAND_FILL, 112.55, 31.25),
    "360000": ("JIANGXI", "near", LAND_FILL, 115.75, 27.15),
    "440000": ("GUANGDONG", "near", LAND_FILL, 114.35, 24.05),
    "710000": ("TAIWAN", "near", LAND_FILL, 120.95, 23.75),
    "430000": ("HUNAN", "near", LAND_FILL, 111.55, 27.35),
    "130000": ("HEBEI", "near", LAND_FILL, 115.65, 37.85),
    "140000": ("SHANXI", "near", LAND_FILL, 111.85, 36.55),
    "450000": ("GUANGXI", "ctx", LAND_FILL, None, None),
    "610000": ("SHAANXI", "ctx", LAND_FILL, None, None),
    "500000": ("CHONGQING", "ctx", LAND_FILL, None, None),
    "520000": ("GUIZHOU", "ctx", LAND_FILL, None, None),
    "460000": ("HAINAN", "ctx", LAND_FILL, None, None),
    "120000": ("TIANJIN", "ctx", LAND_FILL, None, None),
    "210000": ("LIAONING", "ctx", LAND_FILL, None, None),
    "810000": ("HONG KONG", "ctx", LAND_FILL, None, None),
    "820000": ("MACAO", "ctx", LAND_FILL, None, None),
}

# Shanghai is too small for an inside label: it goes into the sea.
SHANGHAI_LABEL = (122.55, 31.55)

# Provincial capitals (known coordinates, not the data's label points):
# adcode -> (Chinese, lon, lat, label side)
CAPITALS = {
    "310000": ("上海", 121.47, 31.23, None),
    "320000": ("南京", 118.80, 32.06, "w"),
    "330000": ("杭州", 120.16, 30.27, "w"),
    "340000": ("合肥", 117.23, 31.82, "w"),
    "350000": ("福州", 119.30, 26.08, "w"),
    "370000": ("济南", 117.00, 36.65, "e"),
    "410000": ("郑州", 113.63, 34.75, "e"),
    "420000": ("武汉", 114.31, 30.59, "e"),
    "360000": ("南昌", 115.86, 28.68, "e"),
    "440000": ("广州", 113.26, 23.13, "w"),
    "710000": ("台北", 121.56, 25.04, "e"),
    "430000": ("长沙", 112.94, 28.23, "e"),
    "130000": ("石家庄", 114.51, 38.04, "w"),
    "140000": ("太原", 112.55, 37.87, "e"),
}

# Further cities of the focus provinces and their neighbourhood, shown as
# small markers: (Chinese, lon, lat, label side or None)
CITIES = [
    ("苏州", 120.62, 31.30, None),
    ("无锡", 120.30, 31.57, None),
    ("常州", 119.97, 31.81, None),
    ("南通", 120.89, 31.98, None),
    ("扬州", 119.41, 32.39, None),
    ("徐州", 117.28, 34.20, "e"),
    ("连云港", 119.22, 34.60, "e"),
    ("盐城", 120.16, 33.35, None),
    ("宁波", 121.55, 29.87, "e"),
    ("温州", 120.70, 28.00, "w"),
    ("绍兴", 120.58, 30.00, None),
    ("金华", 119.65, 29.08, None),
    ("台州", 121.42, 28.66, None),
    ("芜湖", 118.43, 31.35, None),
    ("蚌埠", 117.39, 32.92, None),
    ("安庆", 117.05, 30.53, None),
    ("阜阳", 115.81, 32.89, None),
    ("黄山", 118.34, 29.71, None),
    ("厦门", 118.09, 24.48, "s"),
    ("泉州", 118.68, 24.87, None),
    ("漳州", 117.65, 24.51, None),
    ("南平", 118.18, 26.64, None),
    ("龙岩", 117.02, 25.08, None),
    ("青岛", 120.38, 36.07, "e"),
    ("烟台", 121.45, 37.46, "e"),
    ("深圳", 114.06, 22.54, None),
    ("汕头", 116.68, 23.35, None),
    ("九江", 116.00, 29.71, None),
    ("赣州", 114.93, 25.83, None),
    ("洛阳", 112.45, 34.62, None),
    ("宜昌", 111.29, 30.69, None),
    ("高雄", 120.31, 22.63, None),
]

# Sea and strait names: (Chinese, English, lon, lat, rotation degrees)
SEAS = [
    ("黄 海", "YELLOW SEA", 122.95, 36.3, 0),
    ("东 海", "EAST CHINA SEA", 123.0, 28.35, 0),
    ("台湾海峡", "TAIWAN STRAIT", 119.75, 23.85, -42),
    ("南 海", "SOUTH CHINA SEA", 112.55, 21.3, 0),
    ("渤 海", "BOHAI SEA", 119.9, 38.05, 0),
]


# ---------------------------------------------------------------------------
# Data decoding

def decode_ring(encoded, offset, scale):
    """Decode one ring of the compact encoding into (lon, lat) degrees."""
    prev_x, prev_y = offset
    points = []
    for i in range(0, len(encoded) - 1, 2):
        x = ord(encoded[i]) - 64
        y = ord(encoded[i + 1]) - 64
        x = (x >> 1) ^ -(x & 1)
        y = (y >> 1) ^ -(y & 1)
        x += prev_x
        y += prev_y
        prev_x, prev_y = x, y
        points.append((x / scale, y / scale))
    return points


def feature_rings(feature, encoded, scale):
    """All rings of a feature's (Multi)Polygon as lists of (lon, lat)."""
    geometry = feature["geometry"]
    if geometry["type"] == "Polygon":
        polygons = [geometry["coordinates"]]
        offsets = [geometry.get("encodeOffsets")]
    elif geometry["type"] == "MultiPolygon":
        polygons = geometry["coordinates"]
        offsets = geometry.get("encodeOffsets") or [None] * len(polygons)
    else:
        return []
    rings = []
    for polygon, polygon_offsets in zip(polygons, offsets):
        for index, ring in enumerate(polygon):
            if encoded:
                rings.append(decode_ring(ring, polygon_offsets[index], scale))
            else:
                rings.append([(float(p[0]), float(p[1])) for p in ring])
    return rings


# ---------------------------------------------------------------------------
# Projection

def merc_y(lat):
    return math.log(math.tan(math.pi / 4 + math.radians(lat) / 2))


SCALE = PAGE_H / (merc_y(VIEW_LAT_N) - merc_y(VIEW_LAT_S))  # px per radian
Y_TOP = merc_y(VIEW_LAT_N)
VIEW_LON_E = VIEW_LON_W + math.degrees(PAGE_W / SCALE)


def project(lon, lat):
    x = math.radians(lon - VIEW_LON_W) * SCALE
    y = (Y_TOP - merc_y(lat)) * SCALE
    return x, y


def inverse_lat(y):
    m = Y_TOP - y / SCALE
    return math.degrees(2 * math.atan(math.exp(m)) - math.pi / 2)


# ---------------------------------------------------------------------------
# Geometry helpers

def clip_ring(points, xmin, ymin, xmax, ymax):
    """Sutherland-Hodgman clip of a closed ring against a rectangle."""
    def clip(pts, inside, cross):
        out = []
        if not pts:
            return out
        prev = pts[-1]
        prev_in = inside(prev)
        for cur in pts:
            cur_in = inside(cur)
            if cur_in:
                if not prev_in:
                    out.append(cross(prev, cur))
                out.append(cur)
            elif prev_in:
                out.append(cross(prev, cur))
            prev, prev_in = cur, cur_in
        return out

    def x_cross(xc):
        def f(a, b):
            t = (xc - a[0]) / (b[0] - a[0])
            return (xc, a[1] + t * (b[1] - a[1]))
        return f

    def y_cross(yc):
        def f(a, b):
            t = (yc - a[1]) / (b[1] - a[1])
            return (a[0] + t * (b[0] - a[0]), yc)
        return f

    pts = clip(points, lambda p: p[0] >= xmin, x_cross(xmin))
    pts = clip(pts, lambda p: p[0] <= xmax, x_cross(xmax))
    pts = clip(pts, lambda p: p[1] >= ymin, y_cross(ymin))
    pts = clip(pts, lambda p: p[1] <= ymax, y_cross(ymax))
    return pts


def simplify(points, tolerance):
    """Douglas-Peucker simplification of a closed ring (iterative)."""
    if len(points) < 5:
        return points
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    # Split a closed ring at its farthest point from the start so that
    # both halves are open polylines.
    far = max(range(len(points)),
              key=lambda i: (points[i][0] - points[0][0]) ** 2
              + (points[i][1] - points[0][1]) ** 2)
    keep[far] = True
    stack = [(0, far), (far, len(points) - 1)]
    tol2 = tolerance * tolerance
    while stack:
        first, last = stack.pop()
        if last - first < 2:
            continue
        ax, ay = points[first]
        bx, by = points[last]
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        best, best_d = -1, -1.0
        for i in range(first + 1, last):
            px, py = points[i]
            if length2 == 0:
                d = (px - ax) ** 2 + (py - ay) ** 2
            else:
                t = ((px - ax) * dx + (py - ay) * dy) / length2
                t = max(0.0, min(1.0, t))
                d = (ax + t * dx - px) ** 2 + (ay + t * dy - py) ** 2
            if d > best_d:
                best, best_d = i, d
        if best_d > tol2:
            keep[best] = True
            stack.append((first, best))
            stack.append((best, last))
    return [p for p, k in zip(points, keep) if k]


def ring_area(points):
    area = 0.0
    for i in range(len(points)):
        x1, y1 = points[i - 1]
        x2, y2 = points[i]
        area += x1 * y2 - x2 * y1
    return area / 2


def fmt(value):
    """Number with at most one decimal and no trailing zeros."""
    text = "%.1f" % value
    if text.endswith(".0"):
        text = text[:-2]
    if text == "-0":
        text = "0"
    return text


def ring_path(points):
    """Compact absolute path data for one closed ring."""
    coords = []
    last = None
    for x, y in points:
        item = (fmt(x), fmt(y))
        if item != last:
            coords.append(item)
            last = item
    if len(coords) > 1 and coords[0] == coords[-1]:
        coords.pop()
    if len(coords) < 3:
        return ""
    head = "M%s %s" % coords[0]
    rest = " ".join("%s %s" % c for c in coords[1:])
    return head + "L" + rest + "Z"


def province_path(rings):
    margin = 3.0  # clip just outside the page so edge strokes stay hidden
    parts = []
    for ring in rings:
        projected = [project(lon, lat) for lon, lat in ring]
        clipped = clip_ring(projected, -margin, -margin,
                            PAGE_W + margin, PAGE_H + margin)
        if len(clipped) < 3 or abs(ring_area(clipped)) < 0.3:
            continue
        simplified = simplify(clipped, 0.3)
        data = ring_path(simplified)
        if data:
            parts.append(data)
    return "".join(parts)


def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def text_el(x, y, content, size, fill, anchor="middle", weight=None,
            extra=""):
    attrs = ['x="%s"' % fmt(x), 'y="%s"' % fmt(y),
             'font-family="%s"' % FONT, 'font-size="%s"' % fmt(size),
             'fill="%s"' % fill]
    if anchor != "start":
        attrs.append('text-anchor="%s"' % anchor)
    if weight:
        attrs.append('font-weight="%s"' % weight)
    if extra:
        attrs.append(extra)
    return "<text %s>%s</text>" % (" ".join(attrs), esc(content))


def map_label(x, y, content, size, fill, anchor="middle", weight=None):
    """A label on the map: its halo, then the text over it."""
    halo = ('stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'vector-effect="non-scaling-stroke"' % (HALO, HALO_WIDTH))
    return (text_el(x, y, content, size, HALO, anchor, weight, halo) + "\n"
            + text_el(x, y, content, size, fill, anchor, weight))


# ---------------------------------------------------------------------------
# Document

def build_svg(features, encoded, scale):
    by_id = {}
    for feature in features:
        fid = str(feature.get("id") or feature["properties"].get("id"))
        by_id[fid] = feature

    out = []
    w = out.append
    w('<?xml version="1.0" encoding="UTF-8"?>')
    w('<svg xmlns="http://www.w3.org/2000/svg" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" '
      'width="%spx" height="%spx" viewBox="0 0 %s %s">'
      % (PAGE_W_TEXT, PAGE_H_TEXT, PAGE_W_TEXT, PAGE_H_TEXT))
    w('<title>East China - provinces, capitals and cities</title>')
    w('<desc>Generated by tools/map/make_map.py from map/json/china.json of '
      'the echarts 4.9.0 npm package (Apache-2.0); the data was decoded, '
      'projected, subset, clipped and simplified. See NOTICE.md.</desc>')
    w('<defs>')
    cx, cy = project(120.5, 30.5)
    w('<radialGradient id="sea" gradientUnits="userSpaceOnUse" '
      'cx="%s" cy="%s" r="620">' % (fmt(cx), fmt(cy)))
    w('<stop offset="0" stop-color="%s"/>' % SEA_INNER)
    w('<stop offset="1" stop-color="%s"/>' % SEA_OUTER)
    w('</radialGradient>')
    w('</defs>')

    # Layer 0: reference layer for tracing, hidden.
    w('<g id="reference" display="none"></g>')

    # Sea
    w('<g id="sea-area">')
    w('<rect x="0" y="0" width="%s" height="%s" fill="url(#sea)"/>'
      % (PAGE_W_TEXT, PAGE_H_TEXT))
    w('</g>')

    # Graticule every 2 degrees
    w('<g id="graticule" fill="none" stroke="%s" stroke-width="0.5">'
      % GRATICULE)
    lon = 110
    while lon <= VIEW_LON_E:
        x, _ = project(lon, 30)
        if 2 < x < PAGE_W - 2:
            w('<line x1="%s" y1="0" x2="%s" y2="%s"/>'
              % (fmt(x), fmt(x), PAGE_H_TEXT))
        lon += 2
    lat = 22
    while lat <= VIEW_LAT_N:
        _, y = project(120, lat)
        if 2 < y < PAGE_H - 2:
            w('<line x1="0" y1="%s" x2="%s" y2="%s"/>'
              % (fmt(y), PAGE_W_TEXT, fmt(y)))
        lat += 2
    w('</g>')

    # Land
    paths = {}
    for fid in PROVINCES:
        feature = by_id.get(fid)
        if feature is None:
            raise SystemExit("province %s missing from the data" % fid)
        data = province_path(feature_rings(feature, encoded, scale))
        if data:
            paths[fid] = data

    # Soft coastal glow: a wide translucent stroke under every land shape;
    # the fills above hide it on inland borders.
    # The outlines are stored once, unstyled, and drawn twice through
    # <use>: first as a soft coastal glow (a wide translucent stroke that
    # the fills above hide on inland borders), then filled and outlined.
    w('<defs>')
    for fid, data in paths.items():
        w('<path id="shape%s" d="%s"/>' % (fid, data))
    w('</defs>')
    w('<g id="coast-glow" fill="none" stroke="%s" stroke-opacity="0.16" '
      'stroke-width="5" stroke-linejoin="round">' % COAST_GLOW)
    for fid in paths:
        w('<use xlink:href="#shape%s"/>' % fid)
    w('</g>')

    w('<g id="provinces" stroke-linejoin="round" fill-rule="evenodd">')
    for fid in paths:
        english, role, fill, _, _ = PROVINCES[fid]
        if role == "focus":
            continue
        w('<use id="p%s" xlink:href="#shape%s" fill="%s" stroke="%s" '
          'stroke-width="0.7"/>' % (fid, fid, fill, LAND_STROKE))
    w('</g>')
    w('<g id="focus-provinces" stroke-linejoin="round" fill-rule="evenodd">')
    for fid in paths:
        english, role, fill, _, _ = PROVINCES[fid]
        if role != "focus":
            continue
        w('<use id="p%s" xlink:href="#shape%s" fill="%s" stroke="%s" '
          'stroke-width="0.9" stroke-opacity="0.85"/>'
          % (fid, fid, fill, FOCUS_STROKE))
    w('</g>')

    # Graticule labels along the left and top edges
    w('<g id="graticule-labels">')
    lon = 112
    while lon <= VIEW_LON_E - 0.5:
        x, _ = project(lon, 30)
        w(map_label(x + 3, 14, "%d°E" % lon, SIZE_SMALL, GRID_LABEL,
                    "start"))
        lon += 2
    lat = 22
    while lat <= VIEW_LAT_N - 0.5:
        _, y = project(120, lat)
        w(map_label(PAGE_W - 4, y - 3, "%d°N" % lat, SIZE_SMALL, GRID_LABEL,
                    "end"))
        lat += 2
    w('</g>')

    # Sea names
    w('<g id="sea-names">')
    for chinese, english, lon, lat, rotation in SEAS:
        x, y = project(lon, lat)
        extra = ""
        if rotation:
            extra = 'transform="rotate(%d %s %s)"' % (rotation, fmt(x),
                                                       fmt(y))
        w('<g %s>' % extra if extra else '<g>')
        size = SIZE_SMALL if rotation else SIZE_SEA
        w(map_label(x, y, chinese, size, SEA_LABEL, "middle"))
        w(map_label(x, y + SIZE_SMALL + 1, english, SIZE_SMALL, SEA_LABEL,
                    "middle"))
        w('</g>')
    w('</g>')

    # City markers
    w('<g id="city-markers">')
    for chinese, lon, lat, side in CITIES:
        x, y = project(lon, lat)
        w('<circle cx="%s" cy="%s" r="1.9" fill="%s" fill-opacity="0.9" '
          'stroke="#2a1a00" stroke-width="0.4"/>' % (fmt(x), fmt(y),
                                                     CITY_DOT))
        if side:
            w(city_label(x, y, chinese, side, SIZE_SMALL, CITY_LABEL, 3.5))
    w('</g>')

    # Capital markers
    w('<g id="capital-markers">')
    for fid, (chinese, lon, lat, side) in CAPITALS.items():
        x, y = project(lon, lat)
        if not (0 < x < PAGE_W and 0 < y < PAGE_H):
            continue
        focus = PROVINCES[fid][1] == "focus"
        ring_colour = CAPITAL_RING if focus else "#7fa6c6"
        w('<circle cx="%s" cy="%s" r="6" fill="%s" fill-opacity="0.18"/>'
          % (fmt(x), fmt(y), ring_colour))
        w('<circle cx="%s" cy="%s" r="3.6" fill="#0a1a2c" stroke="%s" '
          'stroke-width="1.2"/>' % (fmt(x), fmt(y), ring_colour))
        w('<circle cx="%s" cy="%s" r="1.5" fill="%s"/>'
          % (fmt(x), fmt(y), CAPITAL_DOT))
        if side:
            w(city_label(x, y, chinese, side, SIZE_SMALL,
                         LABEL_CN if focus else LABEL_CN_DIM, 6))
    w('</g>')

    # Province names
    w('<g id="province-names">')
    for fid, (english, role, _, lon, lat) in PROVINCES.items():
        if role == "ctx":
            continue
        chinese = by_id[fid]["properties"]["name"]
        if fid == "310000":
            lon, lat = SHANGHAI_LABEL
        x, y = project(lon, lat)
        if role == "focus":
            w(map_label(x, y, chinese, SIZE_FOCUS, LABEL_CN, "middle",
                        "bold"))
            w(map_label(x, y + SIZE_SMALL + 2, english, SIZE_SMALL, LABEL_EN,
                        "middle"))
        else:
            w(map_label(x, y, chinese, SIZE_NEAR, LABEL_CN_DIM, "middle"))
            w(map_label(x, y + SIZE_SMALL + 1, english, SIZE_SMALL,
                        LABEL_EN_DIM, "middle"))
    w('</g>')

    draw_title(w)
    draw_legend(w)
    draw_scale_and_north(w)

    w('</svg>')
    return "\n".join(out) + "\n"


def city_label(x, y, text, side, size, fill, gap):
    if side == "e":
        return map_label(x + gap, y + size * 0.35, text, size, fill, "start")
    if side == "w":
        return map_label(x - gap, y + size * 0.35, text, size, fill, "end")
    if side == "n":
        return map_label(x, y - gap, text, size, fill, "middle")
    return map_label(x, y + gap + size * 0.8, text, size, fill, "middle")


def panel(w, x, y, width, height, opacity):
    w('<rect x="%s" y="%s" width="%s" height="%s" rx="4" ry="4" '
      'fill="#07162a" fill-opacity="0.86" stroke="%s" stroke-opacity="%s" '
      'stroke-width="0.8"/>' % (fmt(x), fmt(y), fmt(width), fmt(height),
                                FOCUS_STROKE, opacity))


def draw_title(w):
    # In the Yellow Sea, below the Shandong peninsula.
    x0, y0 = 430, 150
    w('<g id="title">')
    panel(w, x0, y0, 158, 62, "0.5")
    w('<rect x="%s" y="%s" width="3" height="42" fill="%s"/>'
      % (x0 + 10, y0 + 10, FOCUS_STROKE))
    w(text_el(x0 + 20, y0 + 31, "华东地区", SIZE_TITLE, LABEL_CN, "start",
              "bold"))
    w(text_el(x0 + 20, y0 + 50, "EAST CHINA", SIZE_SMALL, LABEL_EN,
              "start"))
    w('</g>')


def draw_legend(w):
    # Along the bottom edge, in the sea south of Guangdong.
    x0, y0, width, height = 150, 790, 300, 48
    w('<g id="legend">')
    panel(w, x0, y0, width, height, "0.3")
    items = [
        ("focus", "华东五省市", "Focus"),
        ("capital", "省会城市", "Capital"),
        ("land", "邻近省份", "Neighbour"),
        ("city", "主要城市", "City"),
    ]
    for i, (kind, chinese, english) in enumerate(items):
        ix = x0 + 16 + (i % 2) * 146
        cy = y0 + 15 + (i // 2) * 19
        if kind == "focus":
            w('<rect x="%s" y="%s" width="14" height="8" fill="#11606f" '
              'stroke="%s" stroke-width="0.8"/>'
              % (fmt(ix - 7), fmt(cy - 4), FOCUS_STROKE))
        elif kind == "land":
            w('<rect x="%s" y="%s" width="14" height="8" fill="%s" '
              'stroke="%s" stroke-width="0.8"/>'
              % (fmt(ix - 7), fmt(cy - 4), LAND_FILL, LAND_STROKE))
        elif kind == "capital":
            w('<circle cx="%s" cy="%s" r="3.6" fill="#0a1a2c" stroke="%s" '
              'stroke-width="1.2"/>' % (fmt(ix), fmt(cy), CAPITAL_RING))
            w('<circle cx="%s" cy="%s" r="1.5" fill="%s"/>'
              % (fmt(ix), fmt(cy), CAPITAL_DOT))
        else:
            w('<circle cx="%s" cy="%s" r="1.9" fill="%s"/>'
              % (fmt(ix), fmt(cy), CITY_DOT))
        w(text_el(ix + 12, cy + 4.5, chinese, SIZE_SMALL, LABEL_CN, "start"))
        w(text_el(ix + 12 + len(chinese) * SIZE_SMALL + 4, cy + 4.5, english,
                  SIZE_SMALL, LABEL_EN_DIM, "start"))
    w('</g>')


def draw_scale_and_north(w):
    # Scale bar valid at 30 N (the Mercator scale varies with latitude).
    lat = 30.0
    px_per_km = SCALE / (6371.0 * math.cos(math.radians(lat)))
    length = 200 * px_per_km
    x0, y0 = 578 - length - 22, 822
    w('<g id="scale-bar">')
    w('<rect x="%s" y="%s" width="%s" height="3" fill="#07162a" '
      'stroke="%s" stroke-width="0.6"/>' % (fmt(x0), y0, fmt(length),
                                            LABEL_EN_DIM))
    w('<rect x="%s" y="%s" width="%s" height="3" fill="%s"/>'
      % (fmt(x0), y0, fmt(length / 2), LABEL_EN_DIM))
    for km in (0, 100, 200):
        w(map_label(x0 + km * px_per_km, y0 - 4, str(km), SIZE_SMALL,
                    LABEL_EN_DIM, "middle"))
    w(map_label(x0 + length / 2, y0 + 16, "km at 30°N", SIZE_SMALL,
                LABEL_EN_DIM, "middle"))
    w('</g>')
    # North arrow
    nx, ny = 566, 772
    w('<g id="north-arrow">')
    w('<path d="M%s %sL%s %sL%s %sZ" fill="%s"/>'
      % (nx, ny - 14, nx + 6, ny + 6, nx, ny + 2, FOCUS_STROKE))
    w('<path d="M%s %sL%s %sL%s %sZ" fill="%s"/>'
      % (nx, ny - 14, nx - 6, ny + 6, nx, ny + 2, "#1d6f7c"))
    w(map_label(nx, ny - 18, "N", SIZE_SMALL, LABEL_EN, "middle", "bold"))
    w('</g>')


# ---------------------------------------------------------------------------

def read_member(archive, name):
    member = archive.extractfile(name)
    if member is None:
        raise SystemExit("%s not found in the package" % name)
    return member.read()


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) >= 2 else 2
    tgz = argv[1]
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(here, "..", "..", "app", "map", "map.svg")
    out_path = os.path.normpath(argv[2] if len(argv) > 2 else default_out)

    with tarfile.open(tgz, "r:gz") as archive:
        package = json.loads(read_member(archive, PACKAGE_MEMBER))
        if package.get("version") != EXPECTED_VERSION:
            print("warning: package version is %s, expected %s"
                  % (package.get("version"), EXPECTED_VERSION),
                  file=sys.stderr)
        raw = read_member(archive, DATA_MEMBER)
        license_text = read_member(archive, LICENSE_MEMBER)

    data = json.loads(raw.decode("utf-8"))
    encoded = bool(data.get("UTF8Encoding"))
    scale = float(data.get("UTF8Scale") or 1024)

    # Sanity check of the decoding: Shanghai lies around 121.5E 31.2N.
    for feature in data["features"]:
        if str(feature.get("id")) == "310000":
            pts = [p for r in feature_rings(feature, encoded, scale)
                   for p in r]
            lon = sum(p[0] for p in pts) / len(pts)
            lat = sum(p[1] for p in pts) / len(pts)
            if not (120.5 < lon < 122.5 and 30.5 < lat < 32.0):
                raise SystemExit("decoding check failed: Shanghai at "
                                 "%.3f, %.3f" % (lon, lat))

    svg = build_svg(data["features"], encoded, scale)
    os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg)
    license_path = os.path.join(os.path.dirname(out_path),
                                "LICENSE-echarts.txt")
    with open(license_path, "wb") as f:
        f.write(license_text)
    print("china.json sha256 %s" % hashlib.sha256(raw).hexdigest())
    print("wrote %s (%d bytes)" % (out_path, len(svg.encode("utf-8"))))
    print("wrote %s" % license_path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
