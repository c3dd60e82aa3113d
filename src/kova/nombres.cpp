/*
 * Converts between numbers and text for the program's questions and displays. TexteNombre writes a
 * double through std::to_chars, switching to an exponent outside a range of magnitudes and
 * grouping long integer parts in sentences. NombreTape rebuilds a typed number as a plain string
 * that std::from_chars can read (it takes neither a leading '+' nor a decimal comma), and
 * TropGrand settles its out-of-range results. Lire adds compass letters and degrees, minutes and
 * seconds on top; its verdict feeds ValeurTapee, which keeps only the value, and Refus, which
 * words the failure and then checks the range.
 */
#include "kova/nombres.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kova {

namespace {

// Drops the trailing zeros of a fraction, and the point when nothing is left.
void SansZerosFinaux(std::string& s) {
  // Without a point the zeros belong to the integer part ("100") and must stay.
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
  // ordre ends one above the decimal exponent of the first significant digit: "123" gives 3 (digit
  // at 10^2), "0.001" gives -2 (digit at 10^-3).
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
  // Only zeros: the value is zero, never too large.
  if (!significatif) return false;
  long exposant = 0;
  bool exposantNegatif = false;
  if (i < s.size()) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exposantNegatif = s[i++] == '-';
    // The exponent is clamped so that a long run of digits cannot overflow a long; 100000 is far
    // past a double's range either way.
    for (; i < s.size(); ++i) exposant = std::min(exposant * 10 + (s[i] - '0'), 100000L);
  }
  // Positive means a magnitude of at least 1, so an out-of-range result overflowed: "123.4e-5"
  // gives 3 - 5 = -2, too small.
  return ordre + (exposantNegatif ? -exposant : exposant) > 0;
}

}  // namespace

double CentiemesTronques(float v) {
  if (!std::isfinite(v)) return v;
  char tampon[128];
  // Without a precision, to_chars writes the shortest fixed form that reads back as the same
  // float, so 2.3389f gives "2.3389", which is cut to "2.33" below.
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed).ptr;
  std::string s(tampon, fin);
  const auto point = s.find('.');
  if (point != std::string::npos && s.size() > point + 3) s.resize(point + 3);
  double r = 0;
  std::from_chars(s.data(), s.data() + s.size(), r);
  return r;
}

std::string TexteNombre(double v, FormeNombre forme) {
  const bool phrase = forme == FormeNombre::Phrase;
  const std::string devant = phrase ? "" : " ";
  if (std::isnan(v)) return devant + "NaN";
  // A negative infinity has no leading blank in either form, like any negative value.
  if (std::isinf(v)) return v > 0 ? devant + "inf" : "-inf";
  const bool negatif = v < 0;
  const double a = std::fabs(v);
  char tampon[400];
  std::string corps;
  if (a == 0) {
    corps = "0";
  } else if (a >= (phrase ? 1e18 : 1e15) || a < 1e-6) {
    // Nine digits after the mantissa's point give ten significant digits.
    auto fin = std::to_chars(tampon, tampon + sizeof tampon, a, std::chars_format::scientific, 9).ptr;
    std::string s(tampon, fin);
    const auto e = s.find('e');
    std::string mantisse = s.substr(0, e);
    SansZerosFinaux(mantisse);
    corps = mantisse + s.substr(e);
  } else {
    const int exposant = static_cast<int>(std::floor(std::log10(a)));
    // Nine decimals minus the exponent keep ten significant digits: 0.0099999998 has exponent -3,
    // so 12 decimals; from 1e9 on none are needed.
    const int decimales = exposant >= 9 ? 0 : 9 - exposant;
    auto fin = std::to_chars(tampon, tampon + sizeof tampon, a, std::chars_format::fixed, decimales).ptr;
    corps.assign(tampon, fin);
    SansZerosFinaux(corps);
    // Four digits stay together ("2026"); from five on, groups of three.
    const std::size_t chiffres = std::min(corps.find('.'), corps.size());
    if (phrase && chiffres >= 5)
      for (std::size_t i = chiffres; i > 3;) {
        i -= 3;
        corps.insert(i, "\u00A0");
      }
  }
  return (negatif ? "-" : devant) + corps;
}

std::string ChampLu(const std::string& ligne) {
  std::size_t i = 0;
  while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
  if (i < ligne.size() && ligne[i] == '"') {
    const std::size_t fin = ligne.find('"', i + 1);
    // An unclosed quote takes the rest of the line.
    return ligne.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
  }
  const std::size_t fin = ligne.find_first_of(",\t", i);
  return ligne.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
}

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> NombreTape(std::string_view t) {
  std::size_t i = 0, n = t.size();
  while (i < n && Blanc(t[i])) ++i;
  while (n > i && Blanc(t[n - 1])) --n;
  std::string s;
  bool negatif = false;
  // A plus sign is dropped, since from_chars would not accept it.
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
  // A lone sign or point has no digit and is no number.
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
    // An "e" with no digit after it ("2e") is refused.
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

namespace {

enum class Lecture { Nombre, PasUnNombre, LettreRefusee, LettreContraire, MinutesHorsLimites };

bool Lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool LettreCompas(char c) {
  const char m = Majuscule(c);
  return m == 'N' || m == 'S' || m == 'E' || m == 'O' || m == 'W';
}

std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && Blanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && Blanc(t.back())) t.remove_suffix(1);
  return t;
}

// The compass letter that ends a text (blanks before it allowed, or written
// "(E)"), in capitals, and the text before it; no letter when the text ends
// otherwise or the letter ends a word ("abcN").
struct LettreFinale {
  std::string_view nombre;
  char lettre = 0;
};
LettreFinale SeparerLettre(std::string_view texte) {
  const std::string_view t = SansBlancs(texte);
  const std::size_t n = t.size();
  // The form "(E)": opening parenthesis, letter, closing parenthesis.
  if (n >= 3 && t[n - 1] == ')' && t[n - 3] == '(' && LettreCompas(t[n - 2]))
    return {t.substr(0, n - 3), Majuscule(t[n - 2])};
  // A letter typed alone leaves an empty number, which LireDegres then refuses.
  if (n >= 1 && LettreCompas(t[n - 1]) && (n == 1 || !Lettre(t[n - 2]))) return {t.substr(0, n - 1), Majuscule(t[n - 1])};
  // No letter: the whole text, blanks included, goes on to be read as a number.
  return {texte, 0};
}

// A part of degrees, minutes and seconds: digits with a decimal point or
// comma, no sign.
std::optional<double> PartieSexagesimale(std::string_view t) {
  t = SansBlancs(t);
  if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
  return NombreTape(t);
}

// A number, or degrees written with the degree sign: "48.85°", "48°51'",
// "-2° 21' 30''", "2°21'30\"". Minutes and seconds follow whole degrees only.
Lecture LireDegres(std::string_view t, double& v) {
  // The degree sign is searched as a whole UTF-8 sequence, not as one char.
  static constexpr std::string_view SigneDegre = "°";
  const std::size_t degre = t.find(SigneDegre);
  const auto degres = NombreTape(t.substr(0, degre));
  if (!degres) return Lecture::PasUnNombre;
  v = *degres;
  if (degre == std::string_view::npos) return Lecture::Nombre;
  std::string_view reste = SansBlancs(t.substr(degre + SigneDegre.size()));
  if (reste.empty()) return Lecture::Nombre;
  // Minutes and seconds are only taken after whole degrees: "48.5°30'" is refused.
  if (*degres != std::trunc(*degres)) return Lecture::PasUnNombre;
  const std::size_t prime = reste.find('\'');
  if (prime == std::string_view::npos) return Lecture::PasUnNombre;
  const auto minutes = PartieSexagesimale(reste.substr(0, prime));
  if (!minutes) return Lecture::PasUnNombre;
  reste = SansBlancs(reste.substr(prime + 1));
  double secondes = 0;
  if (!reste.empty()) {
    const std::size_t fin = reste.find_first_of("'\"");
    if (fin == std::string_view::npos) return Lecture::PasUnNombre;
    const auto lues = PartieSexagesimale(reste.substr(0, fin));
    const std::string_view marque = SansBlancs(reste.substr(fin));
    if (!lues || (marque != "''" && marque != "\"")) return Lecture::PasUnNombre;
    secondes = *lues;
  }
  if (!(*minutes < 60 && secondes < 60)) return Lecture::MinutesHorsLimites;
  // The sign is taken from the text, not from degres, so "-0°30'" reads as -0.5 although fabs(-0)
  // is 0.
  const double valeur = std::fabs(*degres) + *minutes / 60 + secondes / 3600;
  v = SansBlancs(t).front() == '-' ? -valeur : valeur;
  return Lecture::Nombre;
}

// The reading of a typed text for `a`; `lettre` gets its compass letter.
Lecture Lire(std::string_view t, const Attendu& a, double& v, char& lettre) {
  lettre = 0;
  if (a.lettres == Lettres::Aucune) {
    const auto n = NombreTape(t);
    if (!n) return Lecture::PasUnNombre;
    v = *n;
    return Lecture::Nombre;
  }
  const LettreFinale l = SeparerLettre(t);
  const Lecture lue = LireDegres(l.nombre, v);
  // Failures pass through unchanged; a number with no letter keeps its own sign.
  if (lue != Lecture::Nombre || !l.lettre) return lue;
  lettre = l.lettre;
  const bool admise = a.lettres == Lettres::NordSud ? lettre == 'N' || lettre == 'S'
                                                    : lettre == 'O' || lettre == 'W' || lettre == 'E';
  if (!admise) return Lecture::LettreRefusee;
  // S and E are the negative sides, as N and O or W are the positive ones.
  const bool negative = lettre == 'S' || lettre == 'E';
  const std::string_view nombre = SansBlancs(l.nombre);
  if (nombre.front() == '+' || nombre.front() == '-') {
    // A typed sign is kept; the letter must agree with it ("-0 E" contradicts nothing).
    return (nombre.front() == '-') != negative && v != 0 ? Lecture::LettreContraire : Lecture::Nombre;
  }
  if (negative) v = -v;
  return Lecture::Nombre;
}

}  // namespace

std::optional<double> ValeurTapee(std::string_view texte, const Attendu& a) {
  double v = 0;
  char lettre = 0;
  if (Lire(texte, a, v, lettre) != Lecture::Nombre) return std::nullopt;
  return v;
}

std::string Refus(std::string_view texte, const Attendu& a) {
  const std::string cite = "« " + std::string(texte) + " »";
  const std::string tapez = " : tapez " + a.quoi;
  const std::string exemple = ", par exemple " + TexteNombre(a.exemple, FormeNombre::Phrase);
  double v = 0;
  char lettre = 0;
  switch (Lire(texte, a, v, lettre)) {
    case Lecture::PasUnNombre:
      return cite + " n'est pas un nombre" + tapez + exemple;
    case Lecture::LettreRefusee:
      return cite + " : la lettre " + lettre + " ne convient pas, la lettre est " +
             (a.lettres == Lettres::NordSud ? "N ou S" : "O (ou W) ou E") + tapez + exemple;
    case Lecture::LettreContraire:
      return cite + " : la lettre " + lettre + " contredit le signe tapé" + tapez + exemple;
    case Lecture::MinutesHorsLimites:
      return cite + " : les minutes et les secondes vont de 0 à moins de 60" + tapez + exemple;
    case Lecture::Nombre:
      break;
  }
  // The range is checked only once the text reads as a number; excluded values must match exactly.
  const bool dansMin = a.minExclu ? v > a.min : v >= a.min;
  const bool exclu = std::find(a.exclus.begin(), a.exclus.end(), v) != a.exclus.end();
  if (!(dansMin && v <= a.max) || exclu) {
    std::string limites = a.bornes;
    // Without words of its own, the range is written from min and max as a sentence quotes them.
    if (limites.empty()) {
      const std::string min = TexteNombre(a.min, FormeNombre::Phrase), max = TexteNombre(a.max, FormeNombre::Phrase);
      limites = a.minExclu ? " de plus de " + min + " et d'au plus " + max : " entre " + min + " et " + max;
    }
    return cite + " est hors des limites" + tapez + limites + exemple;
  }
  return {};
}

bool ReponseVide(std::string_view ligne) {
  for (char c : ligne)
    if (c != ' ' && c != '\t') return false;
  return true;
}

int EntierTronque(double v) {
  // The open bounds let every value that truncates to an int pass; NaN fails both comparisons and
  // gives INT_MIN.
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT_MIN;
  return static_cast<int>(v);
}

std::optional<int> PixelTronque(double v) {
  const int p = EntierTronque(v);
  if (p == INT_MIN) return std::nullopt;
  return p;
}

}  // namespace kova
