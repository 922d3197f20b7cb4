"""Signs of groups 4 to 7: mandatory, information, service, plates.

Numbers, names and meanings follow Appendix 1 to the Kazakh traffic rules
(Order No. 534 of 30.06.2023 with amendments); meanings are our own wording.
"""

from signparts import *  # noqa: F401,F403  (the drawing vocabulary)
from signparts import Sign

APP = "прил. 1 к ПДД РК, п. "


def src(number, extra=""):
    return APP + number + (f"; {extra}" if extra else "")


# ---------------------------------------------------------------- local parts

def end_bar_wide(w, h, color=RED, width=6, pad=16, inset=6):
    """Red 'end' bar across a wide board, from the top left down to the bottom right."""
    return (f'<line x1="{pad}" y1="{inset}" x2="{w - pad}" y2="{h - inset}" '
            f'stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>')


def motorway(c=WHITE):
    """Two lanes running into the distance under an overpass (5.1, 5.2)."""
    return (f'<path d="M18 84 L40 24 L47 24 L43 84 Z M82 84 L60 24 L53 24 L57 84 Z" fill="{c}"/>'
            f'<rect x="13" y="40" width="74" height="8" fill="{c}"/>')


def car_ahead(c=WHITE, bg=BLUE):
    """A car seen from the front, windscreen and lamps cut out (5.3, 5.4): box 60 x 46."""
    return (f'<path d="M10 20 L16 5 Q17 2 21 2 L39 2 Q43 2 44 5 L50 20 L56 22 Q60 23 60 27 L60 38 '
            f'L0 38 L0 27 Q0 23 4 22 Z" fill="{c}"/>'
            f'<path d="M15 19 L20 7 L40 7 L45 19 Z" fill="{bg}"/>'
            f'<rect x="5" y="26" width="10" height="5" rx="2" fill="{bg}"/>'
            f'<rect x="45" y="26" width="10" height="5" rx="2" fill="{bg}"/>'
            f'<rect x="3" y="37" width="11" height="9" rx="2" fill="{c}"/>'
            f'<rect x="46" y="37" width="11" height="9" rx="2" fill="{c}"/>')


def crossing_board(flip):
    """White triangle with a pedestrian on a zebra (5.16.1, 5.16.2)."""
    zebra = "".join(f'<rect x="{x}" y="76" width="6" height="6" fill="{BLACK}"/>' for x in (28, 40, 52, 64))
    walker = g(pedestrian(), 60, 34, 0.95, flip=True) if flip else g(pedestrian(), 40, 34, 0.95)
    return f'<path d="M50 10 L90 84 L10 84 Z" fill="{WHITE}"/>' + zebra + walker


def skyline(c=BLACK):
    """Roofs of a town (5.22а, 5.23а): box 90 x 34."""
    return (f'<path d="M0 34 L0 18 L10 18 L10 10 L18 4 L26 10 L26 20 L34 20 L34 6 L46 6 L46 20 '
            f'L54 20 L54 12 L62 12 L62 0 L66 0 L66 12 L72 12 L72 16 L82 16 L90 22 L90 34 Z" fill="{c}"/>')


def zone_arrow_up(x, top, bottom, bar, w=3.5, c=BLACK):
    """Vertical arrow pointing up; bar='tail' marks where the zone starts."""
    out = arrow(f"M{x} {bottom} L{x} {top + 9}", (x, top + 9), (x, top), w, c)
    if bar == "tail":
        out += f'<line x1="{x - 7}" y1="{bottom}" x2="{x + 7}" y2="{bottom}" stroke="{c}" stroke-width="3"/>'
    return out


def zone_arrow_down(x, top, bottom, bar, w=3.5, c=BLACK):
    """Vertical arrow pointing down; bar='tip' marks where the zone ends."""
    out = arrow(f"M{x} {top} L{x} {bottom - 9}", (x, bottom - 9), (x, bottom), w, c)
    if bar == "tip":
        out += f'<line x1="{x - 7}" y1="{bottom}" x2="{x + 7}" y2="{bottom}" stroke="{c}" stroke-width="3"/>'
    return out


def up_down(x, top, bottom, w=3.5, c=BLACK):
    mid = (top + bottom) / 2
    return (arrow(f"M{x} {mid} L{x} {top + 9}", (x, top + 9), (x, top), w, c) +
            arrow(f"M{x} {mid} L{x} {bottom - 9}", (x, bottom - 9), (x, bottom), w, c))


def side_arrow(to_right, y=25, c=BLACK):
    """Horizontal arrow from a short upright bar: the zone runs that way from the sign."""
    if to_right:
        return (f'<line x1="10" y1="{y - 8}" x2="10" y2="{y + 8}" stroke="{c}" stroke-width="3"/>' +
                arrow(f"M10 {y} L30 {y}", (30, y), (40, y), 3.5, c))
    return (f'<line x1="90" y1="{y - 8}" x2="90" y2="{y + 8}" stroke="{c}" stroke-width="3"/>' +
            arrow(f"M90 {y} L70 {y}", (70, y), (60, y), 3.5, c))


SPLIT_LINE = f'<line x1="50" y1="8" x2="50" y2="92" stroke="{WHITE}" stroke-width="3"/>'

ZONE_3_27 = ("3.27", "3.28", "3.29", "3.30")

_DIR_NOTE = ("Не действует на маршрутные транспортные средства; действует на перекрёсток, перед которым "
             "стоит знак.")

SIGNS = [
    # ---- 4 mandatory
    Sign("4.1.1", "Движение прямо",
         "Дальше можно ехать только прямо. " + _DIR_NOTE + " Поставленный в начале участка дороги, действует "
         "до ближайшего перекрёстка и не запрещает повернуть направо во двор или на прилегающую территорию.",
         mandatory(dir_arrows("up")), source=src("4.1.1"), related=("4.1.4", "4.1.5")),
    Sign("4.1.2", "Движение направо", "Можно ехать только направо. " + _DIR_NOTE,
         mandatory(dir_arrows("right")), source=src("4.1.2"), related=("4.1.4", "4.1.6")),
    Sign("4.1.3", "Движение налево",
         "Можно ехать только налево; раз разрешён левый поворот, разрешён и разворот. " + _DIR_NOTE,
         mandatory(dir_arrows("left")), source=src("4.1.3"), related=("4.1.5", "4.1.6")),
    Sign("4.1.4", "Движение прямо или направо", "Можно ехать только прямо или направо. " + _DIR_NOTE,
         mandatory(dir_arrows("up_right")), source=src("4.1.4"), related=("4.1.1", "4.1.2")),
    Sign("4.1.5", "Движение прямо или налево",
         "Можно ехать только прямо или налево, а также развернуться. " + _DIR_NOTE,
         mandatory(dir_arrows("up_left")), source=src("4.1.5"), related=("4.1.1", "4.1.3")),
    Sign("4.1.6", "Движение направо или налево",
         "Можно повернуть только направо или налево (или развернуться), прямо ехать нельзя. " + _DIR_NOTE,
         mandatory(dir_arrows("right_left")), source=src("4.1.6"), related=("4.1.2", "4.1.3")),
    Sign("4.2.1", "Объезд препятствия справа", "Препятствие объезжают только с той стороны, куда показывает "
         "стрелка, — справа.",
         mandatory(arrow("M34 30 L58 58", (58, 58), (72, 74), 9, WHITE)),
         source=src("4.2.1"), related=("4.2.2", "4.2.3")),
    Sign("4.2.2", "Объезд препятствия слева", "Препятствие объезжают только с той стороны, куда показывает "
         "стрелка, — слева.",
         mandatory(arrow("M66 30 L42 58", (42, 58), (28, 74), 9, WHITE)),
         source=src("4.2.2"), related=("4.2.1", "4.2.3")),
    Sign("4.2.3", "Объезд препятствия справа или слева", "Препятствие можно объехать с любой стороны.",
         mandatory(arrow("M50 24 L50 44 L34 60", (34, 60), (24, 72), 8, WHITE) +
                   arrow("M50 44 L66 60", (66, 60), (76, 72), 8, WHITE)),
         source=src("4.2.3"), related=("4.2.1", "4.2.2")),
    Sign("4.3", "Круговое движение", "По кругу едут только в ту сторону, куда показывают стрелки.",
         mandatory(roundabout_arrows(WHITE)), source=src("4.3"), related=("1.7",)),
    Sign("4.4", "Движение легковых автомобилей",
         "Ехать можно только легковым автомобилям, автобусам, мотоциклам, маршрутным транспортным средствам "
         "и грузовикам с разрешённой максимальной массой не более 3,5 т. Другим машинам въезд открыт, только "
         "если они обслуживают предприятия или жителей этой зоны либо принадлежат живущим или работающим "
         "в ней; въезжают и выезжают они на ближайшем к цели перекрёстке.",
         mandatory(g(car(WHITE), 22, 36, 1.4)), source=src("4.4")),
    Sign("4.5", "Велосипедная дорожка или велосипедная полоса движения",
         "Дорожка или полоса только для велосипедов, электрических самокатов и малых электрических "
         "транспортных средств.",
         mandatory(g(bicycle(WHITE), 26, 36, 1.2)), source=src("4.5"), related=("4.5.1", "4.5.4", "4.5.5")),
    Sign("4.5.1", "Конец велосипедной дорожки или велосипедной полосы движения",
         "Здесь велосипедная дорожка или полоса, начатая знаком 4.5, кончается.",
         mandatory(g(bicycle(WHITE), 26, 36, 1.2) + slash(RED, 7, 44)), source=src("4.5.1"), related=("4.5",)),
    Sign("4.5.4", "Пешеходная и велосипедная дорожка с разделением движения",
         "Общая дорожка для пешеходов, велосипедов, электросамокатов и малых электрических транспортных средств, "
         "где потоки разделены: каждый держится своей стороны, как показано на знаке.",
         mandatory(SPLIT_LINE + g(bicycle(WHITE), 12, 44, 0.82) + g(pedestrian(WHITE), 62, 30, 0.95)),
         source=src("4.5.4"), related=("4.5.5", "4.5")),
    Sign("4.5.5", "Пешеходная и велосипедная дорожка с разделением движения",
         "Та же дорожка с разделёнными потоками, но стороны для пешеходов и для велосипедов поменяны местами.",
         mandatory(SPLIT_LINE + g(pedestrian(WHITE), 20, 30, 0.95) + g(bicycle(WHITE), 54, 44, 0.82)),
         source=src("4.5.5"), related=("4.5.4", "4.5")),
    Sign("4.7", "Ограничение минимальной скорости",
         "Ехать можно только с указанной на знаке скоростью (км/ч) или быстрее.",
         mandatory(text(50, 63, "50", 36, WHITE)), source=src("4.7")),

    # ---- 5 information
    Sign("5.1", "Автомагистраль",
         "Начало автомагистрали: на ней нельзя ходить пешком, ездить на велосипеде, тракторе и машине, "
         "которая не может ехать быстрее 40 км/ч, останавливаться вне площадок 5.15 и 6.11, разворачиваться, "
         "ехать задним ходом и учиться вождению.",
         blue_square(motorway()), source=src("5.1", "ПДД РК, гл. «Движение по автомагистралям»"),
         related=("5.2", "5.15", "6.11")),
    Sign("5.2", "Конец автомагистрали", "Здесь требования движения по автомагистрали перестают действовать.",
         blue_square(motorway() + slash(RED, 7, 48)), source=src("5.2"), related=("5.1",)),
    Sign("5.3", "Дорога для автомобилей", "Дорога только для автомобилей, автобусов и мотоциклов.",
         blue_square(g(car_ahead(), 20, 28)), source=src("5.3"), related=("5.4",)),
    Sign("5.4", "Конец дороги для автомобилей", "Дорога, начатая знаком 5.3, здесь кончается.",
         blue_square(g(car_ahead(), 20, 28) + slash(RED, 7, 48)), source=src("5.4"),
         related=("5.3",)),
    Sign("5.5", "Дорога с односторонним движением",
         "По всей ширине проезжей части машины едут в одном направлении.",
         blue_square(arrow("M50 86 L50 38", (50, 38), (50, 14), 12, WHITE)), source=src("5.5"),
         related=("5.6", "5.7.1", "5.7.2")),
    Sign("5.6", "Конец дороги с односторонним движением", "Дальше движение снова в обе стороны.",
         blue_square(arrow("M50 86 L50 38", (50, 38), (50, 14), 12, WHITE) + slash(RED, 7, 48)),
         source=src("5.6"), related=("5.5",)),
    Sign("5.7.1", "Выезд на дорогу с односторонним движением",
         "Впереди дорога с односторонним движением; машины по ней едут направо.",
         blue_square(arrow("M14 25 L54 25", (54, 25), (78, 25), 10, WHITE), 100, 50), (100, 50),
         source=src("5.7.1"), related=("5.7.2", "5.5")),
    Sign("5.7.2", "Выезд на дорогу с односторонним движением",
         "Впереди дорога с односторонним движением; машины по ней едут налево.",
         blue_square(arrow("M86 25 L46 25", (46, 25), (22, 25), 10, WHITE), 100, 50), (100, 50),
         source=src("5.7.2"), related=("5.7.1", "5.5")),
    Sign("5.15", "Место стоянки", "Место, где можно поставить машину на стоянку.",
         blue_square(text(50, 76, "P", 72, WHITE)), source=src("5.15"), related=("5.1",)),
    Sign("5.16.1", "Пешеходный переход", "Здесь пешеходный переход; знак стоит справа от дороги.",
         blue_square(crossing_board(False)), source=src("5.16.1"), related=("5.16.2", "1.22")),
    Sign("5.16.2", "Пешеходный переход", "Здесь пешеходный переход; знак стоит слева от дороги.",
         blue_square(crossing_board(True)), source=src("5.16.2"), related=("5.16.1", "1.22")),
    Sign("5.21.1", "Указатель направления",
         "Показывает, куда ехать к пункту маршрута; на знаке может быть и расстояние до него в километрах.",
         blue_square(f'<polygon points="8,10 150,10 174,30 150,50 8,50" fill="none" stroke="{WHITE}" '
                     f'stroke-width="2.5"/>' + text(22, 37, "Алматы", 17, WHITE, "start") +
                     text(142, 37, "24", 17, WHITE, "end"), 180, 60), (180, 60),
         source=src("5.21.1"), related=("5.21.2",)),
    Sign("5.21.2", "Указатель направлений",
         "Показывает направления сразу к нескольким пунктам маршрута, часто с расстоянием в километрах.",
         blue_square(arrow("M18 31 L18 20", (18, 20), (18, 12), 3.5, WHITE) +
                     text(30, 29, "Астана 112", 15, WHITE, "start") +
                     text(144, 52, "Кокшетау 190", 15, WHITE, "end") +
                     arrow("M150 47 L162 47", (162, 47), (172, 47), 3.5, WHITE), 180, 60), (180, 60),
         source=src("5.21.2"), related=("5.21.1",)),
    Sign("5.22", "Начало населённого пункта",
         "Название и начало населённого пункта: с этого места действуют правила движения в населённых пунктах.",
         white_plate(text(90, 38, "ҚОСТАНАЙ", 22), 180, 56), (180, 56),
         source=src("5.22"), related=("5.23", "5.24")),
    Sign("5.23", "Конец населённого пункта",
         "С этого места на данной дороге правила движения в населённых пунктах перестают действовать.",
         white_plate(text(90, 38, "ҚОСТАНАЙ", 22) + end_bar_wide(180, 56), 180, 56), (180, 56),
         source=src("5.23"), related=("5.22",)),
    Sign("5.24", "Начало населённого пункта",
         "Название и начало населённого пункта, где на этой дороге правила движения в населённых пунктах "
         "не действуют.",
         blue_square(text(90, 38, "ЖОСАЛЫ", 22, WHITE), 180, 56), (180, 56),
         source=src("5.24"), related=("5.25", "5.22")),
    Sign("5.25", "Конец населённого пункта", "Конец населённого пункта, обозначенного знаком 5.24.",
         blue_square(text(90, 38, "ЖОСАЛЫ", 22, WHITE) + end_bar_wide(180, 56), 180, 56), (180, 56),
         source=src("5.25"), related=("5.24",)),
    Sign("5.26", "Наименование объекта",
         "Название объекта, который не является населённым пунктом: реки, озера, перевала, "
         "достопримечательности.",
         blue_square(text(90, 38, "р. Есіл", 22, WHITE), 180, 56), (180, 56), source=src("5.26")),

    # ---- 6 service
    Sign("6.1", "Пункт первой медицинской помощи", "Здесь можно получить первую медицинскую помощь.",
         service(f'<rect x="33" y="18" width="14" height="44" fill="{RED}"/><rect x="18" y="33" width="44" '
                 f'height="14" fill="{RED}"/>'), (80, 100), source=src("6.1"), related=("6.2",)),
    Sign("6.2", "Больница", "Рядом больница.",
         service(g(bed(), 20, 38) + f'<rect x="34" y="13" width="8" height="22" fill="{RED}"/>'
                 f'<rect x="27" y="20" width="22" height="8" fill="{RED}"/>'), (80, 100),
         source=src("6.2"), related=("6.1",)),
    Sign("6.3", "Автозаправочная станция", "Рядом автозаправочная станция.",
         service(f'<rect x="24" y="18" width="22" height="44" rx="2" fill="{BLACK}"/>'
                 f'<rect x="28" y="23" width="14" height="10" fill="{WHITE}"/>'
                 f'<path d="M46 28 L54 34 L54 54 Q54 60 58 56 L58 30" fill="none" stroke="{BLACK}" '
                 f'stroke-width="3"/><rect x="20" y="60" width="30" height="4" fill="{BLACK}"/>'), (80, 100),
         source=src("6.3")),
    Sign("6.4", "Техническое обслуживание автомобилей", "Рядом станция технического обслуживания.",
         service(f'<path d="M22 58 L46 34" stroke="{BLACK}" stroke-width="8" stroke-linecap="round"/>'
                 f'<circle cx="50" cy="30" r="11" fill="{BLACK}"/><path d="M50 30 L62 18" stroke="{WHITE}" '
                 f'stroke-width="7"/>'), (80, 100), source=src("6.4"), related=("6.5",)),
    Sign("6.5", "Мойка автомобилей", "Рядом автомойка.",
         service(g(car(), 20, 44) + "".join(
             f'<path d="M{x} 22 Q{x - 4} 30 {x} 32 Q{x + 4} 30 {x} 22 Z" fill="{BLACK}"/>' for x in (28, 40, 52))),
         (80, 100), source=src("6.5"), related=("6.4",)),
    Sign("6.6", "Телефон", "Рядом телефон.",
         service(f'<path d="M24 30 Q24 20 40 20 Q56 20 56 30 L48 32 L46 27 L34 27 L32 32 Z" fill="{BLACK}"/>'
                 f'<path d="M30 36 L50 36 L56 60 L24 60 Z" fill="{BLACK}"/><circle cx="40" cy="48" r="5" '
                 f'fill="{WHITE}"/>'), (80, 100), source=src("6.6")),
    Sign("6.7", "Пункт питания", "Рядом кафе, столовая или другое место, где можно поесть.",
         service(f'<path d="M28 16 L28 62 M22 16 L22 30 Q22 36 28 36 Q34 36 34 30 L34 16" fill="none" '
                 f'stroke="{BLACK}" stroke-width="3.5"/><path d="M52 62 L52 16 Q60 24 58 40 L52 40" '
                 f'fill="{BLACK}" stroke="{BLACK}" stroke-width="3.5"/>'), (80, 100),
         source=src("6.7"), related=("6.8",)),
    Sign("6.8", "Питьевая вода", "Здесь можно набрать питьевой воды.",
         service(f'<path d="M18 30 L46 30 L46 24 L54 24 L54 40 L46 40 L46 36 L18 36 Z" fill="{BLACK}"/>'
                 f'<rect x="30" y="18" width="4" height="12" fill="{BLACK}"/><rect x="24" y="16" width="16" '
                 f'height="4" fill="{BLACK}"/><path d="M50 46 Q44 56 50 60 Q56 56 50 46 Z" fill="{BLACK}"/>'),
         (80, 100), source=src("6.8"), related=("6.7",)),
    Sign("6.9", "Гостиница или мотель", "Рядом гостиница или мотель.", service(g(bed(), 20, 30)), (80, 100),
         source=src("6.9"), related=("6.10",)),
    Sign("6.10", "Кемпинг", "Рядом кемпинг — место, где можно переночевать в палатке.",
         service(f'<path d="M14 62 L40 18 L66 62 Z" fill="{BLACK}"/><path d="M40 34 L30 62 L50 62 Z" '
                 f'fill="{WHITE}"/>'), (80, 100), source=src("6.10"), related=("6.9",)),
    Sign("6.11", "Место отдыха",
         "Площадка, где можно остановиться и отдохнуть; на автомагистрали останавливаются только на таких "
         "площадках и на местах стоянки 5.15.",
         service(f'<rect x="16" y="36" width="48" height="5" fill="{BLACK}"/><path d="M22 41 L18 60 M58 41 '
                 f'L62 60 M14 50 L66 50" stroke="{BLACK}" stroke-width="4"/><path d="M40 14 L52 32 L28 32 Z" '
                 f'fill="{BLACK}"/>'), (80, 100),
         source=src("6.11", "ПДД РК, гл. «Движение по автомагистралям»"), related=("5.15", "5.1")),

    # ---- 7 plates
    Sign("7.1.1", "Расстояние до объекта",
         "Сколько от знака до начала опасного участка, до места, где вводится ограничение, или до объекта впереди.",
         white_plate(text(50, 34, "150 м", 22), 100, 50), (100, 50), source=src("7.1.1"),
         related=("7.1.2", "7.2.1")),
    Sign("7.1.2", "Расстояние до объекта",
         "Стоит под знаком 2.4: сколько от него до перекрёстка, перед которым установлен знак 2.5.",
         white_plate(f'<polygon points="16,15 23,15 28,20 28,27 23,32 16,32 11,27 11,20" fill="{RED}"/>' +
                     text(62, 33, "250 м", 20), 100, 50), (100, 50), source=src("7.1.2"),
         related=("2.4", "2.5")),
    Sign("7.1.3", "Расстояние до объекта", "Сколько ехать до объекта, который стоит в стороне от дороги, справа.",
         white_plate(text(38, 33, "200 м", 20) + arrow("M70 25 L83 25", (83, 25), (93, 25), 4, BLACK), 100, 50),
         (100, 50), source=src("7.1.3"), related=("7.1.4",)),
    Sign("7.1.4", "Расстояние до объекта", "Сколько ехать до объекта, который стоит в стороне от дороги, слева.",
         white_plate(text(62, 33, "200 м", 20) + arrow("M30 25 L17 25", (17, 25), (7, 25), 4, BLACK), 100, 50),
         (100, 50), source=src("7.1.4"), related=("7.1.3",)),
    Sign("7.2.1", "Зона действия",
         "Длина опасного участка, о котором предупреждает знак, или длина зоны, где действует запрещающий "
         "или информационно-указательный знак.",
         white_plate(up_down(16, 6, 44) + text(58, 34, "300 м", 22), 100, 50), (100, 50),
         source=src("7.2.1"), related=("7.1.1",)),
    Sign("7.2.2", "Зона действия", "С запрещающими знаками 3.27–3.30: на сколько метров от знака вперёд "
         "действует запрет.",
         white_plate(zone_arrow_up(16, 6, 44, "tail") + text(58, 34, "15 м", 22), 100, 50), (100, 50),
         source=src("7.2.2"), related=ZONE_3_27 + ("7.2.3",)),
    Sign("7.2.3", "Зона действия", "Под повторным знаком 3.27–3.30: здесь зона их действия кончается.",
         white_plate(zone_arrow_down(16, 6, 44, "tip") + text(58, 34, "10 м", 22), 100, 50), (100, 50),
         source=src("7.2.3"), related=ZONE_3_27 + ("7.2.2",)),
    Sign("7.2.4", "Зона действия", "Напоминает, что вы всё ещё в зоне действия знаков 3.27–3.30.",
         white_plate(up_down(50, 6, 44), 100, 50), (100, 50), source=src("7.2.4"), related=ZONE_3_27),
    Sign("7.2.5", "Зона действия",
         "Показывает, что знаки 3.27–3.30 действуют от знака направо, и на каком протяжении.",
         white_plate(side_arrow(True) + text(70, 33, "15 м", 20), 100, 50), (100, 50),
         source=src("7.2.5"), related=ZONE_3_27 + ("7.2.6",)),
    Sign("7.2.6", "Зона действия",
         "Показывает, что знаки 3.27–3.30 действуют от знака налево, и на каком протяжении.",
         white_plate(side_arrow(False) + text(30, 33, "15 м", 20), 100, 50), (100, 50),
         source=src("7.2.6"), related=ZONE_3_27 + ("7.2.5",)),
]

# Appendix 1 also lists 5.22а and 5.23а. Their numbers carry a Cyrillic letter that
# the catalogue's number check and sort do not take yet, so they wait here.
LETTERED = [
    Sign("5.22а", "Начало населённого пункта",
         "Начало населённого пункта, показанного силуэтом застройки: с этого места действуют правила "
         "движения в населённых пунктах.",
         white_plate(g(skyline(), 40, 7, 1.2), 180, 56), (180, 56), source=src("5.22а"), related=("5.23а", "5.22")),
    Sign("5.23а", "Конец населённого пункта",
         "Конец населённого пункта, начало которого обозначено знаком 5.22а.",
         white_plate(g(skyline(), 40, 7, 1.2) + end_bar_wide(180, 56), 180, 56), (180, 56),
         source=src("5.23а"), related=("5.22а", "5.23")),
]
