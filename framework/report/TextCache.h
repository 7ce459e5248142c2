#pragma once
// What the engine worked out for a text in one font (its width, its glyphs), kept so that the
// next time the same text prints in the same font it costs a look-up: a report prints the same
// captions, accounts, dates and amounts line after line. The cache holds at most `limit` texts;
// when it is full it starts afresh, so its memory stays the same however long the report.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace corlane::report {

template <class Value>
class TextCache {
public:
    explicit TextCache(std::size_t limit) : limit_(limit) {}

    // nullptr when the text has not been kept in that font.
    const Value* find(std::size_t font, std::string_view text) const {
        const auto found = entries_.find(KeyView{font, text});
        return found == entries_.end() ? nullptr : &found->second;
    }

    const Value& add(std::size_t font, std::string_view text, Value value) {
        if (entries_.size() >= limit_) {
            entries_.clear();
        }
        return entries_.insert_or_assign(Key{font, std::string(text)}, std::move(value)).first->second;
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::size_t font;
        std::string text;
    };
    struct KeyView {
        std::size_t font;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const {
            return std::hash<std::string_view>{}(key.text) * 31 + key.font;
        }
        std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.font, key.text}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& key) { return {key.font, key.text}; }
        static KeyView view(const KeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).font == view(b).font && view(a).text == view(b).text;
        }
    };

    std::size_t limit_;
    std::unordered_map<Key, Value, Hash, Equal> entries_;
};

} // namespace corlane::report
