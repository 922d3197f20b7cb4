// Self-check questions on the topic pages.
// Each li.q carries data-answer (index of the right choice, 0-based);
// pressing a choice marks it right/wrong and writes the verdict.
(function () {
  'use strict';

  function explanationOf(q) {
    const p = q.querySelector('.explain');
    return p ? p.textContent.trim() : '';
  }

  function setUp(q) {
    const buttons = Array.from(q.querySelectorAll('ul.choices button'));
    const verdict = q.querySelector('.verdict');
    const right = parseInt(q.getAttribute('data-answer'), 10);
    if (!buttons.length || Number.isNaN(right) || right < 0 || right >= buttons.length) {
      return;
    }
    buttons.forEach(function (b) { b.setAttribute('aria-pressed', 'false'); });

    buttons.forEach(function (button, index) {
      button.addEventListener('click', function () {
        buttons.forEach(function (b) {
          b.classList.remove('right', 'wrong');
          b.setAttribute('aria-pressed', 'false');
        });
        const ok = index === right;
        button.classList.add(ok ? 'right' : 'wrong');
        button.setAttribute('aria-pressed', 'true');
        buttons[right].classList.add('right');
        if (verdict) {
          verdict.classList.remove('right', 'wrong');
          verdict.classList.add(ok ? 'right' : 'wrong');
          verdict.textContent = '';
          const mark = document.createElement('span');
          mark.className = 'mark';
          mark.textContent = ok ? 'Верно!' : 'Неверно.';
          verdict.appendChild(mark);
          const text = explanationOf(q);
          if (text) {
            verdict.appendChild(document.createTextNode(' ' + text));
          }
        }
      });
    });
  }

  // Nothing chosen, no verdict written.
  function clear(q) {
    q.querySelectorAll('ul.choices button').forEach(function (b) {
      b.classList.remove('right', 'wrong');
      b.setAttribute('aria-pressed', 'false');
    });
    const verdict = q.querySelector('.verdict');
    if (verdict) {
      verdict.classList.remove('right', 'wrong');
      verdict.textContent = '';
    }
  }

  function init() {
    document.documentElement.classList.add('js');
    document.querySelectorAll('section.selfcheck li.q').forEach(setUp);
    const folds = Array.from(document.querySelectorAll('details')).map(function (d) {
      return [d, d.open];
    });
    // The program shows the page again as it was just after loading, without a reload.
    window.restorePage = function () {
      document.querySelectorAll('section.selfcheck li.q').forEach(clear);
      folds.forEach(function (f) { f[0].open = f[1]; });
      if (document.activeElement && document.activeElement !== document.body) {
        document.activeElement.blur();
      }
      window.getSelection().removeAllRanges();
    };
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', init);
  } else {
    init();
  }
}());
