#!/usr/bin/env python3
"""One-off help for the saint texts of the ordinary calendar.

Reads the French list of first names wished each day that Debian's `calendar`
package ships (install it by hand with `apt-get install calendar`; it is not
part of the build nor of scripts/installer.sh) and the table of saints in
src/reports/saints.cpp, and prints, for every date, the authored text and the
names of the list, marking the dates whose text names none of them and the
texts longer than 37 characters. Nothing is written; the table is authored by
hand and this only helps to read it over.

    python3 scripts/saints_comparer.py [path/to/calendar.fetes]
"""
import re
import sys
import unicodedata
from pathlib import Path

FETES = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/calendar/fr_FR/calendar.fetes")
SAINTS = Path(__file__).resolve().parent.parent / "src" / "reports" / "saints.cpp"
PREFIXES = r"^(Aujourd'hui, c'est la St\(e\) |N'oubliez pas les |Bonne fête aux |C'est la St )"


def sans_accents(t):
    return "".join(c for c in unicodedata.normalize("NFD", t) if unicodedata.category(c) != "Mn").lower()


def noms_du_fichier():
    noms = {}
    for ligne in FETES.read_text(encoding="utf-8").splitlines():
        m = re.match(r"(\d\d)/(\d\d)\t(.*)", ligne)
        if not m:
            continue
        nom = re.sub(PREFIXES, "", m.group(3)).rstrip(" .!")
        noms.setdefault((int(m.group(1)), int(m.group(2))), []).append(nom)
    return noms


def textes_de_la_table():
    source = SAINTS.read_text(encoding="utf-8")
    debut = source.index("const std::array<Mois, 12> Saints")
    fin = source.index("}};", debut)
    mois = re.findall(r"\{((?:\s*\"[^\"]*\",?)+)\s*\}", source[debut:fin])
    return [re.findall(r"\"([^\"]*)\"", m) for m in mois]


def main():
    noms = noms_du_fichier()
    table = textes_de_la_table()
    if len(table) != 12 or any(len(m) != 31 for m in table):
        print("table mal formée :", [len(m) for m in table])
        return 1
    for m, jours in enumerate(table, 1):
        for j, texte in enumerate(jours, 1):
            liste = noms.get((m, j), [])
            accord = any(sans_accents(n.split()[0]) in sans_accents(texte) for n in liste if n)
            marque = "  " if accord or not texte else "? "
            if len(texte) > 37:
                marque = "! "
            print(f"{marque}{j:2}/{m:2}  {texte:<38}| {' | '.join(liste)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
