/*
 * Reads and writes the program's files through POSIX calls and std::filesystem. Reading first
 * classifies the path, then reads at most a byte limit. The bytes are kept as UTF-8 when they
 * decode as such and are otherwise converted from Windows-1252. Writing either renames a finished
 * ".ecriture" sibling over the target or appends and undoes a failed append. The remaining helpers
 * split lines and comma-separated elements with doubled quotes, parse numbers strictly and print
 * them in round-trip form.
 */
#include "core/fichiers_texte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

#include "core/nombres.h"
#include "core/saisie_nombres.h"

namespace fs = std::filesystem;

// A lead byte fixes how many continuation bytes follow and the smallest code point they may
// encode, so overlong forms, surrogates, values past U+10FFFF and stray continuation bytes all
// fail; empty text passes. Example: C3 A9 gives (0x03<<6)|0x29 = 0xE9, which is at least 0x80 and
// passes, while C0 80 gives 0 and fails.
bool EstUtf8Valide(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) { ++i; continue; }
        int suite;
        unsigned min;
        unsigned cp;
        if ((c & 0xE0) == 0xC0) { suite = 1; min = 0x80; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { suite = 2; min = 0x800; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { suite = 3; min = 0x10000; cp = c & 0x07; }
        else return false;
        // The last continuation byte is s[i+suite], so it must lie below n: a three-byte lead at 0
        // with n = 2 gives 0+2 >= 2 and fails.
        if (i + static_cast<std::size_t>(suite) >= n) return false;
        for (int k = 1; k <= suite; ++k) {
            auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(suite) + 1;
    }
    return true;
}

namespace {

// Handles at most three bytes, which covers every value it is given: a single byte or an entry of
// kPlage80.
void AjouterUtf8(std::string& t, unsigned cp) {
    if (cp < 0x80) {
        t += static_cast<char>(cp);
    } else if (cp < 0x800) {
        t += static_cast<char>(0xC0 | (cp >> 6));
        t += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        t += static_cast<char>(0xE0 | (cp >> 12));
        t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code points of the bytes 0x80 to 0x9F in Windows-1252 (the five unused
// bytes keep their own value).
constexpr unsigned kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::string Windows1252VersUtf8(std::string_view octets) {
    std::string t;
    t.reserve(octets.size() + octets.size() / 8);
    for (char ch : octets) {
        auto c = static_cast<unsigned char>(ch);
        // Only 0x80 to 0x9F are remapped; every other byte is taken as the code point of the same
        // value.
        unsigned cp = (c >= 0x80 && c <= 0x9F) ? kPlage80[c - 0x80] : c;
        AjouterUtf8(t, cp);
    }
    return t;
}

// Pure ASCII and valid UTF-8 come back unchanged; anything else is read as Windows-1252.
std::string TexteDepuisOctets(std::string_view octets) {
    if (EstUtf8Valide(octets)) return std::string(octets);
    return Windows1252VersUtf8(octets);
}

namespace {

// Opens a path for reading without blocking on a pipe; -1 when it cannot be.
int OuvrirSansAttendre(const fs::path& chemin) { return ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

}  // namespace

EntreeFichier Entree(const fs::path& chemin) {
    std::error_code ec;
    const fs::file_status s = fs::status(chemin, ec);
    // The not_found test comes before ec, because status reports a missing path both as not_found
    // and as an error.
    if (s.type() == fs::file_type::not_found) return EntreeFichier::Absente;
    if (ec || s.type() == fs::file_type::none) return EntreeFichier::Illisible;  // a link loop, a path not searchable
    if (s.type() != fs::file_type::regular) return EntreeFichier::PasUnFichier;
    // Opening the file, then closing it at once, tells whether it can actually be read.
    const int fd = OuvrirSansAttendre(chemin);
    if (fd < 0) return EntreeFichier::Illisible;
    ::close(fd);
    return EntreeFichier::Fichier;
}

// Reads in 64 KiB chunks. The size is checked before each append, so a file of exactly limite
// bytes reads in full, while one of limite + 1 stops as TropGrosse. A read interrupted by EINTR is
// retried. Any outcome other than Lue leaves octets empty.
FichierLu LireFichierBorne(const fs::path& chemin, std::uintmax_t limite) {
    FichierLu r;
    switch (Entree(chemin)) {
        case EntreeFichier::Absente: r.etat = Lecture::Absente; return r;
        case EntreeFichier::Illisible: r.etat = Lecture::Illisible; return r;
        case EntreeFichier::PasUnFichier: r.etat = Lecture::PasUnFichier; return r;
        case EntreeFichier::Fichier: break;
    }
    const int fd = OuvrirSansAttendre(chemin);
    if (fd < 0) {
        r.etat = Lecture::Illisible;
        return r;
    }
    // The path may have changed since it was looked at: what was opened must
    // itself be a regular file.
    struct stat st {};
    const bool vu = ::fstat(fd, &st) == 0;
    if (!vu || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.etat = vu ? Lecture::PasUnFichier : Lecture::Illisible;
        return r;
    }
    r.etat = Lecture::Lue;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.etat = Lecture::Illisible;
            break;
        }
        if (r.octets.size() + static_cast<std::size_t>(n) > limite) {
            r.etat = Lecture::TropGrosse;
            break;
        }
        r.octets.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (r.etat != Lecture::Lue) r.octets.clear();
    return r;
}

std::string MessageLecture(Lecture etat, const fs::path& chemin, std::uintmax_t limite) {
    const std::string nom = chemin.string();
    switch (etat) {
        case Lecture::Lue: return "";
        case Lecture::Absente: return " ZidIrAdad : fichier absent : " + nom;
        case Lecture::Illisible:
            return " ZidIrAdad : le fichier " + nom + " existe mais ne peut pas être lu (droits d'accès ou lien " +
                   "invalide) ; il est laissé tel quel.";
        case Lecture::PasUnFichier:
            return " ZidIrAdad : " + nom + " n'est pas un fichier ordinaire (dossier, tube ou périphérique) ; " +
                   "il n'est pas lu.";
        case Lecture::TropGrosse:
            // The limit is shown in whole kilobytes by integer division: 1048576 gives 1024.
            return " ZidIrAdad : le fichier " + nom + " dépasse " + TexteNombreSansBlanc(static_cast<double>(limite / 1024)) +
                   " Ko, bien plus qu'un fichier de données ; il n'est pas lu.";
    }
    return "";
}

std::optional<std::string> LireFichierOctets(const fs::path& chemin) {
    // With no limit, nullopt means the path is absent, unreadable or not a regular file, and the
    // caller cannot tell which.
    FichierLu f = LireFichierBorne(chemin, std::numeric_limits<std::uintmax_t>::max());
    if (f.etat != Lecture::Lue) return std::nullopt;
    return std::move(f.octets);
}

std::optional<std::string> LireFichierTexte(const fs::path& chemin) {
    auto octets = LireFichierOctets(chemin);
    if (!octets) return std::nullopt;
    return TexteDepuisOctets(*octets);
}

// Appends ".ecriture" to the whole path, so "a/b.txt" gives "a/b.txt.ecriture";
// RetirerEcrituresInterrompues looks for the same suffix.
fs::path FichierEnPreparation(const fs::path& chemin) {
    fs::path temporaire = chemin;
    temporaire += ".ecriture";
    return temporaire;
}

// The target is touched only by the final rename, so it keeps its old content unless every byte
// was written. A failed write or rename removes the sibling and returns false.
bool EcrireFichierParRemplacement(const fs::path& chemin, const std::string& contenu) {
    const fs::path temporaire = FichierEnPreparation(chemin);
    {
        std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
        f.flush();
        if (!f) {
            f.close();
            std::error_code ec;
            fs::remove(temporaire, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporaire, chemin, ec);
    if (ec) {
        fs::remove(temporaire, ec);
        return false;
    }
    return true;
}

bool AjouterAuFichier(const fs::path& chemin, const std::string& contenu) {
    std::error_code ec;
    const bool existait = fs::exists(chemin, ec);
    if (ec) return false;
    // The size before appending lets a failed append be cut back to it; a file the append created
    // is removed instead.
    const std::uintmax_t avant = existait ? fs::file_size(chemin, ec) : 0;
    if (ec) return false;
    bool ecrit = false;
    {
        std::ofstream f(chemin, std::ios::binary | std::ios::app);
        if (!f) return false;
        f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
        f.flush();
        // The close is checked as well, since buffered bytes can fail only when the file is
        // closed.
        ecrit = static_cast<bool>(f);
        f.close();
        ecrit = ecrit && !f.fail();
    }
    if (!ecrit) {
        // Never leave half an append: the file goes back to what it held.
        if (existait) fs::resize_file(chemin, avant, ec);
        else fs::remove(chemin, ec);
    }
    return ecrit;
}

bool AjouterLignesAuFichier(const fs::path& chemin, const std::string& lignes) {
    // A missing or empty file counts as ending in LF, so no line break is put before the new
    // lines.
    char derniere = '\n';
    {
        std::ifstream f(chemin, std::ios::binary | std::ios::ate);
        if (f && f.tellg() > 0) {
            f.seekg(-1, std::ios::end);
            f.get(derniere);
            if (!f) return false;
        }
    }
    return AjouterAuFichier(chemin, std::string(FinDeDerniereLigne(derniere)) + lignes);
}

// LF needs nothing, a lone CR needs LF and any other last byte needs CRLF, so appended lines never
// join an unterminated line.
std::string_view FinDeDerniereLigne(char dernier) {
    // Cut between its CR and its LF, the line only lacks the LF.
    return dernier == '\n' ? "" : dernier == '\r' ? "\n" : "\r\n";
}

int RetirerEcrituresInterrompues(const fs::path& dossier) {
    // The suffix comes from FichierEnPreparation itself, so the two cannot disagree. A name that
    // is exactly the suffix is skipped, and an iteration error ends the scan with the count so
    // far.
    const std::string suffixe = FichierEnPreparation("").string();
    int retires = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        if (nom.size() <= suffixe.size() || nom.compare(nom.size() - suffixe.size(), suffixe.size(), suffixe) != 0)
            continue;
        std::error_code ef;
        if (!it->is_regular_file(ef) || ef) continue;
        if (fs::remove(it->path(), ef)) ++retires;
    }
    return retires;
}

// One CR before each LF is dropped, so LF and CRLF files give the same lines. A final LF adds no
// empty line: "a\r\nb\n" gives "a","b", "a\n\n" gives "a","", and empty text gives no lines.
std::vector<std::string> DecouperLignes(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find('\n', debut);
        std::size_t suivant = fin == std::string_view::npos ? texte.size() : fin + 1;
        if (fin == std::string_view::npos) fin = texte.size();
        std::size_t finLigne = fin;
        if (finLigne > debut && texte[finLigne - 1] == '\r') --finLigne;
        lignes.emplace_back(texte.substr(debut, finLigne - debut));
        debut = suivant;
    }
    return lignes;
}

std::vector<std::string> LignesDepuisOctets(std::string_view octets) {
    std::vector<std::string> lignes = DecouperLignes(octets);
    // Each line is tested for UTF-8 on its own, so a file can mix encodings line by line.
    for (std::string& l : lignes) l = TexteDepuisOctets(l);
    return lignes;
}

// Inner quotes are doubled and controls other than tab become spaces, so the result stays on one
// line and DecouperElements reads it back: a"b gives "a""b".
std::string TexteEntreGuillemets(std::string_view texte) {
    std::string t = "\"";
    for (char c : texte) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') t += "\"\"";
        else if ((u < 0x20 && c != '\t') || u == 0x7F) t += ' ';  // line breaks and other controls
        else t += c;
    }
    t += '"';
    return t;
}

// An element is split at commas and trimmed of blanks. A quoted element may hold commas and
// doubled quotes, and only blanks may follow its closing quote; an unquoted element may hold no
// quote at all. A fault returns nullopt and, when asked, the index and start of the faulty
// element. Example: 1, "a,b", gives "1", "a,b" and "". An empty line gives one empty element.
std::optional<std::vector<Element>> DecouperElements(std::string_view ligne, FauteDecoupage* faute) {
    std::vector<Element> elements;
    std::size_t i = 0, n = ligne.size();
    auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t debutElement = 0;
    auto fautif = [&]() -> std::optional<std::vector<Element>> {
        if (faute) *faute = {elements.size(), debutElement};
        return std::nullopt;
    };
    for (;;) {
        while (i < n && blanc(ligne[i])) ++i;
        debutElement = i;
        Element el;
        if (i < n && ligne[i] == '"') {
            el.entreGuillemets = true;
            ++i;
            bool ferme = false;
            while (i < n) {
                if (ligne[i] == '"') {
                    if (i + 1 < n && ligne[i + 1] == '"') {
                        el.texte += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    ferme = true;
                    break;
                }
                el.texte += ligne[i++];
            }
            if (!ferme) return fautif();
            while (i < n && blanc(ligne[i])) ++i;
            if (i < n && ligne[i] != ',') return fautif();
        } else {
            std::size_t debut = i;
            while (i < n && ligne[i] != ',') {
                if (ligne[i] == '"') return fautif();
                ++i;
            }
            std::size_t fin = i;
            while (fin > debut && blanc(ligne[fin - 1])) --fin;
            el.texte = std::string(ligne.substr(debut, fin - debut));
        }
        elements.push_back(std::move(el));
        if (i >= n) break;
        ++i;  // the comma
    }
    return elements;
}

// Accepts an optional sign, digits with at most one point and at least one digit, then an optional
// exponent with digits, and nothing else. The '+' is dropped because from_chars rejects it:
// "+1.5e+3" gives 1500. ".5" and "5." pass; ".", "1e" and out-of-range values fail.
std::optional<double> LireNombreStrict(std::string_view t) {
    std::size_t i = 0, n = t.size();
    std::string s;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') s += '-';
        ++i;
    }
    std::size_t chiffres = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') { s += t[i++]; ++chiffres; }
    if (i < n && t[i] == '.') {
        s += t[i++];
        while (i < n && t[i] >= '0' && t[i] <= '9') { s += t[i++]; ++chiffres; }
    }
    if (chiffres == 0) return std::nullopt;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) s += t[i++];
        std::size_t exp = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') { s += t[i++]; ++exp; }
        if (exp == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Uses to_chars' shortest round-trip form; the float overload avoids widening, which would print
// digits the float never held.
std::string TexteNombreExact(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string TexteNombreExact(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Slashes, backslashes and controls become '_', and each ".." pair, read from the left, becomes
// one '_': "a/../b" gives "a___b" and "..." gives "_.".
std::string NomCopieSur(const std::string& nom) {
    std::string s;
    for (std::size_t i = 0; i < nom.size(); ++i) {
        const char c = nom[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) {
            s += '_';
        } else if (c == '.' && i + 1 < nom.size() && nom[i + 1] == '.') {
            s += '_';  // ".." read from the left, as many times as it stands
            ++i;
        } else {
            s += c;
        }
    }
    return s;
}

std::string MessageFichierIllisible(const std::string& quel, const std::filesystem::path& chemin) {
    return " Fichier " + quel + " illisible ou incomplet : " + chemin.string();
}

std::string LigneNonLue(std::size_t numero, std::string_view ligne) {
    // The leading CRLF lets the message be appended straight to a report.
    return "\r\n Ligne " + TexteNombreSansBlanc(static_cast<double>(numero)) + " non lue : " + CiteSaisie(ligne);
}

// Drops at most one leading mark, with no copy; text shorter than the mark is returned whole.
std::string_view SansMarqueUtf8(std::string_view texte) {
    constexpr std::string_view marque = "\xEF\xBB\xBF";
    if (texte.substr(0, marque.size()) == marque) texte.remove_prefix(marque.size());
    return texte;
}
