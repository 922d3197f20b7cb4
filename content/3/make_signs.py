#!/usr/bin/env python3
"""Draws the road-sign pictures and writes the catalogue page.

Run from anywhere:  python3 content/3/make_signs.py
Writes content/3/signs/<number>.svg (one file per sign) and content/3/0.htm.
Python 3 standard library only.

Every sign is built from a few shared parts (blank shapes per group and
small pictograms), so a shape or a colour is defined in one place only.
"""

import html
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SIGN_DIR = os.path.join(HERE, "signs")

RED = "#c8102e"
BLUE = "#1457a8"
YELLOW = "#f7c600"
BLACK = "#1a1a1a"
WHITE = "#ffffff"
GREY = "#8a8a8a"
FONT = "font-family=\"Liberation Sans, DejaVu Sans, Arial, sans-serif\" font-weight=\"bold\""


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
    """Diagonal bar from top right to bottom left (or top left when back)."""
    k = r * 0.707
    if back:
        return (f'<line x1="{cx + k:g}" y1="{cy - k:g}" x2="{cx - k:g}" y2="{cy + k:g}" '
                f'stroke="{color}" stroke-width="{w:g}"/>')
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


# ---------------------------------------------------------------- the catalogue

GROUPS = [
    ("1", "Предупреждающие знаки",
     "Сообщают о приближении к опасному участку дороги: впереди нужно быть особенно внимательным "
     "и выбрать безопасную скорость."),
    ("2", "Знаки приоритета",
     "Устанавливают очерёдность проезда перекрёстков, пересечений проезжих частей и узких участков дороги."),
    ("3", "Запрещающие знаки", "Вводят или отменяют определённые ограничения движения."),
    ("4", "Предписывающие знаки", "Указывают, как именно разрешено двигаться, и кому отведена дорожка или полоса."),
    ("5", "Информационно-указательные знаки",
     "Вводят или отменяют особые режимы движения и сообщают о населённых пунктах и других объектах."),
    ("6", "Знаки сервиса", "Показывают, где находятся нужные в пути службы и места."),
    ("7", "Знаки дополнительной информации (таблички)",
     "Уточняют или ограничивают действие знаков, под которыми установлены."),
]

W_TRI = 100  # every sign is drawn in a 100-unit box unless said otherwise


def sym_curve(first_right, double=False):
    if not double:
        d = "M44 80 L44 62 Q44 44 62 42" if first_right else "M56 80 L56 62 Q56 44 38 42"
    else:
        d = ("M40 80 L40 70 Q40 60 52 58 Q64 56 62 48 Q60 40 48 40" if first_right
             else "M60 80 L60 70 Q60 60 48 58 Q36 56 38 48 Q40 40 52 40")
    return f'<path d="{d}" fill="none" stroke="{BLACK}" stroke-width="7" stroke-linecap="butt"/>'


def sym_slope(down):
    wedge = ('<polygon points="24,78 76,78 76,56" fill="%s"/>' % BLACK if down
             else '<polygon points="24,78 76,78 24,56" fill="%s"/>' % BLACK)
    return wedge + text(50, 52, "10%", 14)


SIGNS = [
    # number, name, meaning (one line, our wording), drawing body, (width, height)
    # ---- 1 warning
    ("1.1", "Железнодорожный переезд со шлагбаумом",
     "Впереди переезд через железную дорогу, закрываемый шлагбаумом.",
     warning(g(fence(), 28, 52)), None),
    ("1.2", "Железнодорожный переезд без шлагбаума",
     "Впереди переезд без шлагбаума: следите за поездом сами.",
     warning(g(locomotive(), 27, 50)), None),
    ("1.3.1", "Однопутная железная дорога",
     "Стоит у самого переезда без шлагбаума через один путь.",
     rail_cross(False), None),
    ("1.3.2", "Многопутная железная дорога",
     "Стоит у переезда без шлагбаума, где путей два и больше.",
     rail_cross(True), None),
]
for i, (stripes, left) in enumerate([(3, False), (2, False), (1, False), (3, True), (2, True), (1, True)], 1):
    side = "слева" if left else "справа"
    SIGNS.append((f"1.4.{i}", "Приближение к железнодорожному переезду",
                  f"Дополнительное предупреждение о переезде вне населённого пункта, {side}; "
                  f"полос: {stripes}.", rail_approach(stripes, left), (40, 100)))
SIGNS += [
    ("1.5", "Пересечение с трамвайной линией", "Впереди дорогу пересекают трамвайные пути.",
     warning(g(tram(), 30, 46)), None),
    ("1.6", "Пересечение равнозначных дорог",
     "Впереди перекрёсток дорог, ни одна из которых не главная.",
     warning(f'<path d="M50 34 L50 80 M30 60 L70 60" stroke="{BLACK}" stroke-width="8"/>'), None),
    ("1.7", "Пересечение с круговым движением", "Впереди перекрёсток, где движение идёт по кругу.",
     warning(g(roundabout_arrows(BLACK), 20, 32, 0.6)), None),
    ("1.8", "Светофорное регулирование",
     "Впереди перекрёсток, переход или участок, где движением управляет светофор.",
     warning(g(traffic_light(), 43, 40)), None),
    ("1.9", "Разводной мост", "Впереди разводной мост или паромная переправа.",
     warning(f'<path d="M22 70 L44 70 L52 52 M78 70 L62 70" stroke="{BLACK}" stroke-width="6" fill="none"/>'
             f'<path d="M24 78 Q30 74 36 78 T48 78 T60 78 T72 78" stroke="{BLACK}" stroke-width="3" fill="none"/>'),
     None),
    ("1.10", "Выезд на набережную", "Дорога выходит к краю набережной или берегу.",
     warning(g(car(), 34, 50, 0.8, rot=18) +
             f'<path d="M22 78 Q28 74 34 78 T46 78 T58 78 T70 78 T80 78" stroke="{BLACK}" '
             f'stroke-width="3" fill="none"/><rect x="24" y="62" width="14" height="8" fill="{BLACK}"/>'),
     None),
    ("1.11.1", "Опасный поворот", "Крутой поворот направо или поворот с плохим обзором.",
     warning(sym_curve(True)), None),
    ("1.11.2", "Опасный поворот", "Крутой поворот налево или поворот с плохим обзором.",
     warning(sym_curve(False)), None),
    ("1.12.1", "Опасные повороты", "Участок с несколькими опасными поворотами, первый — направо.",
     warning(sym_curve(True, True)), None),
    ("1.12.2", "Опасные повороты", "Участок с несколькими опасными поворотами, первый — налево.",
     warning(sym_curve(False, True)), None),
    ("1.13", "Крутой спуск", "Впереди крутой спуск: заранее снизьте скорость.",
     warning(sym_slope(True)), None),
    ("1.14", "Крутой подъём", "Впереди крутой подъём.", warning(sym_slope(False)), None),
    ("1.15", "Скользкая дорога", "Участок, где покрытие может быть особенно скользким.",
     warning(g(car_front(), 35, 44, 1.0) +
             f'<path d="M36 72 Q30 78 38 82 M64 72 Q70 78 62 82" stroke="{BLACK}" stroke-width="3" fill="none"/>'),
     None),
    ("1.16", "Неровная дорога", "На проезжей части выбоины, волны или неровные стыки.",
     warning(f'<path d="M18 80 L28 80 Q36 56 44 80 L56 80 Q64 56 72 80 L82 80 Z" fill="{BLACK}"/>'), None),
    # ---- 2 priority
    ("2.1", "Главная дорога", "Вы едете по главной дороге: проезжаете нерегулируемые перекрёстки первым.",
     f'<rect x="17" y="17" width="66" height="66" fill="{WHITE}" stroke="{BLACK}" stroke-width="1.5" '
     f'transform="rotate(45 50 50)"/><rect x="27" y="27" width="46" height="46" fill="{YELLOW}" '
     f'transform="rotate(45 50 50)"/>', None),
    ("2.2", "Конец главной дороги", "Главная дорога кончилась: ваше преимущество больше не действует.",
     f'<rect x="17" y="17" width="66" height="66" fill="{WHITE}" stroke="{BLACK}" stroke-width="1.5" '
     f'transform="rotate(45 50 50)"/><rect x="27" y="27" width="46" height="46" fill="{YELLOW}" '
     f'transform="rotate(45 50 50)"/>' +
     "".join(f'<line x1="{30 + k}" y1="{70 + k}" x2="{70 + k}" y2="{30 + k}" stroke="{BLACK}" '
             f'stroke-width="2.5"/>' for k in (-5, 0, 5)), None),
    ("2.3.1", "Пересечение со второстепенной дорогой",
     "Впереди перекрёсток, где вы на главной, а поперечная дорога — второстепенная.",
     warning(f'<path d="M50 36 L50 80" stroke="{BLACK}" stroke-width="9"/>'
             f'<path d="M30 62 L70 62" stroke="{BLACK}" stroke-width="4"/>'), None),
    ("2.3.2", "Примыкание второстепенной дороги",
     "Справа к вашей главной дороге примыкает второстепенная.",
     warning(f'<path d="M46 36 L46 80" stroke="{BLACK}" stroke-width="9"/>'
             f'<path d="M46 62 L70 62" stroke="{BLACK}" stroke-width="4"/>'), None),
    ("2.3.3", "Примыкание второстепенной дороги",
     "Слева к вашей главной дороге примыкает второстепенная.",
     warning(f'<path d="M54 36 L54 80" stroke="{BLACK}" stroke-width="9"/>'
             f'<path d="M54 62 L30 62" stroke="{BLACK}" stroke-width="4"/>'), None),
    ("2.4", "Уступите дорогу", "Пропустите транспорт на пересекаемой дороге.",
     f'<path d="M6 12 L94 12 L50 92 Z" fill="{WHITE}" stroke="{RED}" stroke-width="8" stroke-linejoin="round"/>',
     None),
    ("2.5", "Движение без остановки запрещено",
     "Обязательно остановитесь у стоп-линии или края пересекаемой дороги и уступите дорогу.",
     f'<polygon points="31,4 69,4 96,31 96,69 69,96 31,96 4,69 4,31" fill="{RED}" stroke="{WHITE}" '
     f'stroke-width="2"/><polygon points="33,9 67,9 91,33 91,67 67,91 33,91 9,67 9,33" fill="none" '
     f'stroke="{WHITE}" stroke-width="2"/>' + text(50, 59, "STOP", 25, WHITE), None),
    ("2.6", "Преимущество встречного движения",
     "На узком участке пропустите встречных, если они уже въехали на него.",
     prohibit(arrow("M38 84 L38 38", (38, 38), (38, 16), 6, RED) +
              arrow("M62 16 L62 62", (62, 62), (62, 84), 6, BLACK)), None),
    ("2.7", "Преимущество перед встречным движением",
     "На узком участке вы проезжаете первым, встречные уступают.",
     blue_square(arrow("M38 84 L38 38", (38, 38), (38, 16), 6, WHITE) +
                 arrow("M62 16 L62 62", (62, 62), (62, 84), 6, RED)), None),
    # ---- 3 prohibitory
    ("3.1", "Въезд запрещён", "Въезжать сюда в этом направлении нельзя никому.",
     f'<circle cx="50" cy="50" r="47" fill="{RED}"/><rect x="16" y="42" width="68" height="16" fill="{WHITE}"/>',
     None),
    ("3.2", "Движение запрещено", "Запрещено движение всех транспортных средств.", prohibit(""), None),
    ("3.3", "Движение механических транспортных средств запрещено",
     "Нельзя ехать на любых транспортных средствах с двигателем.",
     prohibit(g(motorcycle(), 32, 22, 0.9) + g(car(), 30, 50)), None),
    ("3.4", "Движение грузовых автомобилей запрещено",
     "Запрет для грузовиков и их составов (размер массы может быть указан на знаке).",
     prohibit(g(truck(), 27, 38)), None),
    ("3.5", "Движение мотоциклов запрещено", "Запрет для мотоциклов.",
     prohibit(g(motorcycle(), 28, 38, 1.1)), None),
    ("3.6", "Движение тракторов запрещено", "Запрет для тракторов и самоходных машин.",
     prohibit(g(tractor(), 29, 36, 1.05)), None),
    ("3.7", "Движение с прицепом запрещено", "Нельзя ехать, буксируя прицеп.",
     prohibit(g(trailer_car(), 20, 40)), None),
    ("3.8", "Движение гужевых повозок запрещено", "Запрет для повозок, запряжённых животными.",
     prohibit(g(cart(), 24, 34)), None),
    ("3.9", "Движение на велосипедах запрещено", "Ехать здесь на велосипеде нельзя.",
     prohibit(g(bicycle(), 28, 37, 1.1)), None),
    ("3.10", "Движение пешеходов запрещено", "Пешеходам здесь ходить запрещено.",
     prohibit(g(pedestrian(), 39, 29, 1.05) + slash(RED, 6, 41)), None),
    ("3.11", "Ограничение массы",
     "Нельзя въезжать, если фактическая масса машины больше указанной.",
     prohibit(text(50, 61, "8т", 30)), None),
    ("3.12", "Ограничение нагрузки на ось",
     "Нельзя ехать, если на какую-либо ось приходится больше указанной массы.",
     prohibit(text(50, 50, "6т", 24) + f'<rect x="30" y="60" width="40" height="5" fill="{BLACK}"/>'
              f'<rect x="27" y="55" width="7" height="15" fill="{BLACK}"/><rect x="66" y="55" width="7" '
              f'height="15" fill="{BLACK}"/>'), None),
    ("3.13", "Ограничение высоты", "Проезд машинам выше указанной высоты (с грузом) запрещён.",
     prohibit(text(50, 60, "3,5", 24) + f'<polygon points="40,18 60,18 50,30" fill="{BLACK}"/>'
              f'<polygon points="40,82 60,82 50,70" fill="{BLACK}"/>'), None),
    ("3.14", "Ограничение ширины", "Проезд машинам шире указанного размера (с грузом) запрещён.",
     prohibit(text(50, 59, "2,5", 22) + f'<polygon points="18,40 18,60 29,50" fill="{BLACK}"/>'
              f'<polygon points="82,40 82,60 71,50" fill="{BLACK}"/>'), None),
    ("3.15", "Ограничение длины", "Проезд машинам или составам длиннее указанного запрещён.",
     prohibit(text(50, 52, "10м", 22) + arrow("M50 66 L28 66", (28, 66), (18, 66), 3, BLACK) +
              arrow("M50 66 L72 66", (72, 66), (82, 66), 3, BLACK)), None),
    ("3.16", "Ограничение минимальной дистанции",
     "Держитесь от впереди идущей машины не ближе указанного расстояния.",
     prohibit(g(truck(), 29, 56, 0.9) + text(50, 46, "70м", 20)), None),
    ("3.17.1", "Таможня", "Проезд без остановки у таможни запрещён.",
     prohibit(f'<rect x="14" y="44" width="72" height="12" fill="{BLACK}"/>' +
              text(50, 37, "ТАМОЖНЯ", 12)), None),
    ("3.17.2", "Опасность",
     "Всем запрещено ехать дальше из-за аварии, стихийного бедствия или иной опасности.",
     prohibit(f'<rect x="14" y="44" width="72" height="12" fill="{RED}"/>'), None),
    ("3.17.3", "Контроль", "Проезд без остановки у контрольного пункта запрещён.",
     prohibit(text(50, 56, "КОНТРОЛЬ", 12)), None),
    ("3.18.1", "Поворот направо запрещён", "Поворачивать направо нельзя.",
     prohibit(turn_arrow("right") + slash(RED, 6, 41)), None),
    ("3.18.2", "Поворот налево запрещён", "Поворачивать налево нельзя.",
     prohibit(turn_arrow("left") + slash(RED, 6, 41, back=False)), None),
    ("3.19", "Разворот запрещён", "Разворачиваться здесь нельзя.",
     prohibit(u_turn() + slash(RED, 6, 41)), None),
    ("3.20", "Обгон запрещён", "Обгонять здесь нельзя (кроме тихоходных машин, гужевых повозок и велосипедов).",
     prohibit(overtaking(RED, car_front)), None),
    ("3.21", "Конец зоны запрещения обгона", "Отсюда обгон снова разрешён.",
     end_of(overtaking(GREY, car_front, GREY)), None),
    ("3.22", "Обгон грузовым автомобилям запрещён",
     "Грузовикам с разрешённой максимальной массой более 3,5 т обгонять здесь нельзя.",
     prohibit(g(truck(RED), 14, 42, 0.75) + g(car_front(), 52, 38, 0.95)), None),
    ("3.23", "Конец зоны запрещения обгона грузовым автомобилям",
     "Отсюда грузовикам снова разрешено обгонять.",
     end_of(g(truck(GREY), 14, 42, 0.75) + g(car_front(GREY), 52, 38, 0.95)), None),
    ("3.24", "Ограничение максимальной скорости", "Нельзя ехать быстрее указанной на знаке скорости.",
     prohibit(text(50, 63, "60", 36)), None),
    ("3.25", "Конец зоны ограничения максимальной скорости",
     "Ограничение скорости, введённое таким же знаком, закончилось.",
     end_of(text(50, 63, "60", 36, GREY)), None),
    ("3.26", "Подача звукового сигнала запрещена",
     "Сигналить нельзя, кроме случаев, когда это нужно, чтобы предотвратить аварию.",
     prohibit(g(horn(), 30, 38) + slash(RED, 6, 41)), None),
    ("3.27", "Остановка запрещена", "Останавливаться и ставить машину на стоянку нельзя.",
     prohibit(slash(RED, 8, 44) + slash(RED, 8, 44, back=False), fill=BLUE), None),
    ("3.28", "Стоянка запрещена", "Ставить машину на стоянку нельзя; короткая остановка разрешена.",
     prohibit(slash(RED, 8, 44), fill=BLUE), None),
    ("3.29", "Стоянка запрещена по нечётным числам месяца",
     "Стоянка на этой стороне запрещена по нечётным числам.",
     prohibit(slash(RED, 8, 44) + f'<rect x="46" y="32" width="8" height="36" fill="{WHITE}"/>', fill=BLUE),
     None),
    ("3.30", "Стоянка запрещена по чётным числам месяца",
     "Стоянка на этой стороне запрещена по чётным числам.",
     prohibit(slash(RED, 8, 44) + f'<rect x="38" y="32" width="8" height="36" fill="{WHITE}"/>'
              f'<rect x="54" y="32" width="8" height="36" fill="{WHITE}"/>', fill=BLUE), None),
    ("3.31", "Конец зоны всех ограничений",
     "Одновременно кончается действие нескольких запрещающих знаков.", end_of(""), None),
    # ---- 4 mandatory
    ("4.1.1", "Движение прямо", "Ехать можно только прямо.", mandatory(dir_arrows("up")), None),
    ("4.1.2", "Движение направо", "Ехать можно только направо.", mandatory(dir_arrows("right")), None),
    ("4.1.3", "Движение налево", "Ехать можно только налево (и развернуться).",
     mandatory(dir_arrows("left")), None),
    ("4.1.4", "Движение прямо или направо", "Разрешено ехать только прямо или направо.",
     mandatory(dir_arrows("up_right")), None),
    ("4.1.5", "Движение прямо или налево", "Разрешено ехать только прямо или налево.",
     mandatory(dir_arrows("up_left")), None),
    ("4.1.6", "Движение направо или налево", "Разрешено поворачивать только направо или налево.",
     mandatory(dir_arrows("right_left")), None),
    ("4.2.1", "Объезд препятствия справа", "Препятствие объезжайте только справа.",
     mandatory(arrow("M34 30 L58 58", (58, 58), (72, 74), 9, WHITE)), None),
    ("4.2.2", "Объезд препятствия слева", "Препятствие объезжайте только слева.",
     mandatory(arrow("M66 30 L42 58", (42, 58), (28, 74), 9, WHITE)), None),
    ("4.2.3", "Объезд препятствия справа или слева", "Препятствие можно объехать с любой стороны.",
     mandatory(arrow("M50 24 L50 44 L34 60", (34, 60), (24, 72), 8, WHITE) +
               arrow("M50 44 L66 60", (66, 60), (76, 72), 8, WHITE)), None),
    ("4.3", "Круговое движение", "Двигайтесь по кругу в направлении стрелок.",
     mandatory(roundabout_arrows(WHITE)), None),
    ("4.4", "Движение легковых автомобилей",
     "Разрешено ехать только легковым машинам, автобусам, мотоциклам и грузовикам до 3,5 т.",
     mandatory(g(car(WHITE), 22, 36, 1.4)), None),
    ("4.5", "Велосипедная дорожка или велосипедная полоса движения",
     "Дорожка или полоса только для велосипедов, электросамокатов и малых электрических средств.",
     mandatory(g(bicycle(WHITE), 26, 36, 1.2)), None),
    ("4.5.1", "Конец велосипедной дорожки или велосипедной полосы движения",
     "Велосипедная дорожка или полоса закончилась.",
     mandatory(g(bicycle(WHITE), 26, 36, 1.2) + slash(RED, 7, 44)), None),
    ("4.5.4", "Пешеходная и велосипедная дорожка с разделением движения",
     "Общая дорожка: велосипедисты и пешеходы держатся каждый своей стороны.",
     mandatory(f'<line x1="50" y1="10" x2="50" y2="90" stroke="{WHITE}" stroke-width="3"/>' +
               g(bicycle(WHITE), 12, 44, 0.82) + g(pedestrian(WHITE), 62, 30, 0.95)), None),
    ("4.5.5", "Пешеходная и велосипедная дорожка с разделением движения",
     "То же, но стороны для велосипедистов и пешеходов расположены наоборот.",
     mandatory(f'<line x1="50" y1="10" x2="50" y2="90" stroke="{WHITE}" stroke-width="3"/>' +
               g(pedestrian(WHITE), 20, 30, 0.95) + g(bicycle(WHITE), 54, 44, 0.82)), None),
    ("4.7", "Ограничение минимальной скорости", "Ехать медленнее указанной скорости нельзя.",
     mandatory(text(50, 63, "50", 36, WHITE)), None),
    # ---- 5 information
    ("5.1", "Автомагистраль", "Начало дороги, где действуют правила движения по автомагистралям.",
     blue_square(f'<path d="M18 82 L40 22 L48 22 L44 82 Z M82 82 L60 22 L52 22 L56 82 Z" fill="{WHITE}"/>'
                 f'<rect x="14" y="40" width="72" height="8" fill="{WHITE}"/>'), None),
    ("5.2", "Конец автомагистрали", "Правила движения по автомагистрали здесь перестают действовать.",
     blue_square(f'<path d="M18 82 L40 22 L48 22 L44 82 Z M82 82 L60 22 L52 22 L56 82 Z" fill="{WHITE}"/>'
                 f'<rect x="14" y="40" width="72" height="8" fill="{WHITE}"/>' + slash(RED, 7, 48)), None),
    ("5.3", "Дорога для автомобилей", "Дорога только для автомобилей, автобусов и мотоциклов.",
     blue_square(g(car(WHITE), 22, 36, 1.4)), None),
    ("5.4", "Конец дороги для автомобилей", "Особые правила дороги для автомобилей закончились.",
     blue_square(g(car(WHITE), 22, 36, 1.4) + slash(RED, 7, 48)), None),
    ("5.5", "Дорога с односторонним движением",
     "По всей ширине дороги машины едут только в одном направлении.",
     blue_square(arrow("M50 86 L50 38", (50, 38), (50, 14), 12, WHITE)), None),
    ("5.6", "Конец дороги с односторонним движением", "Дальше движение снова в обе стороны.",
     blue_square(arrow("M50 86 L50 38", (50, 38), (50, 14), 12, WHITE) + slash(RED, 7, 48)), None),
    ("5.7.1", "Выезд на дорогу с односторонним движением",
     "Пересекаемая дорога односторонняя, движение по ней — направо.",
     blue_square(arrow("M14 25 L54 25", (54, 25), (78, 25), 10, WHITE), 100, 50), (100, 50)),
    ("5.7.2", "Выезд на дорогу с односторонним движением",
     "Пересекаемая дорога односторонняя, движение по ней — налево.",
     blue_square(arrow("M86 25 L46 25", (46, 25), (22, 25), 10, WHITE), 100, 50), (100, 50)),
    ("5.15", "Место стоянки", "Здесь разрешено оставить машину на стоянку.",
     blue_square(text(50, 76, "P", 72, WHITE)), None),
    ("5.16.1", "Пешеходный переход", "Пешеходный переход, знак стоит справа от дороги.",
     blue_square(f'<path d="M50 10 L90 84 L10 84 Z" fill="{WHITE}"/>' +
                 "".join(f'<rect x="{x}" y="76" width="6" height="6" fill="{BLACK}"/>' for x in (28, 40, 52, 64)) +
                 g(pedestrian(), 40, 34, 0.95)), None),
    ("5.16.2", "Пешеходный переход", "Пешеходный переход, знак стоит слева от дороги.",
     blue_square(f'<path d="M50 10 L90 84 L10 84 Z" fill="{WHITE}"/>' +
                 "".join(f'<rect x="{x}" y="76" width="6" height="6" fill="{BLACK}"/>' for x in (30, 42, 54, 66)) +
                 g(pedestrian(), 60, 34, 0.95, flip=True)), None),
    ("5.21.1", "Указатель направления", "Показывает, куда ехать к пункту маршрута и сколько до него км.",
     blue_square(f'<polygon points="8,10 150,10 174,30 150,50 8,50" fill="none" stroke="{WHITE}" '
                 f'stroke-width="2.5"/>' + text(22, 37, "Алматы", 17, WHITE, "start") +
                 text(142, 37, "24", 17, WHITE, "end"), 180, 60), (180, 60)),
    ("5.21.2", "Указатель направлений", "Показывает направления сразу к нескольким пунктам маршрута.",
     blue_square(text(16, 27, "Астана 112", 15, WHITE, "start") +
                 text(16, 51, "Кокшетау 190", 15, WHITE, "start") +
                 arrow("M148 36 L168 36", (168, 36), (176, 36), 4, WHITE) +
                 arrow("M140 48 L140 26", (140, 26), (140, 16), 4, WHITE), 180, 60), (180, 60)),
    ("5.22", "Начало населённого пункта",
     "Начинается населённый пункт: действуют правила движения в населённых пунктах.",
     white_plate(text(90, 38, "ҚОСТАНАЙ", 22), 180, 56), (180, 56)),
    ("5.23", "Конец населённого пункта",
     "Правила движения в населённых пунктах на этой дороге перестают действовать.",
     white_plate(text(90, 38, "ҚОСТАНАЙ", 22, GREY) +
                 f'<line x1="20" y1="50" x2="160" y2="6" stroke="{RED}" stroke-width="6"/>', 180, 56), (180, 56)),
    ("5.24", "Начало населённого пункта",
     "Название населённого пункта; правила движения в населённых пунктах здесь не вводятся.",
     blue_square(text(90, 38, "ЖОСАЛЫ", 22, WHITE), 180, 56), (180, 56)),
    ("5.25", "Конец населённого пункта", "Конец населённого пункта, обозначенного синим знаком 5.24.",
     blue_square(text(90, 38, "ЖОСАЛЫ", 22, WHITE) +
                 f'<line x1="20" y1="50" x2="160" y2="6" stroke="{RED}" stroke-width="6"/>', 180, 56), (180, 56)),
    ("5.26", "Наименование объекта",
     "Название реки, перевала, озера или другого объекта, который не является населённым пунктом.",
     blue_square(text(90, 38, "р. Есіл", 22, WHITE), 180, 56), (180, 56)),
    # ---- 6 service
    ("6.1", "Пункт первой медицинской помощи", "Здесь можно получить первую медицинскую помощь.",
     service(f'<rect x="33" y="18" width="14" height="44" fill="{RED}"/><rect x="18" y="33" width="44" '
             f'height="14" fill="{RED}"/>'), (80, 100)),
    ("6.2", "Больница", "Рядом больница.",
     service(g(bed(), 20, 38) + f'<rect x="34" y="13" width="8" height="22" fill="{RED}"/>'
             f'<rect x="27" y="20" width="22" height="8" fill="{RED}"/>'), (80, 100)),
    ("6.3", "Автозаправочная станция", "Рядом заправка.",
     service(f'<rect x="24" y="18" width="22" height="44" rx="2" fill="{BLACK}"/>'
             f'<rect x="28" y="23" width="14" height="10" fill="{WHITE}"/>'
             f'<path d="M46 28 L54 34 L54 54 Q54 60 58 56 L58 30" fill="none" stroke="{BLACK}" stroke-width="3"/>'
             f'<rect x="20" y="60" width="30" height="4" fill="{BLACK}"/>'), (80, 100)),
    ("6.4", "Техническое обслуживание автомобилей", "Рядом станция техобслуживания.",
     service(f'<path d="M22 58 L46 34" stroke="{BLACK}" stroke-width="8" stroke-linecap="round"/>'
             f'<circle cx="50" cy="30" r="11" fill="{BLACK}"/><path d="M50 30 L62 18" stroke="{WHITE}" '
             f'stroke-width="7"/>'), (80, 100)),
    ("6.5", "Мойка автомобилей", "Рядом автомойка.",
     service(g(car(), 20, 44) + "".join(
         f'<path d="M{x} 22 Q{x - 4} 30 {x} 32 Q{x + 4} 30 {x} 22 Z" fill="{BLACK}"/>' for x in (28, 40, 52))),
     (80, 100)),
    ("6.6", "Телефон", "Рядом телефон.",
     service(f'<path d="M24 30 Q24 20 40 20 Q56 20 56 30 L48 32 L46 27 L34 27 L32 32 Z" fill="{BLACK}"/>'
             f'<path d="M30 36 L50 36 L56 60 L24 60 Z" fill="{BLACK}"/><circle cx="40" cy="48" r="5" '
             f'fill="{WHITE}"/>'), (80, 100)),
    ("6.7", "Пункт питания", "Рядом кафе или столовая.",
     service(f'<path d="M28 16 L28 62 M22 16 L22 30 Q22 36 28 36 Q34 36 34 30 L34 16" fill="none" '
             f'stroke="{BLACK}" stroke-width="3.5"/><path d="M52 62 L52 16 Q60 24 58 40 L52 40" '
             f'fill="{BLACK}" stroke="{BLACK}" stroke-width="3.5"/>'), (80, 100)),
    ("6.8", "Питьевая вода", "Здесь можно набрать питьевой воды.",
     service(f'<path d="M18 30 L46 30 L46 24 L54 24 L54 40 L46 40 L46 36 L18 36 Z" fill="{BLACK}"/>'
             f'<rect x="30" y="18" width="4" height="12" fill="{BLACK}"/><rect x="24" y="16" width="16" '
             f'height="4" fill="{BLACK}"/><path d="M50 46 Q44 56 50 60 Q56 56 50 46 Z" fill="{BLACK}"/>'),
     (80, 100)),
    ("6.9", "Гостиница или мотель", "Рядом можно переночевать.", service(g(bed(), 20, 30)), (80, 100)),
    ("6.10", "Кемпинг", "Рядом кемпинг — место для ночлега в палатках.",
     service(f'<path d="M14 62 L40 18 L66 62 Z" fill="{BLACK}"/><path d="M40 34 L30 62 L50 62 Z" '
             f'fill="{WHITE}"/>'), (80, 100)),
    ("6.11", "Место отдыха", "Площадка, где можно остановиться и отдохнуть.",
     service(f'<rect x="16" y="36" width="48" height="5" fill="{BLACK}"/><path d="M22 41 L18 60 M58 41 '
             f'L62 60 M14 50 L66 50" stroke="{BLACK}" stroke-width="4"/><path d="M40 14 L52 32 L28 32 Z" '
             f'fill="{BLACK}"/>'), (80, 100)),
    # ---- 7 plates
    ("7.1.1", "Расстояние до объекта",
     "Сколько осталось до опасного участка, начала ограничения или объекта впереди.",
     white_plate(text(50, 34, "150 м", 22), 100, 50), (100, 50)),
    ("7.1.2", "Расстояние до объекта",
     "Под знаком 2.4: сколько до перекрёстка, перед которым стоит знак 2.5.",
     white_plate(f'<polygon points="13,13 21,13 27,19 27,27 21,33 13,33 7,27 7,19" fill="{RED}"/>' +
                 text(60, 34, "250 м", 22), 100, 50), (100, 50)),
    ("7.1.3", "Расстояние до объекта", "Сколько ехать до объекта, расположенного справа от дороги.",
     white_plate(text(38, 33, "200 м", 20) + arrow("M70 25 L83 25", (83, 25), (93, 25), 4, BLACK), 100, 50),
     (100, 50)),
    ("7.1.4", "Расстояние до объекта", "Сколько ехать до объекта, расположенного слева от дороги.",
     white_plate(text(62, 33, "200 м", 20) + arrow("M30 25 L17 25", (17, 25), (7, 25), 4, BLACK), 100, 50),
     (100, 50)),
    ("7.2.1", "Зона действия", "Длина опасного участка или участка, где действует знак.",
     white_plate(text(58, 34, "300 м", 22) + arrow("M16 25 L16 14", (16, 14), (16, 6), 3.5, BLACK) +
                 arrow("M16 25 L16 36", (16, 36), (16, 44), 3.5, BLACK), 100, 50), (100, 50)),
    ("7.2.2", "Зона действия", "Длина зоны, где действуют знаки 3.27–3.30.",
     white_plate(text(58, 34, "15 м", 22) + arrow("M16 42 L16 16", (16, 16), (16, 6), 3.5, BLACK), 100, 50),
     (100, 50)),
    ("7.2.3", "Зона действия", "Здесь заканчивается зона действия знаков 3.27–3.30.",
     white_plate(text(58, 34, "10 м", 22) + arrow("M16 8 L16 34", (16, 34), (16, 44), 3.5, BLACK), 100, 50),
     (100, 50)),
    ("7.2.4", "Зона действия", "Напоминает, что вы в зоне действия знаков 3.27–3.30.",
     white_plate(arrow("M50 25 L24 25", (24, 25), (10, 25), 4, BLACK) +
                 arrow("M50 25 L76 25", (76, 25), (90, 25), 4, BLACK), 100, 50), (100, 50)),
]


# ---------------------------------------------------------------- checks

NUMBER_RE = re.compile(r"^[1-7](\.\d+){1,2}$")


def check_catalogue(signs):
    """Fails loudly on a slip in the table (duplicate or misplaced number)."""
    seen = set()
    group_ids = {gid for gid, _, _ in GROUPS}
    for number, name, meaning, _body, _size in signs:
        assert NUMBER_RE.match(number), f"bad number {number!r}"
        assert number not in seen, f"duplicate number {number}"
        seen.add(number)
        assert number.split(".")[0] in group_ids, f"{number}: no such group"
        assert name and meaning and "\n" not in meaning, f"{number}: name/meaning"
    for gid, _, _ in GROUPS:
        assert any(s[0].split(".")[0] == gid for s in signs), f"group {gid} is empty"
    return len(seen)


def sort_key(number):
    return tuple(int(p) for p in number.split("."))


# ---------------------------------------------------------------- output

def file_name(number):
    return number + ".svg"


def write_svgs(signs):
    os.makedirs(SIGN_DIR, exist_ok=True)
    wanted = set()
    for number, name, _meaning, body, size in signs:
        w, h = size or (W_TRI, W_TRI)
        fn = file_name(number)
        wanted.add(fn)
        with open(os.path.join(SIGN_DIR, fn), "w", encoding="utf-8") as f:
            f.write(svg_doc(w, h, body, f"Знак {number} «{name}»"))
    for old in os.listdir(SIGN_DIR):  # drop pictures of signs no longer listed
        if old.endswith(".svg") and old not in wanted:
            os.remove(os.path.join(SIGN_DIR, old))


def display_size(size):
    """Size of the picture on a card: 72 px for a 100-unit sign, wide boards 120 px across."""
    w, h = size or (W_TRI, W_TRI)
    k = 120 / w if w > 100 else 0.72
    return round(w * k), round(h * k)


PAGE_HEAD = """<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<title>Дорожные знаки</title>
<link rel="stylesheet" href="signs.css">
</head>
<body>
<main>
<h1>Дорожные знаки</h1>
<p class="lead">Знаки сгруппированы и пронумерованы так, как в Правилах дорожного движения
Республики Казахстан: семь групп, у каждой своя форма и свои цвета. Под каждым знаком — его номер,
название и коротко, что он означает.</p>
<div class="search">
<label for="sign-query">Поиск знака по номеру или названию</label>
<input id="sign-query" type="search" autocomplete="off" spellcheck="false" placeholder="например, 3.2 или обгон">
<p id="sign-count" class="count" aria-live="polite"></p>
</div>
"""

PAGE_FOOT = """<p class="note">Номера и названия знаков приведены по Правилам дорожного движения
Республики Казахстан. В каталог вошли не все знаки: только те, номер которых мы сверили.</p>
</main>
<script src="signs.js"></script>
</body>
</html>
"""


def write_page(signs):
    out = [PAGE_HEAD]
    for gid, title, about in GROUPS:
        members = sorted((s for s in signs if s[0].split(".")[0] == gid), key=lambda s: sort_key(s[0]))
        out.append(f'<section class="group" id="group-{gid}">\n<h2>{gid}. {html.escape(title)}</h2>\n'
                   f'<p class="about">{html.escape(about)}</p>\n<ul class="cards">\n')
        for number, name, meaning, _body, size in members:
            w, h = display_size(size)
            alt = f"Знак {number} «{name}»"
            out.append(
                f'<li class="card" data-number="{number}" data-name="{html.escape(name)}">'
                f'<img src="signs/{file_name(number)}" alt="{html.escape(alt)}" width="{w}" height="{h}">'
                f'<span class="num">{number}</span>'
                f'<span class="name">{html.escape(name)}</span>'
                f'<span class="meaning">{html.escape(meaning)}</span></li>\n')
        out.append("</ul>\n</section>\n")
    out.append(PAGE_FOOT)
    with open(os.path.join(HERE, "0.htm"), "w", encoding="utf-8") as f:
        f.write("".join(out))


def main():
    count = check_catalogue(SIGNS)
    write_svgs(SIGNS)
    write_page(SIGNS)
    print(f"{count} signs written")


if __name__ == "__main__":
    main()
