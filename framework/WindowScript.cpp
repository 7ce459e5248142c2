/*
 * Hands out each procedure's actions in the order they were added. The lists in actions_ never
 * shrink; used_ counts how many of each are spent, under the same upper-case key. Every request is
 * logged once in opened_, spelled as the caller gave it.
 */
#include "framework/WindowScript.h"

#include <cctype>

namespace corlane::fw {

namespace {

// Procedure names are the same in any case ("UPDATESIGNATURES" is the window UpdateSignatures).
std::string keyOf(const std::string& procedureName)
{
    std::string key = procedureName;
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

WindowScript& WindowScript::on(const std::string& procedureName, Action action)
{
    actions_[keyOf(procedureName)].push_back(std::move(action));
    return *this;
}

WindowScript& WindowScript::otherwise(Action action)
{
    otherwise_ = std::move(action);
    return *this;
}

WindowScript::Action WindowScript::take(const std::string& procedureName)
{
    // Logged first, so a window that ends in the exception is listed too.
    opened_.push_back(procedureName);
    const std::string key = keyOf(procedureName);
    const auto found = actions_.find(key);
    std::size_t& used = used_[key];
    if ((found == actions_.end() || used >= found->second.size()) && otherwise_)
        return otherwise_;
    // With two actions, counts 0 and 1 pick them; at 2 the list is spent.
    if (found == actions_.end() || used >= found->second.size())
        throw UnexpectedWindow("no scripted action left for the window \"" + procedureName + "\"");
    return found->second[used++];
}

WindowScript::Action WindowScript::takeIfAny(const std::string& procedureName)
{
    const std::string key = keyOf(procedureName);
    const auto found = actions_.find(key);
    // A spent list gives an empty action here even when otherwise_ is set. Only this branch logs,
    // because take() logs for itself.
    if (found == actions_.end() || used_[key] >= found->second.size()) {
        opened_.push_back(procedureName);
        return {};
    }
    return take(procedureName);
}

std::size_t WindowScript::remaining() const
{
    std::size_t left = 0;
    for (const auto& [name, actions] : actions_) {
        const auto used = used_.find(name);
        left += actions.size() - (used == used_.end() ? 0 : used->second);
    }
    return left;
}

} // namespace corlane::fw
