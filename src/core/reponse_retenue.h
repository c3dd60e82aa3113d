#pragma once
// A box's answer that the program remembers to propose it again (or to take
// it without asking), kept with what it was given for: a dial, a type, an
// epoch. It is proposed only there; for anything else it is as if never
// given, so that an answer cannot follow the user to another dial or epoch.
#include <optional>
#include <utility>

template <class Cle, class Valeur>
class ReponseRetenue {
public:
    // The answer given for `cle`, if any.
    std::optional<Valeur> Pour(const Cle& cle) const {
        if (r_ && r_->first == cle) return r_->second;
        return std::nullopt;
    }
    void Retenir(const Cle& cle, Valeur v) { r_.emplace(cle, std::move(v)); }
    void Oublier() { r_.reset(); }
    bool operator==(const ReponseRetenue&) const = default;

private:
    std::optional<std::pair<Cle, Valeur>> r_;
};

struct Etat;

// The dial an answer was given for: its type, its unit segment (mm), its
// place's latitude and its plane.
struct CadranDeLaReponse {
    int Typca = 0;
    double Unite = 0, Phi = 0, Dg = 0, Z = 0;
    bool operator==(const CadranDeLaReponse&) const = default;
};
// The dial in force.
CadranDeLaReponse CadranEnVigueur(const Etat& e);
