#pragma once
// Modal message and input boxes, as the computing procedures ask them in the
// middle of their work. Answers and button flags keep the original codes, since
// the procedures compare them (and store them as the texts "6", "7", "2").
#include <string>

struct NombreAttendu;

namespace Boutons {
// Button sets.
inline constexpr int OK = 0;
inline constexpr int OKAnnuler = 1;
inline constexpr int AbandonReessayerIgnorer = 2;
inline constexpr int OuiNonAnnuler = 3;
inline constexpr int OuiNon = 4;
inline constexpr int ReessayerAnnuler = 5;
// Icons.
inline constexpr int Critique = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
// Default button.
inline constexpr int DefautBouton2 = 256;
inline constexpr int DefautBouton3 = 512;
}  // namespace Boutons

namespace Reponse {
inline constexpr int OK = 1;
inline constexpr int Annuler = 2;
inline constexpr int Abandon = 3;
inline constexpr int Reessayer = 4;
inline constexpr int Ignorer = 5;
inline constexpr int Oui = 6;
inline constexpr int Non = 7;
}  // namespace Reponse

class Dialogues {
public:
    virtual ~Dialogues() = default;
    // Shows prompt with the buttons and icon of `boutons`; returns the answer code.
    virtual int MsgBox(const std::string& prompt, int boutons = Boutons::OK, const std::string& titre = "") = 0;
    // One-line input; Cancel gives the empty text, as does an emptied field.
    virtual std::string InputBox(const std::string& prompt, const std::string& titre = "",
                                 const std::string& defaut = "") = 0;
    // What the next input box takes, said just before it is asked: the number
    // it expects, or nullptr for a text (a name). Nothing to show; a box that
    // declares nothing is a fault the tests find.
    virtual void Attente(const NombreAttendu* /*attendu*/) {}
};
