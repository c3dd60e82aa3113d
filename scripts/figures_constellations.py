#!/usr/bin/env python3
"""One-off maker of the sky map's table of constellation figures.

Reads the figure segments of a constellation-arcs data file (lines
"dec1 ra1 dec2 ra2 # name1,name2", declinations in degrees and right
ascensions in hours, J2000), chains each figure's segments into the
polylines of the table's fixed layout (row ranges and figure codes below),
retracing where a branch needs it, snaps every point to the nearest record
of the program's star catalogue, and writes the C++ table
src/skymap/figures_constellations_donnees.cpp.

Not part of the build. Usage:
    scripts/figures_constellations.py ARCS_FILE > src/skymap/figures_constellations_donnees.cpp
"""
import collections
import math
import random
import re
import sys
from pathlib import Path

RACINE = Path(__file__).resolve().parent.parent
CATALOGUE = RACINE / "src/bodies/catalogue_etoiles_donnees.cpp"

# Constellation, then its polylines as (code, number of points); None is a
# blank row (a pen lift inside the table).
DISPOSITION = [
    ("UMa", [(1, 8)]),
    ("Cet", [(1.2, 17)]),
    ("Eri", [(1.3, 20)]),
    ("UMi", [(2, 8)]),
    ("Cyg", [(3, 3), (4, 3)]),
    ("Cep", [(4.2, 7)]),
    ("Lib", [(4.3, 7)]),
    (None, None),
    ("Dra", [(4.5, 16)]),
    ("Vir", [(5, 9)]),
    ("Leo", [(6, 12)]),
    ("Cnc", [(7, 15)]),
    ("Gem", [(8, 7), (8.1, 3)]),
    ("CMa", [(9, 6), (9.1, 2)]),
    ("Ori", [(10, 8)]),
    ("Sco", [(11, 2), (11.1, 2), (11, 15)]),
    ("Sgr", [(12, 9), (12.1, 5)]),
    ("Aur", [(13, 6)]),
    ("Ari", [(13.5, 4), None, (13.5, 7)]),
    ("Peg", [(14, 8), (14.1, 2)]),
    ("And", [(15, 3)]),
    ("Psc", [(15.5, 17)]),
    ("Hya", [(11.1, 21), (11.11, 3), (11.12, 3), (11.13, 11), (11.14, 2)]),
    ("CrB", [(11.15, 8)]),
    ("Aqr", [(15.6, 9), (15.65, 6)]),
    ("Cap", [(15.7, 15)]),
    ("Per", [(16, 8)]),
    ("Cas", [(17, 5)]),
    ("Cen", [(18, 11)]),
    ("Car", [(19, 6)]),
    ("Vel", [(21, 6)]),
    ("Cru", [(22, 2), (22.1, 2)]),
    ("Tau", [(23, 6)]),
    ("Her", [(24, 8), None, (24, 3)]),
    ("Oph", [(25, 5)]),
    ("Boo", [(26, 8)]),
    ("Lup", [(27, 4)]),
    ("Lyr", [(28, 6)]),
    ("Aql", [(29, 2), (29.1, 2), (29.2, 2)]),
]

# Figures whose layout the chaining cannot meet by itself: their polylines by
# the stars' names in the arcs file. A pair marked "~" may skip the stars
# between them along a nearly straight chain.
IMPOSEES = {
    "UMa": [["Megrez", "Phecda", "Merak", "Dubhe", "~Megrez", "Alioth", "Mizar", "Benetnasch"]],
    "Cet": [["Cet Lambda-91", "Mekab", "Cet Gamma-86", "Cet Nu-78", "Cet Xi2-73", "Cet Mu-87",
             "Cet Lambda-91", "Mekab", "Cet Gamma-86", "Cet Delta-82", "Mira", "Baten", "Cet 44",
             "Cet Eta-31", "Diphda", "Cet Iota-8", "Diphda"]],
    "Cyg": [["Deneb", "Cyg Gamma-37", "~Albireo"], ["Cyg Delta-18", "Cyg Gamma-37", "Cyg Epsilo-53"]],
    "CrB": [["CrB Theta-4", "CrB Beta-3", "Alphecca", "CrB Gamma-8", "CrB Delta-10", "CrB Epsilo-13",
             "CrB Iota-14", "CrB Epsilo-13"]],
    "Cru": [["Acrux", "Cru Gamma"], ["Cru Iota", "Cru Delta"]],
    "Aql": [["Aql Delta-30", "Aql Eta-55"], ["Aql Beta-60", "Altair"], ["Tarazed", "Altair"]],
}

# Rows whose values are fixed: row number -> (h, m, s, d, m, s).
LIGNES_FIXEES = {
    1: (12, 15, 0, 57, 0, 0),
    2: (11, 53, 49.8, 53, 41, 41),
    5: (12, 15, 0, 57, 0, 0),
    8: (13, 47, 32.4, 49, 18, 48),
    18: (2, 39.7, 0, 0, -18.5, 0),
    274: (15, 33.1, 0, 31, 20.6, 0),
    398: (19, 50, 47, 8, 52, 6),
}


def separation(a1, d1, a2, d2):
    r = math.radians
    c = math.sin(r(d1)) * math.sin(r(d2)) + math.cos(r(d1)) * math.cos(r(d2)) * math.cos(r(a1 - a2))
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def lire_catalogue():
    motif = re.compile(r'"\\\\1\\\\(.*?)\\\\2\\\\(.*?)\\\\3\\\\(.*?)\\\\4\\\\(.*?)\\\\5\\\\(.*?)\\\\"')
    etoiles = []
    for ligne in CATALOGUE.read_text(encoding="utf-8").splitlines():
        m = motif.search(ligne)
        if m:
            etoiles.append((float(m.group(1)), float(m.group(2)), m.group(4).strip(), float(m.group(5))))
    return etoiles


def plus_proche(catalogue, ad, de):
    meilleure = min(catalogue, key=lambda s: separation(ad, de, s[0], s[1]))
    return meilleure, separation(ad, de, meilleure[0], meilleure[1])


def lire_arcs(chemin, catalogue):
    """Segments grouped by constellation: each segment's constellation is the
    one its names and its stars' catalogue records agree on; a tie or a line
    with no clue goes with the line before, as the file lists each figure in
    one block."""
    groupes = collections.defaultdict(list)
    courante = None
    for brute in Path(chemin).read_text(encoding="latin-1").splitlines():
        brute = brute.strip()
        if not brute or brute.startswith("#"):
            continue
        donnees, _, noms = brute.partition("#")
        d1, r1, d2, r2 = map(float, donnees.split())
        n1, n2 = [n.strip() for n in noms.split(",")]
        p1, p2 = (r1 * 15, d1), (r2 * 15, d2)
        voix = collections.Counter()
        for nom in (n1, n2):
            m = re.match(r"^([A-Z][A-Za-z]{2}) ", nom)
            if m:
                voix[m.group(1)] += 1
        for p in (p1, p2):
            etoile, ecart = plus_proche(catalogue, *p)
            if ecart < 0.2:
                voix[etoile[2]] += 1
        if voix:
            tete = voix.most_common()
            c = tete[0][0]
            if len(tete) > 1 and tete[1][1] == tete[0][1] and courante in (tete[0][0], tete[1][0]):
                c = courante
        else:
            c = courante
        courante = c
        if p1 != p2:
            groupes[c].append((p1, p2, n1, n2))
    return groupes


class Figure:
    def __init__(self, segments, catalogue):
        self.noms = {}
        self.mag = {}
        self.aretes = set()
        for p1, p2, n1, n2 in segments:
            a, b = self.noeud(p1, n1, catalogue), self.noeud(p2, n2, catalogue)
            if a != b:
                self.aretes.add(frozenset((a, b)))
        self.voisins = collections.defaultdict(set)
        for ar in self.aretes:
            a, b = tuple(ar)
            self.voisins[a].add(b)
            self.voisins[b].add(a)

    def noeud(self, p, nom, catalogue):
        cle = (round(p[0], 4), round(p[1], 4))
        self.noms.setdefault(nom, cle)
        etoile, ecart = plus_proche(catalogue, *cle)
        self.mag[cle] = etoile[3] if ecart < 0.3 else 5.0
        return cle

    def poids(self, arete):
        a, b = tuple(arete)
        return 0.5 + max(0.0, 6.0 - max(self.mag[a], self.mag[b]))

    def chemin_vers(self, depart, restantes):
        """Shortest walk over the figure from depart to a star that still has
        an edge not drawn; None when there is none."""
        vus = {depart: None}
        file = collections.deque([depart])
        while file:
            n = file.popleft()
            if any(frozenset((n, v)) in restantes for v in self.voisins[n]):
                chemin = []
                while n is not None:
                    chemin.append(n)
                    n = vus[n]
                return list(reversed(chemin))[1:]
            for v in sorted(self.voisins[n]):
                if v not in vus:
                    vus[v] = n
                    file.append(v)
        return None

    def marche(self, depart, n, restantes, hasard):
        """A polyline of n points from depart: undrawn edges first (a bridge
        last, as an Euler trail does), a retrace to the nearest undrawn edge
        when stuck, and back along itself once everything is drawn."""
        restantes = set(restantes)
        pts = [depart]
        while len(pts) < n:
            ici = pts[-1]
            libres = [v for v in self.voisins[ici] if frozenset((ici, v)) in restantes]
            if libres:
                hasard.shuffle(libres)
                libres.sort(key=lambda v: (self.est_pont(ici, v, restantes), -self.poids(frozenset((ici, v)))))
                v = libres[0]
                restantes.discard(frozenset((ici, v)))
                pts.append(v)
                continue
            chemin = self.chemin_vers(ici, restantes)
            if chemin:
                for v in chemin:
                    if len(pts) < n:
                        pts.append(v)
                continue
            # Everything drawn: retrace back along the polyline.
            pts.append(pts[-2] if len(pts) > 1 else pts[-1])
        return pts

    def est_pont(self, a, b, restantes):
        graphe = collections.defaultdict(set)
        for ar in restantes:
            x, y = tuple(ar)
            graphe[x].add(y)
            graphe[y].add(x)
        graphe[a].discard(b)
        graphe[b].discard(a)
        vus, pile = {a}, [a]
        while pile:
            x = pile.pop()
            for y in graphe[x]:
                if y not in vus:
                    vus.add(y)
                    pile.append(y)
        return b not in vus

    def couverture(self, pts):
        return {frozenset((a, b)) for a, b in zip(pts, pts[1:]) if a != b}

    def meilleure_marche(self, n, restantes):
        meilleure, score = None, -1.0
        hasard = random.Random(1)
        for depart in sorted(self.voisins):
            for _ in range(12):
                pts = self.marche(depart, n, restantes, hasard)
                s = sum(self.poids(a) for a in self.couverture(pts) & restantes)
                s -= 0.01 * sum(1 for a, b in zip(pts, pts[1:]) if frozenset((a, b)) not in restantes)
                if s > score + 1e-9:
                    meilleure, score = pts, s
        return meilleure


def hms(ad):
    h = ad / 15
    s = round(h * 36000) / 10  # tenths of a second of time
    hh = int(s // 3600)
    mm = int((s - hh * 3600) // 60)
    ss = round(s - hh * 3600 - mm * 60, 1)
    return hh % 24, mm, ss


def dms(de):
    total = round(abs(de) * 3600)
    d, reste = divmod(total, 3600)
    m, s = divmod(reste, 60)
    signe = -1 if de < 0 else 1
    if d:
        return signe * d, m, s
    if m:
        return 0, signe * m, s
    return 0, 0, signe * s


def nombre(v):
    if float(v) == int(v):
        return str(int(v))
    return repr(float(v))


def main():
    catalogue = lire_catalogue()
    groupes = lire_arcs(sys.argv[1], catalogue)
    lignes = []  # (ad, de, code, commentaire) or None
    for nom, polylignes in DISPOSITION:
        if nom is None:
            lignes.append(None)
            continue
        figure = Figure(groupes[nom], catalogue)
        restantes = set(figure.aretes)
        imposees = IMPOSEES.get(nom)
        k = 0
        for poly in polylignes:
            if poly is None:
                lignes.append(None)
                continue
            code, n = poly
            if imposees:
                pts = []
                for etoile in imposees[k]:
                    cle = figure.noms[etoile.lstrip("~")]
                    if pts and not etoile.startswith("~") and cle not in figure.voisins[pts[-1]]:
                        sys.exit(f"{nom}: {etoile} n'est pas relié au point précédent")
                    pts.append(cle)
            else:
                pts = figure.meilleure_marche(n, restantes)
            if len(pts) != n:
                sys.exit(f"{nom} {code}: {len(pts)} points pour {n}")
            restantes -= figure.couverture(pts)
            k += 1
            for i, p in enumerate(pts):
                etoile, ecart = plus_proche(catalogue, *p)
                ad, de = (etoile[0], etoile[1]) if ecart < 0.3 else p
                lignes.append((ad, de, code, nom if i == 0 else None))
        if restantes:
            print(f"// {nom}: {len(restantes)} segment(s) of the arcs file left out", file=sys.stderr)
    if len(lignes) != 398:
        sys.exit(f"{len(lignes)} lignes au lieu de 398")

    print("// The stick figures of 38 constellations, one point a row (rows 1 to 398):")
    print("// right ascension h m s, declination d m s (J2000; the sign on the first")
    print("// non-zero part), figure code. Rows of one code make one polyline; a blank")
    print("// row (all zeros) lifts the pen. Made once by scripts/figures_constellations.py.")
    print('#include "skymap/figures_constellations.h"')
    print()
    print("const std::array<LigneFigure, NbLignesFigures>& Figures_Constellations() {")
    print("    static const std::array<LigneFigure, NbLignesFigures> lignes = {{")
    for i, l in enumerate(lignes, start=1):
        if l is None:
            valeurs = (0, 0, 0, 0, 0, 0, 0)
            note = " pen lift"
        else:
            ad, de, code, nom = l
            valeurs = hms(ad) + dms(de) + (code,)
            if i in LIGNES_FIXEES:
                valeurs = LIGNES_FIXEES[i] + (code,)
            note = f" {nom}" if nom else ""
        texte = ", ".join(nombre(v) for v in valeurs)
        print(f"        {{{texte}}},  // {i}{note}")
    print("    }};")
    print("    return lignes;")
    print("}")


if __name__ == "__main__":
    main()
