#include "framework/SpellChecker.h"

#include <hunspell/hunspell.hxx>

#include <system_error>

namespace corlane::fw {

SpellChecker::SpellChecker(const std::filesystem::path& folder, const std::string& language)
    : language_(language)
{
    const std::filesystem::path affix = folder / (language + ".aff");
    const std::filesystem::path words = folder / (language + ".dic");
    // Hunspell takes missing files for an empty dictionary; look first, so that a missing
    // dictionary is told apart from a text full of unknown words.
    std::error_code error;
    if (!std::filesystem::is_regular_file(affix, error) || !std::filesystem::is_regular_file(words, error))
        return;
    dictionary_ = std::make_unique<Hunspell>(affix.c_str(), words.c_str());
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isKnown(const std::string& word)
{
    return dictionary_ != nullptr && (ignored_.count(word) != 0 || dictionary_->spell(word));
}

std::vector<std::string> SpellChecker::suggestions(const std::string& word)
{
    if (dictionary_ == nullptr)
        return {};
    return dictionary_->suggest(word);
}

void SpellChecker::ignoreAll(const std::string& word)
{
    ignored_.insert(word);
}

} // namespace corlane::fw
