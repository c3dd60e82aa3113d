#pragma once
// A road of the program kept in the state: a function that a part or a page
// registers as it is built (a shadow point of a family, a generator, page 8's
// picture). It is a std::function that compares: two roads are the same
// when both are unset, or both hold a callable of the same kind. That is what
// the whole-state comparisons of the state's groups look at.
#include <functional>
#include <utility>

template <class Signature>
class Lien;

template <class R, class... A>
class Lien<R(A...)> : public std::function<R(A...)> {
public:
    using Fonction = std::function<R(A...)>;
    using Fonction::Fonction;
    Lien() = default;
    Lien(Fonction f) : Fonction(std::move(f)) {}

    friend bool operator==(const Lien& a, const Lien& b) {
        return static_cast<bool>(a) == static_cast<bool>(b) && a.target_type() == b.target_type();
    }
};
