/* Filter for the road-sign catalogue (plain ES2017, no libraries, offline).
   Without this script every sign stays visible and the search box is hidden. */
(function () {
  'use strict';

  document.documentElement.classList.add('js');

  function fold(s) {
    return String(s).toLowerCase().replace(/ё/g, 'е').replace(/\s+/g, ' ').trim();
  }

  /* True when the sign (number, name) answers the query.
     A query made of digits and dots is a number prefix: "3.2" finds 3.2, 3.20,
     3.21..., never 1.3.2. Any other query is looked for inside the name,
     ignoring case, with «ё» read as «е». An empty query matches everything. */
  function signMatches(query, number, name) {
    var q = fold(query);
    if (q === '') return true;
    if (/^[0-9.,]+$/.test(q)) {
      return String(number).indexOf(q.replace(/,/g, '.')) === 0;
    }
    return fold(name).indexOf(q.replace(/[«»"]/g, '').trim()) !== -1;
  }

  window.signMatches = signMatches;

  var input = document.getElementById('sign-query');
  var count = document.getElementById('sign-count');
  if (!input || !count) return;
  var cards = Array.prototype.slice.call(document.querySelectorAll('.card'));
  var groups = Array.prototype.slice.call(document.querySelectorAll('.group'));

  function signWord(n) {
    var d = n % 10;
    var dd = n % 100;
    if (d === 1 && dd !== 11) return 'знак';
    if (d >= 2 && d <= 4 && (dd < 12 || dd > 14)) return 'знака';
    return 'знаков';
  }

  function apply() {
    var q = input.value;
    var shown = 0;
    cards.forEach(function (card) {
      var ok = signMatches(q, card.getAttribute('data-number'), card.getAttribute('data-name'));
      card.hidden = !ok;
      if (ok) shown += 1;
    });
    groups.forEach(function (group) {
      group.hidden = !group.querySelector('.card:not([hidden])');
    });
    if (fold(q) === '') {
      count.textContent = 'Показаны все ' + cards.length + ' ' + signWord(cards.length) + '.';
    } else if (shown === 0) {
      count.textContent = 'Ничего не найдено. Нажмите Esc, чтобы очистить поиск.';
    } else {
      count.textContent = 'Показано: ' + shown + ' ' + signWord(shown) + ' из ' + cards.length + '.';
    }
  }

  input.addEventListener('input', apply);
  input.addEventListener('keydown', function (e) {
    if (e.key === 'Escape' || e.key === 'Esc') {
      e.preventDefault();
      input.value = '';
      apply();
    }
  });
  apply();

  // The program shows the page again as it was just after loading, without a reload.
  window.restorePage = function () {
    input.value = '';
    apply();
    if (document.activeElement && document.activeElement !== document.body) {
      document.activeElement.blur();
    }
    window.getSelection().removeAllRanges();
  };
})();
