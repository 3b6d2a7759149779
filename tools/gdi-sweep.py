#!/usr/bin/env python3
"""Sweeps of canvas drawing cases and their GDI reference pictures.

  gdi-sweep.py cases DIR [FAMILY...]       write DIR/FAMILY/NAME.case for every case
  gdi-sweep.py references [FAMILY...]      render the cases with the GDI reference
                                           renderer and pack them into tests/platform/gdi/
  gdi-sweep.py pack PPM_DIR [FAMILY...]    pack already rendered PPM_DIR/FAMILY/NAME.ppm
  gdi-sweep.py families                    list the families

Each family becomes two files in tests/platform/gdi/: FAMILY.cases holds every
case (a "case NAME X Y" line, then its commands) and FAMILY.png holds every
reference picture at (X, Y) of one sheet. The canvas tests and
`canvas-render --check` draw the cases and compare them with their cells.

`references` needs the GDI reference renderer (its `render` script named by
the GDI_ORACLE environment variable), which needs Wine; the tests and CI
never do.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "tests", "platform", "gdi")
ORACLE = os.environ.get("GDI_ORACLE")

PEN = "ff0000"
BRUSH = "00ff00"
GAP = "ffff00"
SHEET_WIDTH = 2400
SHEET_BACKGROUND = (0x80, 0x80, 0x80)


class Case:
    """One picture: a size and the commands that draw on it."""

    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.lines = ["size %d %d" % (width, height)]

    def add(self, *lines):
        self.lines.extend(lines)
        return self

    def solid_brush(self, colour):
        # The canvas paints gaps of styled pens with a solid brush's colour.
        return self.add("brush " + colour, "bkmode opaque", "bkcolor " + colour)

    def clear_brush(self):
        return self.add("brush clear", "bkmode transparent")


def pen_line(width, style):
    return "pen %s %d %s" % (PEN, width, style)


# Pens of the closed shapes: name, width, style.
SHAPE_PENS = [
    ("pen1", 1, "solid"),
    ("pen2", 2, "solid"),
    ("pen3", 3, "solid"),
    ("clear", 1, "clear"),
    ("frame2", 2, "insideframe"),
    ("frame3", 3, "insideframe"),
]
MARGIN = 3  # room for wide pens around a shape


def row_of_shapes(name, shapes, height, draw, pen, brush=BRUSH):
    """One case: shapes side by side; shapes are (width, parameter) pairs and
    draw(x, y, width, parameter) gives each one's command."""
    case = Case(name, sum(w + 2 * MARGIN for w, _ in shapes), height + 2 * MARGIN).add(pen)
    if brush:
        case.solid_brush(brush)
    else:
        case.clear_brush()
    x = 0
    for w, parameter in shapes:
        case.add(draw(x + MARGIN, MARGIN, w, parameter))
        x += w + 2 * MARGIN
    return case


def box_command(shape, h):
    return lambda x, y, w, _: "%s %d %d %d %d" % (shape, x, y, x + w, y + h)


def framed(size, width, style):
    """A box side as an inside-frame pen shrinks it."""
    return size - (width - 1) if style == "insideframe" else size


def region_defect(w, h):
    """The reference renderer leaves rows of the region of a narrow, tall
    ellipse unset (uninitialised memory): such corners are left out."""
    return w >= 3 and h >= 2 * (w - 1) ** 2


def ellipse_cases():
    # Every box from 1 x 1 to 64 x 64: one row of widths per height.
    for pen_name, width, style in SHAPE_PENS:
        for h in range(1, 65):
            shapes = [(w, None) for w in range(1, 65)
                      if not region_defect(framed(w, width, style), framed(h, width, style))]
            yield row_of_shapes("ellipse_%s_h%02d" % (pen_name, h), shapes, h, box_command("ellipse", h),
                                pen_line(width, style))
    # The outlines of the narrow boxes left out above, without a fill.
    for pen_name, width, style in SHAPE_PENS[:3]:
        for h in range(8, 65):
            shapes = [(w, None) for w in range(3, 7) if region_defect(w, h)]
            yield row_of_shapes("ellipse_narrow_%s_h%02d" % (pen_name, h), shapes, h, box_command("ellipse", h),
                                pen_line(width, style), None)


def roundrect_cases():
    # Every corner size up to one beyond the box, for a few boxes; the
    # largest box takes a selection of corner heights.
    boxes = [(13, 13, range(15)), (20, 14, range(16)), (9, 23, range(25)), (32, 32, range(34)),
             (64, 40, [0, 1, 2, 3, 4, 5, 8, 13, 21, 34, 39, 40, 41])]
    for w, h, heights in boxes:
        for pen_name, width, style in SHAPE_PENS:
            if pen_name == "frame2":
                continue
            inner_w, inner_h = framed(w, width, style), framed(h, width, style)
            for ch in heights:
                shapes = [(w, cw) for cw in range(0, w + 2)
                          if not region_defect(min(cw, inner_w), min(ch, inner_h))]
                yield row_of_shapes(
                    "roundrect_%dx%d_%s_ch%02d" % (w, h, pen_name, ch), shapes, h,
                    lambda x, y, w, cw, h=h, ch=ch: "roundrect %d %d %d %d %d %d" % (x, y, x + w, y + h, cw, ch),
                    pen_line(width, style))


def rectangle_cases():
    # Wide and inside-frame outlines of every small box, filled and hollow.
    shapes = [(w, None) for w in range(1, 21)]
    for pen_name, width, style in SHAPE_PENS:
        for brush in ("fill", "hollow"):
            for h in range(1, 21):
                yield row_of_shapes("rect_%s_%s_h%02d" % (pen_name, brush, h), shapes, h,
                                    box_command("rect", h), pen_line(width, style), BRUSH if brush == "fill" else None)


def styled_cases():
    # Pattern start and direction round rectangles of every size, round a
    # few ellipses and round rectangles.
    shapes = [(w, None) for w in range(1, 41)]
    for style in ("dot", "dash", "dashdot", "dashdotdot"):
        for h in range(1, 41):
            yield row_of_shapes("styled_%s_h%02d" % (style, h), shapes, h, box_command("rect", h),
                                pen_line(1, style), GAP)
    for style in ("dot", "dash", "dashdot", "dashdotdot"):
        for h in range(1, 41) if style == "dot" else (5, 13, 24, 40):
            shapes = [(w, None) for w in range(1, 41) if not region_defect(w, h)]
            yield row_of_shapes("styled_ellipse_%s_h%02d" % (style, h), shapes, h, box_command("ellipse", h),
                                pen_line(1, style), GAP)
    for ch in range(0, 22, 3):
        shapes = [(32, cw) for cw in range(0, 34, 3) if not region_defect(min(cw, 32), min(ch, 20))]
        yield row_of_shapes("styled_roundrect_ch%02d" % ch, shapes, 20,
                            lambda x, y, w, cw, ch=ch: "roundrect %d %d %d %d %d %d" % (x, y, x + w, y + 20, cw, ch),
                            pen_line(1, "dot"), GAP)


def ring(radius):
    """Offsets on the square ring of a radius, walked round from (radius, 0)."""
    if radius == 0:
        return [(0, 0)]
    points = []
    for i in range(-radius, radius):
        points += [(radius, i), (-i, radius), (-radius, -i), (i, -radius)]
    return sorted(set(points), key=lambda p: (p[1], p[0]))


def grid_case(name, cell, count, per_row):
    rows = (count + per_row - 1) // per_row
    return Case(name, cell * min(count, per_row), cell * rows)


def cell_origin(index, cell, per_row):
    return (index % per_row) * cell, (index // per_row) * cell


def wide_line_cases():
    # LineTo from a cell's centre to every point of square rings of a few radii.
    for width in (2, 3):
        for radius in (0, 1, 2, 3, 4, 5, 7, 10, 16):
            ends = ring(radius)
            cell = 2 * radius + 2 * width + 3
            per_row = 16
            case = grid_case("line_w%d_r%02d" % (width, radius), cell, len(ends), per_row)
            case.add(pen_line(width, "solid"))
            for i, (dx, dy) in enumerate(ends):
                x, y = cell_origin(i, cell, per_row)
                cx, cy = x + cell // 2, y + cell // 2
                case.add("moveto %d %d" % (cx, cy), "lineto %d %d" % (cx + dx, cy + dy))
            yield case


DIRECTIONS = [(6, 0), (6, 2), (6, 5), (4, 6), (1, 6), (0, 6), (-3, 6), (-6, 6),
              (-6, 3), (-6, 0), (-6, -1), (-5, -6), (-2, -6), (0, -6), (3, -6), (6, -4)]


def join_cases():
    # Two-segment polylines turning through every pair of sixteen directions,
    # and the same as a MoveTo/LineTo chain.
    for width in (2, 3):
        for form in ("polyline", "chain"):
            cell = 2 * 12 + 2 * width + 3
            per_row = 16
            case = grid_case("join_%s_w%d" % (form, width), cell, 256, per_row)
            case.add(pen_line(width, "solid"))
            for i, (a, b) in enumerate((a, b) for a in DIRECTIONS for b in DIRECTIONS):
                x, y = cell_origin(i, cell, per_row)
                cx, cy = x + cell // 2, y + cell // 2
                p0 = (cx - a[0], cy - a[1])
                p2 = (cx + b[0], cy + b[1])
                if form == "polyline":
                    case.add("polyline %d %d %d %d %d %d" % (p0 + (cx, cy) + p2))
                else:
                    case.add("moveto %d %d" % p0, "lineto %d %d" % (cx, cy), "lineto %d %d" % p2)
            yield case


POLYGONS = [
    [(8, 4), (12, 8), (4, 8)],
    [(2, 2), (20, 2), (20, 14), (2, 14)],
    [(10, 1), (19, 8), (15, 19), (5, 19), (1, 8)],
    [(3, 3), (18, 6), (6, 18)],
    [(2, 10), (10, 2), (18, 10), (10, 18)],
    [(11, 1), (13, 8), (20, 8), (14, 12), (17, 20), (11, 15), (5, 20), (8, 12), (2, 8), (9, 8)],
    [(4, 2), (7, 2), (4, 17), (1, 17)],
    [(2, 2), (18, 3), (3, 4), (17, 18)],
]


def polygon_cases():
    # Wide outlines of polygons, filled and hollow.
    for width in (1, 2, 3):
        for brush in ("fill", "hollow"):
            cell = 28
            case = grid_case("polygon_w%d_%s" % (width, brush), cell, len(POLYGONS), 8)
            case.add(pen_line(width, "solid"))
            if brush == "fill":
                case.solid_brush(BRUSH)
            else:
                case.clear_brush()
            for i, points in enumerate(POLYGONS):
                x, y = cell_origin(i, cell, 8)
                case.add("polygon " + " ".join("%d %d" % (x + 3 + px, y + 3 + py) for px, py in points))
            yield case


def source_stripes(case, count, vertical):
    """Stripes of distinct colours along one axis, at the origin."""
    for i in range(count):
        colour = "%02x%02x%02x" % ((i * 37) % 256, (i * 91 + 40) % 256, 255 - i * 11)
        case.solid_brush(colour)
        case.add("fillrect %d 0 %d 1" % (i, i + 1) if not vertical else "fillrect 0 %d 1 %d" % (i, i + 1))


def stretch_cases():
    # Every source size 1..20 copied to every size 1..40, along each axis.
    for source in range(1, 21):
        for vertical in (False, True):
            sizes = range(1, 41)
            across = 2 + len(sizes) * 2
            along = 41
            name = "stretch_%s_s%02d" % ("v" if vertical else "h", source)
            case = Case(name, along, across) if not vertical else Case(name, across, along)
            case.solid_brush("ffffff")
            source_stripes(case, source, vertical)
            for j, size in enumerate(sizes):
                at = 2 + 2 * j
                if vertical:
                    case.add("stretch 0 0 1 %d %d 0 %d %d" % (source, at, at + 1, size))
                else:
                    case.add("stretch 0 0 %d 1 0 %d %d %d" % (source, at, size, at + 1))
            yield case
    # Both axes at once, mirrored, and partly outside the picture.
    blocks = [(14, 14, 10, 10), (14, 14, 20, 14), (14, 14, 7, 7), (14, 14, 9, 30), (14, 14, 30, 5),
              (14, 14, -10, 10), (14, 14, 10, -10), (14, 14, -21, -17), (14, 14, 3, 40)]
    yield stretched_blocks("stretch_blocks", blocks, ["stretch 0 0 14 14 -5 -4 12 10", "stretch 0 0 14 14 200 50 220 70"])
    mirrors = [(-14, 14, 10, 10), (14, -14, 10, 10), (-14, -14, 10, 10), (-14, 14, -10, 10), (-14, 14, 20, 20),
               (-14, -14, -20, -20), (-14, 14, -17, 9), (14, 14, -14, 14), (-14, 14, 14, 14), (14, -14, 14, -14)]
    yield stretched_blocks("stretch_mirrors", mirrors, [])


def stretched_blocks(name, blocks, extra):
    """A 14 x 14 picture of distinct colours copied to blocks side by side;
    a negative size runs from the far end."""
    case = Case(name, 250, 64)
    for y in range(14):
        for x in range(14):
            case.add("pixel %d %d %02x%02x%02x" % (x, y, x * 18, y * 18, 255 - (x + y) * 9))
    x = 16
    for sw, sh, dw, dh in blocks:
        sx0, sx1 = (0, sw) if sw > 0 else (-sw - 1, -1)
        sy0, sy1 = (0, sh) if sh > 0 else (-sh - 1, -1)
        x0, x1 = (x, x + dw) if dw > 0 else (x - dw - 1, x - 1)
        y0, y1 = (16, 16 + dh) if dh > 0 else (16 - dh - 1, 15)
        case.add("stretch %d %d %d %d %d %d %d %d" % (sx0, sy0, sx1, sy1, x0, y0, x1, y1))
        x += abs(dw) + 2
    return case.add(*extra)


def mode_cases():
    # Pen modes on a two-coloured ground: which pixels the fill and the pen
    # each touch, and how often.
    shapes = [
        ("pen 102030 1 solid", "brush a0c0e0", "rect 2 2 22 18", "ellipse 26 2 46 18", "roundrect 50 2 74 18 9 7",
         "polygon 78 2 98 10 80 18"),
        ("pen 102030 2 solid", "brush a0c0e0", "rect 2 22 22 38", "ellipse 26 22 46 38", "roundrect 50 22 74 38 9 7",
         "polygon 78 22 98 30 80 38"),
        ("pen 102030 3 solid", "brush clear", "rect 2 42 22 58", "ellipse 26 42 46 58",
         "moveto 50 44", "lineto 70 50", "lineto 60 56", "polyline 76 44 96 50 86 56"),
        ("pen 102030 1 dot", "brush a0c0e0", "bkmode opaque", "bkcolor a0c0e0", "rect 102 2 122 18",
         "ellipse 126 2 146 18", "moveto 150 3", "lineto 170 17", "lineto 150 17"),
        ("pen 102030 1 clear", "brush a0c0e0", "rect 102 22 122 38", "ellipse 126 22 146 38",
         "polygon 150 22 170 30 152 38"),
        ("pen 102030 1 solid", "brush a0c0e0", "moveto 102 44", "lineto 122 56", "lineto 102 56",
         "polyline 126 44 146 56 126 56 140 44"),
    ]
    for mode in ("notxor", "xor", "not", "merge", "mask"):
        case = Case("mode_" + mode, 176, 60).add("clear ffffff").solid_brush("c08040").add("fillrect 0 30 176 60")
        case.add("rop2 " + mode)
        for group in shapes:
            case.add(*group)
        yield case


def fill_cases():
    # FillRect with its corners in and out of order, partly outside the
    # picture too; and pixels set in every pen mode, on two grounds.
    case = Case("fill_corners", 48, 24).add("clear ffffff")
    boxes = [(2, 2, 8, 7), (16, 7, 10, 2), (18, 2, 24, 7), (26, 7, 32, 2), (40, 2, 34, 7),
             (2, 16, 8, 10), (10, 10, 10, 16), (18, 13, 24, 13), (-3, 22, 4, 18), (50, 26, 42, 20)]
    for i, box in enumerate(boxes):
        case.solid_brush("%02x%02x%02x" % (40 + i * 20, 200 - i * 15, (i * 73) % 256))
        case.add("fillrect %d %d %d %d" % box)
    yield case
    for mode in ("copy", "notxor", "xor", "not", "black", "white", "nop", "notcopy", "merge", "mask"):
        case = Case("fill_pixels_" + mode, 12, 6).add("clear ffffff").solid_brush("c08040").add("fillrect 0 3 12 6")
        case.add("rop2 " + mode)
        for i, colour in enumerate(("102030", "a0c0e0", "ff0000", "000000", "ffffff", "33f0a5")):
            case.add("pixel %d 1 %s" % (1 + 2 * i, colour), "pixel %d 4 %s" % (1 + 2 * i, colour))
        # A pixel outside the picture changes nothing.
        case.add("pixel -1 2 102030", "pixel 12 2 102030")
        yield case


def wide_pen_cases():
    # Pens from a little wider than a line to far wider than the picture:
    # where they stop leaving gaps, and that beyond it every pixel is
    # painted once (xor), the same at every width.
    shapes = {
        "line": ["moveto 3 4", "lineto 20 9"],
        "polyline": ["polyline 2 2 20 3 9 12"],
        "polygon": ["polygon 2 2 20 3 9 12"],
        "rect": ["rect 4 3 18 12"],
        "ellipse": ["ellipse 4 3 18 12"],
        "roundrect": ["roundrect 4 3 18 12 6 5"],
        "far": ["moveto -300 -200", "lineto -250 -190"],
        "frame": ["ellipse -40 -40 60 60"],
    }
    widths = list(range(2, 81)) + [100, 150, 200, 300, 500, 1000, 1500]
    for name, commands in shapes.items():
        style = "insideframe" if name == "frame" else "solid"
        for width in widths:
            for mode in ("copy", "xor"):
                case = Case("widepen_%s_%d_%s" % (name, width, mode), 24, 16).add("clear 336699")
                case.add(pen_line(width, style)).solid_brush(BRUSH).add("rop2 " + mode, *commands)
                yield case


FAMILIES = {
    "ellipse": ellipse_cases,
    "roundrect": roundrect_cases,
    "rectangle": rectangle_cases,
    "styled": styled_cases,
    "line": wide_line_cases,
    "join": join_cases,
    "polygon": polygon_cases,
    "stretch": stretch_cases,
    "mode": mode_cases,
    "widepen": wide_pen_cases,
    "fill": fill_cases,
}


# --- pictures ---------------------------------------------------------------

def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:pos + 1 + 3 * w * h]


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)


def pack_indices(indices, depth):
    """Palette indices of one row, several to a byte when the depth allows."""
    if depth == 8:
        return bytes(indices)
    per_byte = 8 // depth
    indices = list(indices)
    indices += [0] * (-len(indices) % per_byte)
    out = bytearray()
    for i in range(0, len(indices), per_byte):
        value = 0
        for index in indices[i:i + per_byte]:
            value = (value << depth) | index
        out.append(value)
    return bytes(out)


def write_png(path, width, height, rgb):
    """A palette PNG of the smallest bit depth when the picture has at most
    256 colours, else RGB."""
    colours = {}
    for i in range(0, len(rgb), 3):
        colours.setdefault(rgb[i:i + 3], len(colours))
        if len(colours) > 256:
            break
    stride = 3 * width
    if len(colours) <= 256:
        depth = next(d for d in (1, 2, 4, 8) if len(colours) <= 1 << d)
        rows = [b"\x00" + pack_indices((colours[rgb[y * stride + x:y * stride + x + 3]] for x in range(0, stride, 3)),
                                       depth)
                for y in range(height)]
        header = struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0)
        extra = png_chunk(b"PLTE", b"".join(colours))
    else:
        rows = [b"\x00" + rgb[y * stride:(y + 1) * stride] for y in range(height)]
        header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
        extra = b""
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra)
        f.write(png_chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + png_chunk(b"IEND", b""))


def layout(sizes):
    """Places cells of the given sizes in shelves; returns positions and sheet size."""
    x = y = shelf = 0
    width = 0
    places = []
    for w, h in sizes:
        if x > 0 and x + w > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf + 1, 0
        places.append((x, y))
        width = max(width, x + w)
        shelf = max(shelf, h)
        x += w + 1
    return places, width, y + shelf


def pack(family, cases, ppm_dir):
    pictures = [read_ppm(os.path.join(ppm_dir, case.name + ".ppm")) for case in cases]
    places, width, height = layout([(p[0], p[1]) for p in pictures])
    sheet = bytearray(bytes(SHEET_BACKGROUND) * (width * height))
    for (x, y), (w, h, rgb) in zip(places, pictures):
        for row in range(h):
            at = 3 * ((y + row) * width + x)
            sheet[at:at + 3 * w] = rgb[3 * w * row:3 * w * (row + 1)]
    os.makedirs(DATA, exist_ok=True)
    write_png(os.path.join(DATA, family + ".png"), width, height, bytes(sheet))
    with open(os.path.join(DATA, family + ".cases"), "w") as f:
        f.write("# GDI references of the %s family: made by tools/gdi-sweep.py, do not edit.\n" % family)
        for (x, y), case in zip(places, cases):
            f.write("case %s %d %d\n" % (case.name, x, y))
            f.write("\n".join(case.lines) + "\n")
    pixels = sum(p[0] * p[1] for p in pictures)
    print("%s: %d cases, %d pixels, sheet %dx%d" % (family, len(cases), pixels, width, height))


def write_cases(directory, family):
    cases = list(FAMILIES[family]())
    os.makedirs(os.path.join(directory, family), exist_ok=True)
    paths = []
    for case in cases:
        path = os.path.join(directory, family, case.name + ".case")
        with open(path, "w") as f:
            f.write("\n".join(case.lines) + "\n")
        paths.append(path)
    return cases, paths


def references(families):
    with tempfile.TemporaryDirectory() as work:
        for family in families:
            cases, paths = write_cases(work, family)
            out = os.path.join(work, "ppm", family)
            # Batches keep the renderer's command line within Windows' limit.
            for first in range(0, len(paths), 100):
                subprocess.run([ORACLE, out] + paths[first:first + 100], check=True)
            pack(family, cases, out)


def main(argv):
    command = argv[0] if argv else ""
    named = [a for a in argv[2 if command in ("cases", "pack") else 1:]]
    for family in named:
        if family not in FAMILIES:
            print("unknown family '%s' (one of %s)" % (family, ", ".join(FAMILIES)), file=sys.stderr)
            return 2
    families = named or list(FAMILIES)
    if command == "families":
        print("\n".join(FAMILIES))
    elif command == "cases" and len(argv) >= 2:
        for family in families:
            write_cases(argv[1], family)
    elif command == "pack" and len(argv) >= 2:
        for family in families:
            pack(family, list(FAMILIES[family]()), os.path.join(argv[1], family))
    elif command == "references":
        if not ORACLE:
            print("references: set GDI_ORACLE to the reference renderer's render script", file=sys.stderr)
            return 2
        references(families)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
