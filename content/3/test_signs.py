#!/usr/bin/env python3
"""Checks the catalogue page and its filter script in headless Chromium.

Run:  python3 content/3/test_signs.py      (needs the Debian package chromium)
Exit status 0 when every check passes.
"""

import html
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT_URL = "file://" + os.path.join(HERE, "signs.js")

# query, number, name, expected
MATCH_CASES = [
    ("", "3.2", "Движение запрещено", True),
    ("   ", "1.1", "Железнодорожный переезд со шлагбаумом", True),
    ("3.2", "3.2", "Движение запрещено", True),
    ("3.2", "3.20", "Обгон запрещён", True),
    ("3.2", "3.21", "Конец зоны запрещения обгона", True),
    ("3.2", "1.3.2", "Многопутная железная дорога", False),
    ("3.2", "3.1", "Въезд запрещён", False),
    ("3.2.", "3.20", "Обгон запрещён", False),
    ("3,2", "3.24", "Ограничение максимальной скорости", True),
    ("1.1", "1.11.1", "Опасный поворот", True),
    ("1.1", "2.1", "Главная дорога", False),
    (" 5.16 ", "5.16.1", "Пешеходный переход", True),
    ("обгон", "3.20", "Обгон запрещён", True),
    ("ОБГОН", "3.21", "Конец зоны запрещения обгона", True),
    ("запрещен", "3.20", "Обгон запрещён", True),
    ("подъём", "1.14", "Крутой подъём", True),
    ("подъем", "1.14", "Крутой подъём", True),
    ("Ёлка", "0.0", "елка", True),
    ("«главная»", "2.1", "Главная дорога", True),
    ("главная  дорога", "2.1", "Главная дорога", True),
    ("обгон", "3.24", "Ограничение максимальной скорости", False),
    ("2", "3.2", "Движение запрещено", False),
]

FIXTURE = """<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>t</title></head><body>
<div class="search"><input id="sign-query"><p id="sign-count"></p></div>
<section class="group" id="g1"><h2>1</h2><ul>
<li class="card" data-number="1.3.2" data-name="Многопутная железная дорога"></li>
<li class="card" data-number="1.11.1" data-name="Опасный поворот"></li>
</ul></section>
<section class="group" id="g3"><h2>3</h2><ul>
<li class="card" data-number="3.2" data-name="Движение запрещено"></li>
<li class="card" data-number="3.20" data-name="Обгон запрещён"></li>
<li class="card" data-number="3.21" data-name="Конец зоны запрещения обгона"></li>
<li class="card" data-number="3.24" data-name="Ограничение максимальной скорости"></li>
</ul></section>
<pre id="out"></pre>
<script src="SCRIPT"></script>
<script>
var cases = CASES;
var input = document.getElementById('sign-query');
function state() {
  return {
    shown: Array.prototype.filter.call(document.querySelectorAll('.card'), function (c) { return !c.hidden; })
      .map(function (c) { return c.getAttribute('data-number'); }),
    groups: Array.prototype.filter.call(document.querySelectorAll('.group'), function (s) { return !s.hidden; })
      .map(function (s) { return s.id; }),
    count: document.getElementById('sign-count').textContent
  };
}
function type(v) { input.value = v; input.dispatchEvent(new Event('input')); return state(); }
var res = {
  js: document.documentElement.classList.contains('js'),
  matches: cases.map(function (c) { return window.signMatches(c[0], c[1], c[2]); }),
  start: state(),
  num: type('3.2'),
  name: type('обгон'),
  none: type('zzz')
};
input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
res.esc = state();
res.escValue = input.value;
document.getElementById('out').textContent = JSON.stringify(res);
</script></body></html>
"""


def run_chromium(url):
    cmd = ["chromium", "--headless", "--disable-gpu", "--no-sandbox", "--dump-dom", url]
    return subprocess.run(cmd, capture_output=True, text=True, timeout=120).stdout


def main():
    failures = []

    def check(what, got, want):
        if got != want:
            failures.append(f"{what}: got {got!r}, want {want!r}")

    with tempfile.TemporaryDirectory() as tmp:
        page = os.path.join(tmp, "fixture.htm")
        cases = json.dumps([c[:3] for c in MATCH_CASES], ensure_ascii=False)
        with open(page, "w", encoding="utf-8") as f:
            f.write(FIXTURE.replace("SCRIPT", SCRIPT_URL).replace("CASES", cases))
        dom = run_chromium("file://" + page)
    m = re.search(r'<pre id="out">(.*?)</pre>', dom, re.S)
    if not m or not m.group(1):
        print("FAIL: the fixture page produced no result", file=sys.stderr)
        return 1
    res = json.loads(html.unescape(m.group(1)))

    check("class js on <html>", res["js"], True)
    for case, got in zip(MATCH_CASES, res["matches"]):
        check(f"signMatches{case[:3]!r}", got, case[3])
    check("start: all shown", res["start"]["shown"], ["1.3.2", "1.11.1", "3.2", "3.20", "3.21", "3.24"])
    check("start: count line", res["start"]["count"], "Показаны все 6 знаков.")
    check("'3.2': shown", res["num"]["shown"], ["3.2", "3.20", "3.21", "3.24"])
    check("'3.2': groups", res["num"]["groups"], ["g3"])
    check("'3.2': count line", res["num"]["count"], "Показано: 4 знака из 6.")
    check("'обгон': shown", res["name"]["shown"], ["3.20", "3.21"])
    check("'zzz': groups", res["none"]["groups"], [])
    check("'zzz': shown", res["none"]["shown"], [])
    check("Esc: box emptied", res["escValue"], "")
    check("Esc: all shown again", res["esc"]["shown"], res["start"]["shown"])
    check("Esc: groups back", res["esc"]["groups"], ["g1", "g3"])

    # The page itself: every card has its picture, numbers are unique.
    with open(os.path.join(HERE, "0.htm"), encoding="utf-8") as f:
        text = f.read()
    numbers = re.findall(r'data-number="([^"]+)"', text)
    check("duplicate numbers on the page", len(numbers) - len(set(numbers)), 0)
    for src in re.findall(r'<img src="([^"]+)"', text):
        if not os.path.isfile(os.path.join(HERE, src)):
            failures.append(f"missing picture {src}")
    if re.search(r'(?:src|href)="(?:[a-z]+:|//|/)', text):
        failures.append("the page refers to something outside content/")

    for line in failures:
        print("FAIL:", line, file=sys.stderr)
    print(f"{len(MATCH_CASES)} matching cases, filter and page checks: "
          f"{'all passed' if not failures else str(len(failures)) + ' failed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
