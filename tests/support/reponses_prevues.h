#pragma once
// Answers given in advance for input boxes: the first one whose text stands
// in a box's prompt or title answers it, once.
#include <deque>
#include <optional>
#include <string>
#include <utility>

class ReponsesPrevues {
public:
    void Ajouter(const std::string& extrait, const std::string& reponse) { reponses_.push_back({extrait, reponse}); }
    void Oublier() { reponses_.clear(); }
    std::optional<std::string> Prendre(const std::string& prompt, const std::string& titre) {
        for (auto it = reponses_.begin(); it != reponses_.end(); ++it)
            if (prompt.find(it->first) != std::string::npos || titre.find(it->first) != std::string::npos) {
                std::string r = std::move(it->second);
                reponses_.erase(it);
                return r;
            }
        return std::nullopt;
    }

private:
    std::deque<std::pair<std::string, std::string>> reponses_;
};
