#pragma once
// A text of the state that is built only when something reads it.
//
// Some procedures called at every point of a drawing (the Julian day of the
// instant, above all) leave texts in the state that few callers ever read: the
// date and hour of the instant. Building them each time cost more than the
// whole computation of the Sun. A `TexteDiffere` keeps, instead of the text, the
// function and the few numbers that make it, and builds the text at the first
// read; an assignment of a plain text replaces both. It reads like a
// `std::string` (conversion, concatenation, comparison, the usual queries), so
// the callers are those of a plain text field.
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

class TexteDiffere {
public:
    using Valeurs = std::array<double, 5>;
    using Fabrique = std::string (*)(const Valeurs&);

    TexteDiffere() = default;
    TexteDiffere(const TexteDiffere&) = default;
    TexteDiffere(TexteDiffere&&) noexcept = default;
    TexteDiffere& operator=(const TexteDiffere&) = default;
    TexteDiffere& operator=(TexteDiffere&&) noexcept = default;

    TexteDiffere& operator=(std::string texte) {
        texte_ = std::move(texte);
        fabrique_ = nullptr;
        return *this;
    }
    TexteDiffere& operator=(const char* texte) {
        texte_ = texte;
        fabrique_ = nullptr;
        return *this;
    }

    // The text will be `fabrique(valeurs)`, built at the first read.
    void Differer(Fabrique fabrique, const Valeurs& valeurs) {
        fabrique_ = fabrique;
        valeurs_ = valeurs;
    }
    // True while the text waits to be built.
    bool EnAttente() const { return fabrique_ != nullptr; }

    const std::string& str() const {
        if (fabrique_ != nullptr) {
            texte_ = fabrique_(valeurs_);
            fabrique_ = nullptr;
        }
        return texte_;
    }
    std::string& str() {
        static_cast<const TexteDiffere&>(*this).str();
        return texte_;
    }
    operator const std::string&() const { return str(); }
    operator std::string&() { return str(); }

    std::size_t size() const { return str().size(); }
    std::size_t length() const { return str().length(); }
    bool empty() const { return str().empty(); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    char operator[](std::size_t k) const { return str()[k]; }
    std::string substr(std::size_t debut = 0, std::size_t n = std::string::npos) const {
        return str().substr(debut, n);
    }
    template <class T>
    std::size_t find(const T& t, std::size_t debut = 0) const { return str().find(t, debut); }
    template <class T>
    std::size_t rfind(const T& t, std::size_t debut = std::string::npos) const { return str().rfind(t, debut); }
    TexteDiffere& operator+=(const std::string& t) {
        str() += t;
        return *this;
    }
    TexteDiffere& operator+=(const char* t) {
        str() += t;
        return *this;
    }

    friend bool operator==(const TexteDiffere& a, const TexteDiffere& b) { return a.str() == b.str(); }
    friend bool operator==(const TexteDiffere& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const TexteDiffere& a, const char* b) { return a.str() == b; }

    friend std::string operator+(const TexteDiffere& a, const TexteDiffere& b) { return a.str() + b.str(); }
    friend std::string operator+(const TexteDiffere& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const std::string& a, const TexteDiffere& b) { return a + b.str(); }
    friend std::string operator+(std::string&& a, const TexteDiffere& b) { return std::move(a) + b.str(); }
    friend std::string operator+(const TexteDiffere& a, const char* b) { return a.str() + b; }
    friend std::string operator+(const char* a, const TexteDiffere& b) { return a + b.str(); }
    friend std::string operator+(const TexteDiffere& a, char b) { return a.str() + b; }
    friend std::string operator+(char a, const TexteDiffere& b) { return a + b.str(); }

    friend std::ostream& operator<<(std::ostream& o, const TexteDiffere& t) { return o << t.str(); }

private:
    mutable std::string texte_;
    mutable Fabrique fabrique_ = nullptr;
    Valeurs valeurs_{};
};
