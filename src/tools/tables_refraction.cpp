#include "tools/tables_refraction.h"

#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"

double FacteurRefraction(double T, double P) { return P / 760 * 283 / (273 + T); }

void Table_Refraction(Etat& e) {
    const std::string& sep = SeparateurRefraction;
    // The proposals write "°" after the number, a temperature may be typed with
    // "°C"; an empty answer or Cancel gives 0.
    double T = DemanderNombreUnite(*e.ui, QuestionTemperature, TitreTemperature, TexteNombre(10) + "°",
                                   {"la température en degrés Celsius", "10"}, {"°C", "°"})
                   .value_or(0);
    double P = DemanderNombreUnite(*e.ui, QuestionPression, TitrePression, TexteNombre(760) + "°",
                                   {"la pression en millimètres de mercure", "760"}, "°")
                   .value_or(0);
    double facteur = FacteurRefraction(T, P);
    // At -273 °C the divisor is nought or negative: no gas law holds there.
    if (T <= -273 || !std::isfinite(facteur)) {
        e.ui->MsgBox(MessageConditionsImpossibles, Boutons::OK | Boutons::Exclamation, TitreTemperature);
        T = 10;
        P = 760;
        facteur = FacteurRefraction(T, P);
    }

    std::string& r = e.rapport.TexteRapport;
    r = CrLf + Tab + "Réfration  atmosphérique" + CrLf + CrLf;
    const std::string titre = CrLf + sep + " Hauteur " + sep + " Si h obs. " + sep + " Si h vraie " + CrLf;
    const auto ligne = [&](double h) {
        const double Ro = Réfraction_pour_h_observée(h) * facteur;
        const double Rv = Réfraction_pour_h_vraie(h) * facteur;
        r += sep + SexaDm(e, h) + sep + SexaDm(e, Ro) + sep + SexaDm(e, Rv) + CrLf;
    };
    // Block 1: -1 to 1 degree by 5 minutes; an empty line before 0.
    r += titre;
    BouclePour(-12, 12, 1, [&](int k) {
        if (k == 0) r += CrLf;
        ligne(k / 12.0);
        return true;
    });
    // Block 2: 1 to 5 degrees by 10 minutes.
    r += titre;
    BouclePour(12, 60, 2, [&](int k) {
        ligne(k / 12.0);
        return true;
    });
    // Block 3: 5 to 30 degrees by degrees; block 4: 30 to 70 by 5.
    r += titre;
    BouclePour(5, 30, 1, [&](int h) {
        ligne(h);
        return true;
    });
    r += titre;
    BouclePour(30, 70, 5, [&](int h) {
        ligne(h);
        return true;
    });
}

double HauteurDansLEau(double h) { return 90 - AsinD(sinD(90 - h) / 1.333); }

void Table_Refraction_Air_Eau(Etat& e) {
    const std::string& sep = SeparateurRefraction;
    std::string& r = e.rapport.TexteRapport;
    r = CrLf + Tab + " Rétration  passage  air -eau ";
    BouclePour(0, 90, 1, [&](int h) {
        if (h % 10 == 0) r += CrLf + sep + " h  dans l'air  " + sep + "h dans l'eau " + CrLf;
        r += sep + SexaDm(e, h) + sep + SexaDm(e, HauteurDansLEau(h)) + CrLf;
        return true;
    });
}
