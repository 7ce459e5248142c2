#pragma once
// A window's spell checker: a Hunspell dictionary of one language ("en_US") and the words the
// user chose to ignore while the window is open. Each window has its own, made on first use.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Hunspell;

namespace corlane::fw {

class SpellChecker {
public:
    // Loads `<folder>/<language>.aff` and `.dic` ("/usr/share/hunspell", "en_US").
    SpellChecker(const std::filesystem::path& folder, const std::string& language);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // False when the dictionary files are missing; the checker then knows no word.
    bool available() const { return dictionary_ != nullptr; }
    const std::string& language() const { return language_; }

    // `word` is UTF-8.
    bool isKnown(const std::string& word);
    std::vector<std::string> suggestions(const std::string& word);
    // The word counts as known until the checker goes.
    void ignoreAll(const std::string& word);

private:
    std::unique_ptr<Hunspell> dictionary_;
    std::string language_;
    std::set<std::string> ignored_;
};

} // namespace corlane::fw
