#include "kova/nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kova {

namespace {

// Drops the trailing zeros of a fraction, and the point when nothing is left.
void SansZerosFinaux(std::string& s) {
  if (s.find('.') == std::string::npos) return;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
}

// For a number's text that a double cannot hold: true when it is too large,
// false when too small. Its order of magnitude is that of its first
// significant digit, moved by the exponent (a mantissa of many digits with a
// negative exponent can still be large).
bool TropGrand(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long ordre = 0;
  bool avantLePoint = true, significatif = false;
  for (; i < s.size() && s[i] != 'e'; ++i) {
    if (s[i] == '.') {
      avantLePoint = false;
    } else {
      if (!significatif && s[i] != '0') significatif = true;
      if (significatif && avantLePoint) ++ordre;
      if (!significatif && !avantLePoint) --ordre;
    }
  }
  if (!significatif) return false;
  long exposant = 0;
  bool exposantNegatif = false;
  if (i < s.size()) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exposantNegatif = s[i++] == '-';
    for (; i < s.size(); ++i) exposant = std::min(exposant * 10 + (s[i] - '0'), 100000L);
  }
  return ordre + (exposantNegatif ? -exposant : exposant) > 0;
}

}  // namespace

double CentiemesTronques(float v) {
  if (!std::isfinite(v)) return v;
  char tampon[128];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed).ptr;
  std::string s(tampon, fin);
  const auto point = s.find('.');
  if (point != std::string::npos && s.size() > point + 3) s.resize(point + 3);
  double r = 0;
  std::from_chars(s.data(), s.data() + s.size(), r);
  return r;
}

std::string TexteNombre(double v) {
  if (std::isnan(v)) return " NaN";
  if (std::isinf(v)) return v > 0 ? " inf" : "-inf";
  const bool negatif = v < 0;
  const double a = std::fabs(v);
  char tampon[400];
  std::string corps;
  if (a == 0) {
    corps = "0";
  } else if (a >= 1e15 || a < 1e-6) {
    auto fin = std::to_chars(tampon, tampon + sizeof tampon, a, std::chars_format::scientific, 9).ptr;
    std::string s(tampon, fin);
    const auto e = s.find('e');
    std::string mantisse = s.substr(0, e);
    SansZerosFinaux(mantisse);
    corps = mantisse + s.substr(e);
  } else {
    const int exposant = static_cast<int>(std::floor(std::log10(a)));
    const int decimales = exposant >= 9 ? 0 : 9 - exposant;
    auto fin = std::to_chars(tampon, tampon + sizeof tampon, a, std::chars_format::fixed, decimales).ptr;
    corps.assign(tampon, fin);
    SansZerosFinaux(corps);
  }
  return (negatif ? "-" : " ") + corps;
}

std::string ChampLu(const std::string& ligne) {
  std::size_t i = 0;
  while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
  if (i < ligne.size() && ligne[i] == '"') {
    const std::size_t fin = ligne.find('"', i + 1);
    return ligne.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
  }
  const std::size_t fin = ligne.find_first_of(",\t", i);
  return ligne.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
}

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

// A bound as the refusal writes it: "-90", "14", "0.5".
std::string Borne(double v) {
  std::string s = TexteNombre(v);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace

std::optional<double> NombreTape(std::string_view t) {
  std::size_t i = 0, n = t.size();
  while (i < n && Blanc(t[i])) ++i;
  while (n > i && Blanc(t[n - 1])) --n;
  std::string s;
  bool negatif = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
  if (negatif) s += '-';
  std::size_t chiffres = 0;
  while (i < n && Chiffre(t[i])) {
    s += t[i++];
    ++chiffres;
  }
  if (i < n && (t[i] == '.' || t[i] == ',')) {
    s += '.';
    ++i;
    while (i < n && Chiffre(t[i])) {
      s += t[i++];
      ++chiffres;
    }
  }
  if (chiffres == 0) return std::nullopt;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    s += 'e';
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) s += t[i++];
    std::size_t exposant = 0;
    while (i < n && Chiffre(t[i])) {
      s += t[i++];
      ++exposant;
    }
    if (exposant == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large: an infinity of its sign; too small to hold: zero.
    if (!TropGrand(s)) return negatif ? -0.0 : 0.0;
    return negatif ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string Refus(std::string_view texte, const Attendu& a) {
  const std::string cite = "« " + std::string(texte) + " »";
  const auto v = NombreTape(texte);
  if (!v) return cite + " n'est pas un nombre : tapez " + a.quoi + ", par exemple " + a.exemple;
  const bool dansMin = a.minExclu ? *v > a.min : *v >= a.min;
  const bool exclu = std::find(a.exclus.begin(), a.exclus.end(), *v) != a.exclus.end();
  if (!(dansMin && *v <= a.max) || !(std::fabs(*v) < LimiteSaisie) || exclu) {
    std::string limites = a.bornes;
    if (limites.empty()) {
      if (a.min > -LimiteSaisie && a.max < LimiteSaisie)
        limites = " entre " + Borne(a.min) + " et " + Borne(a.max);
      else if (a.min > -LimiteSaisie)
        limites = (a.minExclu ? " de plus de " : " d'au moins ") + Borne(a.min);
      else if (a.max < LimiteSaisie)
        limites = " d'au plus " + Borne(a.max);
      else
        limites = " entre -1E+15 et 1E+15";
    }
    return cite + " est hors des limites : tapez " + a.quoi + limites + ", par exemple " + a.exemple;
  }
  return {};
}

bool ReponseVide(std::string_view ligne) {
  for (char c : ligne)
    if (c != ' ' && c != '\t') return false;
  return true;
}

int EntierTronque(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT_MIN;
  return static_cast<int>(v);
}

std::optional<int> PixelTronque(double v) {
  const int p = EntierTronque(v);
  if (p == INT_MIN) return std::nullopt;
  return p;
}

}  // namespace kova
