#!/usr/bin/env python3
"""Draws the road-sign pictures and writes the catalogue page.

Run from anywhere:  python3 content/3/make_signs.py
Writes content/3/signs/<number>.svg (one file per sign) and content/3/0.htm.
Python 3 standard library only.

Every sign is built from a few shared parts (blank shapes per group and
small pictograms), so a shape or a colour is defined in one place only.
"""

import html
import os
import re

import signs_1_3
import signs_4_7
from signparts import W_TRI, svg_doc

HERE = os.path.dirname(os.path.abspath(__file__))
SIGN_DIR = os.path.join(HERE, "signs")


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


SIGNS = signs_1_3.SIGNS + signs_4_7.SIGNS


# ---------------------------------------------------------------- checks

NUMBER_RE = re.compile(r"^[1-7](\.\d+){1,2}$")


def check_catalogue(signs):
    """Fails loudly on a slip in the table (duplicate or misplaced number)."""
    seen = set()
    group_ids = {gid for gid, _, _ in GROUPS}
    for number, name, meaning, *_ in signs:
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
    for number, name, _meaning, body, size, *_ in signs:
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
        for number, name, meaning, _body, size, *_ in members:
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
