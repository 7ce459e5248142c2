#pragma once
// The glyphs of texts as a page's content wrote them, kept by where and how each text was placed:
// a report's columns repeat their captions, dates, rates and zeros line after line and page after
// page, and a text placed again in the same font across the same span of the page is written as
// the same glyphs from the same x. Such a text is then copied instead of placed glyph by glyph.
// Kept for one document (the glyphs are in its font subsets already), in a table of `places`
// chosen by a hash of the text and its span: a text kept takes the place of the one kept
// there before, so the memory stays bounded however long the document, and a look-up reads one
// place.

#include "framework/report/ReportTypes.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

    // `places`: a power of two.
    explicit KeptGlyphRuns(std::size_t places) : slots_(places) {}

    // nullptr when the text is not kept for that span.
    const Run* find(const Span& span, std::string_view text) const {
        const std::size_t hash = hashOf(span, text);
        const Slot& slot = slots_[hash & (slots_.size() - 1)];
        if (!slot.used || slot.hash != hash || !(slot.span == span) || slot.text != text) {
            return nullptr;
        }
        return &slot.run;
    }

    void add(const Span& span, std::string_view text, double advance, std::string_view glyphs) {
        const std::size_t hash = hashOf(span, text);
        Slot& slot = slots_[hash & (slots_.size() - 1)];
        slot.used = true;
        slot.hash = hash;
        slot.span = span;
        slot.text.assign(text);
        slot.run.advance = advance;
        slot.run.glyphs.assign(glyphs);
    }

private:
    struct Slot {
        bool used = false;
        std::size_t hash = 0;
        Span span;
        std::string text;
        Run run;
    };

    static std::size_t hashOf(const Span& span, std::string_view text) {
        std::size_t hash = std::hash<std::string_view>{}(text);
        for (const std::size_t part : {span.font, static_cast<std::size_t>(span.x), static_cast<std::size_t>(span.width),
                                       static_cast<std::size_t>(span.alignment)}) {
            hash = hash * 31 + part;
        }
        // The low bits choose the slot: the parts added last are spread over them.
        return hash ^ (hash >> 29) ^ (hash >> 47);
    }

    std::vector<Slot> slots_;
};

} // namespace corlane::report
