"""Shared parts of the road-sign drawings: colours, blank shapes per group, pictograms.

Every sign is drawn in a 100-unit box unless its entry gives another size.
"""

import html
import math
from typing import NamedTuple

RED = "#c8102e"
BLUE = "#1457a8"
YELLOW = "#f7c600"
BLACK = "#1a1a1a"
WHITE = "#ffffff"
GREY = "#8a8a8a"
FONT = "font-family=\"Liberation Sans, DejaVu Sans, Arial, sans-serif\" font-weight=\"bold\""

W_TRI = 100


class Sign(NamedTuple):
    number: str          # Kazakh number, e.g. "3.18.1"
    name: str
    meaning: str         # what it means and where it acts, our wording
    body: str            # SVG body in the sign's own box
    size: tuple = None   # (width, height) of the box; None is 100 x 100
    source: str = ""     # where the rules say it, e.g. "прил. 1 к ПДД РК"
    related: tuple = ()  # numbers of the end-of-zone sign, plates that change it, ...


# ---------------------------------------------------------------- primitives

def svg_doc(width, height, body, label):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
        f'width="{width}" height="{height}" role="img" aria-label="{html.escape(label)}">'
        f"<title>{html.escape(label)}</title>{body}</svg>\n"
    )


def g(body, dx=0, dy=0, s=1.0, rot=0, flip=False):
    """Places a pictogram: translate, then rotate, scale, optional mirror."""
    parts = [f"translate({dx:g} {dy:g})"]
    if rot:
        parts.append(f"rotate({rot:g})")
    if s != 1.0:
        parts.append(f"scale({s:g})")
    if flip:
        parts.append("scale(-1 1)")
    return f'<g transform="{" ".join(parts)}">{body}</g>'


def text(x, y, s, size, color=BLACK, anchor="middle"):
    return (f'<text x="{x:g}" y="{y:g}" font-size="{size:g}" fill="{color}" '
            f'text-anchor="{anchor}" {FONT}>{html.escape(s)}</text>')


def arrow(d, base, tip, w, color):
    """A stroked shaft (path d ending at base) and a filled head base->tip."""
    bx, by = base
    tx, ty = tip
    vx, vy = tx - bx, ty - by
    n = math.hypot(vx, vy) or 1.0
    px, py = -vy / n, vx / n
    hw = w * 1.35
    head = (f"{bx + px * hw:.1f},{by + py * hw:.1f} {tx:.1f},{ty:.1f} "
            f"{bx - px * hw:.1f},{by - py * hw:.1f}")
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w:g}" '
            f'stroke-linejoin="round"/><polygon points="{head}" fill="{color}"/>')


def slash(color=RED, w=8, r=40, cx=50, cy=50, back=True):
    """Red bar of prohibition and of the 'end of' signs, from top left down to bottom right.

    The bar runs the same way on every sign. `back` is kept so older calls still
    work; it changes nothing (a crossed sign such as 3.27 uses cross()).
    """
    k = r * 0.707
    return (f'<line x1="{cx - k:g}" y1="{cy - k:g}" x2="{cx + k:g}" y2="{cy + k:g}" '
            f'stroke="{color}" stroke-width="{w:g}"/>')


def end_stripes(cx=50, cy=50, r=44, color=BLACK):
    """Thin diagonal lines of the 'end of zone' signs, clipped to a circle."""
    lines = []
    for off in (-9, -4.5, 0, 4.5, 9):
        k = r * 0.92
        ox, oy = off * 0.707, off * 0.707
        lines.append(f'<line x1="{cx + k * 0.707 + ox:.1f}" y1="{cy - k * 0.707 + oy:.1f}" '
                     f'x2="{cx - k * 0.707 + ox:.1f}" y2="{cy + k * 0.707 + oy:.1f}" '
                     f'stroke="{color}" stroke-width="1.8"/>')
    return "".join(lines)


# ---------------------------------------------------------------- pictograms
# Each pictogram is drawn in its own small box; g() places and scales it.

def car(c=BLACK):  # box 40 x 22, side view, facing right
    return (f'<path d="M1 15 L3 9 L10 8 L15 2 L28 2 L33 8 L38 9 L39 15 Z" fill="{c}"/>'
            f'<circle cx="10" cy="16" r="4.2" fill="{c}"/><circle cx="30" cy="16" r="4.2" fill="{c}"/>')


def car_front(c=BLACK):  # box 30 x 24, front view
    return (f'<path d="M3 12 L6 3 L24 3 L27 12 L29 13 L29 20 L1 20 L1 13 Z" fill="{c}"/>'
            f'<rect x="3" y="19" width="6" height="5" fill="{c}"/><rect x="21" y="19" width="6" height="5" fill="{c}"/>')


def truck(c=BLACK):  # box 46 x 24, facing right
    return (f'<rect x="0" y="1" width="29" height="15" fill="{c}"/>'
            f'<path d="M31 5 L39 5 L45 11 L45 16 L31 16 Z" fill="{c}"/>'
            f'<circle cx="8" cy="18" r="4.2" fill="{c}"/><circle cx="19" cy="18" r="4.2" fill="{c}"/>'
            f'<circle cx="38" cy="18" r="4.2" fill="{c}"/>')


def motorcycle(c=BLACK):  # box 40 x 24
    return (f'<circle cx="8" cy="16" r="6" fill="none" stroke="{c}" stroke-width="3"/>'
            f'<circle cx="32" cy="16" r="6" fill="none" stroke="{c}" stroke-width="3"/>'
            f'<path d="M8 16 L16 8 L26 8 L32 16 M26 8 L29 2 L34 2 M13 8 L21 8" fill="none" '
            f'stroke="{c}" stroke-width="3.4" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M15 9 L27 9 L23 14 L17 14 Z" fill="{c}"/>')


def bicycle(c=BLACK):  # box 40 x 24
    return (f'<circle cx="8" cy="16" r="6.5" fill="none" stroke="{c}" stroke-width="2.6"/>'
            f'<circle cx="32" cy="16" r="6.5" fill="none" stroke="{c}" stroke-width="2.6"/>'
            f'<path d="M8 16 L15 6 L27 6 L32 16 M15 6 L20 16 L27 6 M13 3 L18 3 M27 6 L26 2 L30 2" '
            f'fill="none" stroke="{c}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>')


def pedestrian(c=BLACK):  # box 20 x 40, walking to the right
    return (f'<circle cx="11" cy="4" r="4" fill="{c}"/>'
            f'<path d="M10 10 L8 23 M10 11 L16 18 L19 16 M10 11 L4 18 M8 23 L14 30 L15 39 M8 23 L4 31 L1 38" '
            f'fill="none" stroke="{c}" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>')


def children(c=BLACK):  # box 36 x 40: a grown child and a small one
    return g(pedestrian(c), 0, 0) + g(pedestrian(c), 20, 12, 0.7)


def tractor(c=BLACK):  # box 40 x 26
    return (f'<circle cx="10" cy="17" r="8.5" fill="{c}"/><circle cx="33" cy="21" r="4.5" fill="{c}"/>'
            f'<rect x="4" y="0" width="13" height="9" fill="none" stroke="{c}" stroke-width="2.6"/>'
            f'<path d="M14 7 L38 12 L38 18 L17 18 Z" fill="{c}"/>'
            f'<rect x="29" y="3" width="2.6" height="8" fill="{c}"/>')


def trailer_car(c=BLACK):  # box 60 x 22: car pulling a trailer
    return (g(car(c), 22, 0) + f'<rect x="0" y="5" width="17" height="9" fill="{c}"/>'
            f'<circle cx="9" cy="16" r="4" fill="{c}"/><line x1="17" y1="12" x2="24" y2="12" '
            f'stroke="{c}" stroke-width="2"/>')


def cart(c=BLACK):  # box 50 x 30: horse and cart
    return (f'<path d="M30 8 L44 8 L49 1 L51 3 L47 12 L45 22 M33 14 L31 28 M42 14 L44 28 M30 8 L27 16" '
            f'fill="none" stroke="{c}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<ellipse cx="37" cy="12" rx="9" ry="4.5" fill="{c}"/>'
            f'<rect x="0" y="8" width="20" height="8" fill="{c}"/>'
            f'<line x1="20" y1="12" x2="30" y2="10" stroke="{c}" stroke-width="2"/>'
            f'<circle cx="10" cy="20" r="7" fill="none" stroke="{c}" stroke-width="2.6"/>')


def locomotive(c=BLACK):  # box 46 x 26, steam engine
    return (f'<rect x="4" y="8" width="26" height="11" fill="{c}"/>'
            f'<rect x="28" y="1" width="14" height="18" fill="{c}"/>'
            f'<rect x="8" y="1" width="6" height="8" fill="{c}"/>'
            f'<rect x="31" y="4" width="8" height="6" fill="{WHITE}"/>'
            f'<circle cx="11" cy="22" r="4" fill="{c}"/><circle cx="21" cy="22" r="4" fill="{c}"/>'
            f'<circle cx="35" cy="22" r="4" fill="{c}"/><path d="M0 19 L4 13 L4 19 Z" fill="{c}"/>')


def fence(c=BLACK):  # box 44 x 22
    posts = "".join(f'<rect x="{x}" y="2" width="4" height="20" fill="{c}"/>' for x in (2, 20, 38))
    return (posts + f'<rect x="0" y="5" width="44" height="4" fill="{c}"/>'
            f'<rect x="0" y="13" width="44" height="4" fill="{c}"/>')


def tram(c=BLACK):  # box 40 x 30
    return (f'<path d="M14 7 L20 1 L26 7" fill="none" stroke="{c}" stroke-width="2"/>'
            f'<rect x="2" y="7" width="36" height="17" rx="3" fill="{c}"/>'
            + "".join(f'<rect x="{x}" y="10" width="6" height="6" fill="{WHITE}"/>' for x in (6, 15, 24))
            + f'<circle cx="10" cy="26" r="3.4" fill="{c}"/><circle cx="30" cy="26" r="3.4" fill="{c}"/>')


def traffic_light():  # box 14 x 36
    return (f'<rect x="0" y="0" width="14" height="36" rx="3" fill="{BLACK}"/>'
            f'<circle cx="7" cy="7" r="4.2" fill="#e53935"/><circle cx="7" cy="18" r="4.2" fill="#fbc02d"/>'
            f'<circle cx="7" cy="29" r="4.2" fill="#43a047"/>')


def horn(c=BLACK):  # box 40 x 24
    return (f'<path d="M2 9 L12 9 L34 1 L34 23 L12 15 L2 15 Z" fill="{c}"/>'
            f'<path d="M36 6 Q40 12 36 18" fill="none" stroke="{c}" stroke-width="2"/>')


def bed(c=BLACK):  # box 40 x 22
    return (f'<rect x="2" y="0" width="4" height="22" fill="{c}"/><rect x="2" y="11" width="36" height="5" fill="{c}"/>'
            f'<rect x="34" y="11" width="4" height="11" fill="{c}"/><circle cx="12" cy="7" r="3.6" fill="{c}"/>'
            f'<rect x="17" y="5" width="19" height="6" rx="2" fill="{c}"/>')


def roundabout_arrows(c):
    """Three arrows chasing one another round a circle (anticlockwise)."""
    out = []
    for k in range(3):
        a0 = math.radians(100 + k * 120)
        a1 = math.radians(100 + k * 120 + 75)
        r = 22
        x0, y0 = 50 + r * math.cos(a0), 50 - r * math.sin(a0)
        x1, y1 = 50 + r * math.cos(a1), 50 - r * math.sin(a1)
        tip_a = a1 + math.radians(22)
        tx, ty = 50 + r * math.cos(tip_a), 50 - r * math.sin(tip_a)
        out.append(arrow(f"M{x0:.1f} {y0:.1f} A{r} {r} 0 0 0 {x1:.1f} {y1:.1f}",
                         (x1, y1), (tx, ty), 6, c))
    return "".join(out)


# ---------------------------------------------------------------- blank shapes

def warning(symbol):
    return (f'<path d="M50 6 L95 86 L5 86 Z" fill="{WHITE}" stroke="{RED}" stroke-width="7" '
            f'stroke-linejoin="round"/>{symbol}')


def prohibit(symbol, fill=WHITE, ring=RED):
    return f'<circle cx="50" cy="50" r="44" fill="{fill}" stroke="{ring}" stroke-width="9"/>{symbol}'


def end_of(symbol):
    return (f'<circle cx="50" cy="50" r="46" fill="{WHITE}" stroke="{BLACK}" stroke-width="1.5"/>'
            f'{symbol}{end_stripes()}')


def mandatory(symbol):
    return (f'<circle cx="50" cy="50" r="47" fill="{BLUE}"/>'
            f'<circle cx="50" cy="50" r="44" fill="none" stroke="{WHITE}" stroke-width="1.5"/>{symbol}')


def blue_square(symbol, w=100, h=100):
    return (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="7" fill="{BLUE}"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="5" fill="none" '
            f'stroke="{WHITE}" stroke-width="1.5"/>{symbol}')


def white_plate(symbol, w=100, h=50, border=BLACK):
    return (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="5" fill="{WHITE}" '
            f'stroke="{border}" stroke-width="3"/>{symbol}')


def service(symbol):  # blue upright rectangle, white square, symbol in the square
    return (f'<rect x="1" y="1" width="78" height="98" rx="6" fill="{BLUE}"/>'
            f'<rect x="8" y="8" width="64" height="64" fill="{WHITE}"/>{symbol}')


def rail_cross(double):
    """Saint Andrew's cross: white arms with red edges (1.3.1, 1.3.2)."""
    def arm(rot):
        half = 42 if double else 48
        return (f'<rect x="{-half}" y="-8" width="{2 * half}" height="16" fill="{WHITE}" stroke="{RED}" '
                f'stroke-width="3.5" transform="translate(50 {38 if double else 50}) rotate({rot})"/>')
    body = arm(48) + arm(-48)
    if double:
        body += ('<path d="M28 94 L50 78 L72 94" fill="none" stroke="%s" stroke-width="15" '
                 'stroke-linejoin="miter"/><path d="M28 94 L50 78 L72 94" fill="none" stroke="%s" '
                 'stroke-width="9" stroke-linejoin="miter"/>' % (RED, WHITE))
    return body


def rail_approach(stripes, left):
    """Tall white board with 1-3 red slanted stripes (1.4.1-1.4.6)."""
    out = [f'<rect x="1.5" y="1.5" width="37" height="97" fill="{WHITE}" stroke="{RED}" stroke-width="3"/>']
    for k in range(stripes):
        y = 78 - k * 26
        if left:
            out.append(f'<polygon points="4,{y - 10} 36,{y + 2} 36,{y + 14} 4,{y + 2}" fill="{RED}"/>')
        else:
            out.append(f'<polygon points="36,{y - 10} 4,{y + 2} 4,{y + 14} 36,{y + 2}" fill="{RED}"/>')
    return "".join(out)


# Mandatory direction arrows (white on blue), drawn in the 100 box.
def dir_arrows(kind, c=WHITE, w=9):
    up = arrow("M50 82 L50 36", (50, 36), (50, 18), w, c)
    right = arrow("M42 82 L42 56 Q42 46 52 46 L62 46", (62, 46), (80, 46), w, c)
    left = arrow("M58 82 L58 56 Q58 46 48 46 L38 46", (38, 46), (20, 46), w, c)
    up_c = arrow("M44 82 L44 36", (44, 36), (44, 18), w, c)
    right_c = arrow("M44 66 Q44 54 56 54 L64 54", (64, 54), (82, 54), w, c)
    up_l = arrow("M56 82 L56 36", (56, 36), (56, 18), w, c)
    left_c = arrow("M56 66 Q56 54 44 54 L36 54", (36, 54), (18, 54), w, c)
    both_r = arrow("M50 82 L50 60 Q50 50 60 50 L66 50", (66, 50), (84, 50), w, c)
    both_l = arrow("M50 66 Q50 50 40 50 L34 50", (34, 50), (16, 50), w, c)
    return {
        "up": up, "right": right, "left": left,
        "up_right": up_c + right_c, "up_left": up_l + left_c,
        "right_left": both_r + both_l,
    }[kind]


def turn_arrow(side, c=BLACK, w=8):
    if side == "right":
        return arrow("M42 80 L42 56 Q42 44 54 44 L58 44", (58, 44), (76, 44), w, c)
    return arrow("M58 80 L58 56 Q58 44 46 44 L42 44", (42, 44), (24, 44), w, c)


def u_turn(c=BLACK, w=8):
    return arrow("M62 80 L62 44 Q62 28 47 28 Q34 28 34 44 L34 52", (34, 52), (34, 70), w, c)


def overtaking(left_color, right_pic, c=BLACK):
    """Two vehicles side by side, rear view: the left one in left_color."""
    return g(car_front(left_color), 18, 38, 0.95) + g(right_pic(c), 52, 38, 0.95)


# ---------------------------------------------------------------- added later

def cross(color=RED, w=8, r=40, cx=50, cy=50):
    """Two crossed bars (3.27 «Остановка запрещена»)."""
    k = r * 0.707
    return slash(color, w, r, cx, cy) + (
        f'<line x1="{cx + k:g}" y1="{cy - k:g}" x2="{cx - k:g}" y2="{cy + k:g}" '
        f'stroke="{color}" stroke-width="{w:g}"/>')
