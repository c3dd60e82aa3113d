// An independent model of a bifilar dial: the table, the wires and the Sun as
// vectors in east-north-up coordinates. Each wire is a line; its shadow on the
// table is where the plane through the wire and the Sun's direction cuts the
// table. The crossing of the two shadow lines is a real point only where the
// part of each wire that exists (all of a parallel wire, the part of an
// anchored wire above its anchor) casts it.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace kova::essai {

struct V3 {
  double e, n, u;
  V3 operator+(const V3& o) const { return {e + o.e, n + o.n, u + o.u}; }
  V3 operator-(const V3& o) const { return {e - o.e, n - o.n, u - o.u}; }
  V3 operator*(double k) const { return {e * k, n * k, u * k}; }
  double operator|(const V3& o) const { return e * o.e + n * o.n + u * o.u; }
  V3 operator^(const V3& o) const { return {n * o.u - u * o.n, u * o.e - e * o.u, e * o.n - n * o.e}; }
};

// A wire through two points given in the window's pixels (x to the right, y
// down the window) and their heights above the table. A parallel wire exists
// on both sides; an anchored one only from the first point towards the second.
struct Fil {
  double x0, y0, h0, x1, y1, h1;
  bool infini;
};

// The wire as the dialogue describes it: its ground line leaves (x0, y0) at
// azimuth az (degrees from the top of the window towards the right); a
// parallel wire floats at its distance; an anchored one leaves its anchor at
// `angle` degrees from the table's normal, leaning towards az.
inline Fil FilParallele(double x0, double y0, double az, double distance) {
  const double a = az * std::numbers::pi / 180;
  return {x0, y0, distance, x0 + 800 * std::sin(a), y0 - 800 * std::cos(a), distance, true};
}
inline Fil FilAncre(double x0, double y0, double az, double angle) {
  const double a = az * std::numbers::pi / 180, i = angle * std::numbers::pi / 180;
  const double sol = 800 * std::sin(i);
  return {x0, y0, 0, x0 + sol * std::sin(a), y0 - sol * std::cos(a), 800 * std::cos(i), false};
}

// Where the two shadow lines cross, in window pixels, and where on each wire
// (from its first point, in lengths of the segment between its two points)
// lies the point that casts it.
struct Croisement {
  double x, y, t1, t2;
};

class Maquette {
 public:
  // Declination from the south, positive west; inclination from the
  // horizontal; degrees.
  Maquette(double declinaison, double inclinaison) {
    const double d = declinaison * std::numbers::pi / 180, i = inclinaison * std::numbers::pi / 180;
    const V3 face{-std::sin(d), -std::cos(d), 0};
    const V3 haut{0, 0, 1};
    N_ = face * std::sin(i) + haut * std::cos(i);
    R_ = {std::cos(d), -std::sin(d), 0};
    B_ = R_ ^ N_;  // down the window
  }

  // Sun of altitude h and azimuth a (from the south, positive west), radians:
  // whether it is up and lights the table's face.
  bool eclaire(double h, double a) {
    S_ = {-std::sin(a) * std::cos(h), -std::cos(a) * std::cos(h), std::sin(h)};
    return h > 0 && (S_ | N_) > 0;
  }
  // The cosine of the Sun's angle from the table's normal.
  double face() const { return S_ | N_; }

  // The crossing of the two infinite shadow lines; nothing when they are parallel.
  std::optional<Croisement> droites(const Fil& f1, const Fil& f2) const {
    const auto [a1, b1, c1] = ombre(f1);
    const auto [a2, b2, c2] = ombre(f2);
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < 1e-12) return std::nullopt;
    Croisement c{(c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det, 0, 0};
    c.t1 = position(f1, c.x, c.y);
    c.t2 = position(f2, c.x, c.y);
    return c;
  }

  // The crossing when real shadows make it.
  std::optional<std::pair<double, double>> croisement(const Fil& f1, const Fil& f2) const {
    const auto c = droites(f1, f2);
    if (!c || (!f1.infini && c->t1 < 0) || (!f2.infini && c->t2 < 0)) return std::nullopt;
    return std::make_pair(c->x, c->y);
  }

 private:
  V3 point(double x, double y, double h) const { return R_ * x + B_ * y + N_ * h; }
  static double norme2(const V3& v) { return v | v; }

  // The shadow line a x + b y = c: the plane through the wire and the Sun's
  // direction, on the table.
  struct Droite {
    double a, b, c;
  };
  Droite ombre(const Fil& f) const {
    const V3 p = point(f.x0, f.y0, f.h0);
    const V3 w = point(f.x1, f.y1, f.h1) - p;
    const V3 n = w ^ S_;
    return {n | R_, n | B_, n | p};
  }
  // The point P + t w of the wire whose shadow falls on (x, y): X + s S = P + t w.
  double position(const Fil& f, double x, double y) const {
    const V3 p = point(f.x0, f.y0, f.h0);
    const V3 w = point(f.x1, f.y1, f.h1) - p;
    const V3 ws = w ^ S_;
    return (((point(x, y, 0) - p) ^ S_) | ws) / norme2(ws);
  }

  V3 N_{}, R_{}, B_{}, S_{};
};

}  // namespace kova::essai
