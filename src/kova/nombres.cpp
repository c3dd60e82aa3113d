#include "kova/nombres.h"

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

float NombreLu(const std::string& champ) {
  const std::size_t n = champ.size();
  std::size_t i = 0;
  while (i < n && (champ[i] == ' ' || champ[i] == '\t')) ++i;
  bool negatif = false;
  if (i < n && (champ[i] == '+' || champ[i] == '-')) {
    negatif = champ[i] == '-';
    ++i;
  }
  const std::size_t debut = i;
  std::size_t chiffres = 0;
  bool entierNul = true;
  while (i < n && champ[i] >= '0' && champ[i] <= '9') {
    if (champ[i] != '0') entierNul = false;
    ++i;
    ++chiffres;
  }
  if (i < n && champ[i] == '.') {
    ++i;
    while (i < n && champ[i] >= '0' && champ[i] <= '9') {
      ++i;
      ++chiffres;
    }
  }
  if (chiffres == 0) return 0.0f;
  bool exposantNegatif = false;
  if (i < n && (champ[i] == 'e' || champ[i] == 'E')) {
    std::size_t j = i + 1;
    bool signeNegatif = false;
    if (j < n && (champ[j] == '+' || champ[j] == '-')) {
      signeNegatif = champ[j] == '-';
      ++j;
    }
    if (j < n && champ[j] >= '0' && champ[j] <= '9') {
      while (j < n && champ[j] >= '0' && champ[j] <= '9') ++j;
      exposantNegatif = signeNegatif;
      i = j;
    }
  }
  double valeur = 0.0;
  const auto [fin, erreur] = std::from_chars(champ.data() + debut, champ.data() + i, valeur, std::chars_format::general);
  (void)fin;
  if (erreur == std::errc::result_out_of_range) {
    // Too small gives 0, too large gives an infinity, as a float would hold it.
    valeur = (exposantNegatif || entierNul) ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (erreur != std::errc()) {
    valeur = 0.0;
  }
  if (negatif) valeur = -valeur;
  if (valeur > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (valeur < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(valeur);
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
