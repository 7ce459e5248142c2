#pragma once
// The glyphs of texts as a page's content wrote them, kept by where and how each text was placed:
// a report's columns repeat their captions, dates, rates and zeros line after line and page after
// page, and a text placed again in the same font across the same span of the page is written as
// the same glyphs from the same x. Such a text is then copied instead of placed glyph by glyph.
// Kept for one document (the glyphs are in its font subsets already); forgotten all at once when
// `limit` texts are kept, so the memory stays bounded however long the document.

#include "framework/report/ReportTypes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace corlane::report {

class KeptGlyphRuns {
public:
    // Where a text was placed: its font (by the document's font number) and its rectangle's span
    // across the page with its alignment there, which give the text's x.
    struct Span {
        std::size_t font = 0;
        int x = 0;
        int width = 0;
        Alignment alignment = Alignment::Left;

        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Run {
        double advance = 0; // of the text
        std::string glyphs; // as the content stream wrote them
    };

    explicit KeptGlyphRuns(std::size_t limit) : limit_(limit) {}

    // nullptr when the text was not kept for that span.
    const Run* find(const Span& span, std::string_view text) const {
        const auto found = runs_.find(KeyView{span, text});
        return found == runs_.end() ? nullptr : &found->second;
    }

    void add(const Span& span, std::string_view text, double advance, std::string_view glyphs) {
        if (runs_.size() >= limit_) {
            runs_.clear();
        }
        runs_.insert_or_assign(Key{span, std::string(text)}, Run{advance, std::string(glyphs)});
    }

private:
    struct Key {
        Span span;
        std::string text;
    };
    struct KeyView {
        Span span;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const {
            std::size_t hash = std::hash<std::string_view>{}(key.text);
            for (const std::size_t part : {key.span.font, static_cast<std::size_t>(key.span.x),
                                           static_cast<std::size_t>(key.span.width),
                                           static_cast<std::size_t>(key.span.alignment)}) {
                hash = hash * 31 + part;
            }
            return hash;
        }
        std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.span, key.text}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& key) { return {key.span, key.text}; }
        static KeyView view(const KeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).span == view(b).span && view(a).text == view(b).text;
        }
    };

    std::size_t limit_;
    std::unordered_map<Key, Run, Hash, Equal> runs_;
};

} // namespace corlane::report
