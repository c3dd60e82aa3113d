/*
 * Scripted dialogues consume a queue of expected boxes in order: each box shown is first logged,
 * then matched against the front expectation, and only on a match is the scripted answer returned
 * and the expectation popped. A mismatch or an empty queue fails the test and answers Cancel or an
 * empty text. The recording surface turns each drawing call into one text line, with every number
 * written by TexteNombreSansBlanc.
 */
#include "plateforme_scriptee.h"

#include <gtest/gtest.h>

#include "core/nombres.h"

// One failure per expectation still queued, including one left at the front by a box that did not
// match it.
DialoguesScriptes::~DialoguesScriptes() {
    for (const auto& a : attendus_) {
        ADD_FAILURE() << "boîte attendue mais jamais montrée : [" << a.prompt << "]";
    }
}

DialoguesScriptes& DialoguesScriptes::Message(const std::string& prompt, int reponse) {
    attendus_.push_back({false, false, prompt, reponse, {}});
    return *this;
}

DialoguesScriptes& DialoguesScriptes::MessageContenant(const std::string& extrait, int reponse) {
    attendus_.push_back({false, true, extrait, reponse, {}});
    return *this;
}

DialoguesScriptes& DialoguesScriptes::Saisie(const std::string& prompt, const std::string& reponse) {
    attendus_.push_back({true, false, prompt, 0, reponse});
    return *this;
}

DialoguesScriptes& DialoguesScriptes::SaisieContenant(const std::string& extrait, const std::string& reponse) {
    attendus_.push_back({true, true, extrait, 0, reponse});
    return *this;
}

// Matches on the box's kind, then on the prompt: a substring search when the expectation was added
// by a ...Contenant method, exact equality otherwise. The returned pointer lives only until the
// front is popped.
const DialoguesScriptes::Attendu* DialoguesScriptes::Suivant(bool saisie, const std::string& prompt) {
    const char* genre = saisie ? "boîte de saisie" : "boîte de message";
    if (attendus_.empty()) {
        ADD_FAILURE() << genre << " inattendue (plus de réponses) : [" << prompt << "]";
        return nullptr;
    }
    const Attendu& a = attendus_.front();
    bool accord = a.saisie == saisie &&
                  (a.extrait ? prompt.find(a.prompt) != std::string::npos : prompt == a.prompt);
    if (!accord) {
        ADD_FAILURE() << genre << " inattendue : [" << prompt << "]\n attendue : "
                      << (a.saisie ? "saisie " : "message ") << "[" << a.prompt << "]";
        return nullptr;
    }
    return &a;
}

int DialoguesScriptes::MsgBox(const std::string& prompt, int boutons, const std::string& titre) {
    // Logged before matching, so the journal also holds boxes that fail the script.
    journal_.push_back({false, prompt, titre, boutons, {}});
    const Attendu* a = Suivant(false, prompt);
    // Nothing is popped on a mismatch, so the next box is compared with the same expectation.
    if (!a) return Reponse::Annuler;
    // Copied before pop_front, which destroys the Attendu that `a` points to.
    int r = a->reponse;
    attendus_.pop_front();
    return r;
}

std::string DialoguesScriptes::InputBox(const std::string& prompt, const std::string& titre,
                                        const std::string& defaut) {
    // An input box has no buttons, so 0 is logged in their place.
    journal_.push_back({true, prompt, titre, 0, defaut});
    const Attendu* a = Suivant(true, prompt);
    if (!a) return {};
    std::string r = a->texte;
    attendus_.pop_front();
    return r;
}

namespace {
// Integers and colours are widened to double so that every recorded value goes through the same
// formatting.
std::string N(double v) { return TexteNombreSansBlanc(v); }
}  // namespace

void SurfaceEnregistree::Echelle(double x1, double y1, double x2, double y2) {
    appels.push_back("Echelle " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2));
}
void SurfaceEnregistree::Effacer() { appels.push_back("Effacer"); }
void SurfaceEnregistree::CouleurFond(Couleur c) { appels.push_back("Fond " + N(static_cast<double>(c))); }
void SurfaceEnregistree::EpaisseurTrait(int p) { appels.push_back("Epaisseur " + N(p)); }
void SurfaceEnregistree::StyleTrait(int s) { appels.push_back("Style " + N(s)); }
void SurfaceEnregistree::Ligne(double x1, double y1, double x2, double y2, Couleur c) {
    appels.push_back("Ligne " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2) + " c=" + N(static_cast<double>(c)));
}
void SurfaceEnregistree::Point(double x, double y, Couleur c) {
    appels.push_back("Point " + N(x) + " " + N(y) + " c=" + N(static_cast<double>(c)));
}
void SurfaceEnregistree::Rectangle(double x1, double y1, double x2, double y2, Couleur c) {
    appels.push_back("Rectangle " + N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2) + " c=" +
                     N(static_cast<double>(c)));
}
void SurfaceEnregistree::Cercle(double x, double y, double r, Couleur c, bool remplir, Couleur remplissage) {
    // The fill colour is written only when `remplir` is set, so an unfilled circle's line ends at
    // its outline colour.
    appels.push_back("Cercle " + N(x) + " " + N(y) + " " + N(r) + " c=" + N(static_cast<double>(c)) +
                     (remplir ? " plein=" + N(static_cast<double>(remplissage)) : ""));
}
void SurfaceEnregistree::Police(const std::string& nom, double taille, bool gras) {
    // Kept so that PoliceEnUsage and TaillePolice report the last font set, not just the initial
    // one.
    police_ = nom;
    taille_ = taille;
    appels.push_back("Police " + nom + " " + N(taille) + (gras ? " gras" : ""));
}
void SurfaceEnregistree::Position(double x, double y) { appels.push_back("Position " + N(x) + " " + N(y)); }
void SurfaceEnregistree::Texte(const std::string& texte, Couleur c) {
    appels.push_back("Texte [" + texte + "] c=" + N(static_cast<double>(c)));
}
