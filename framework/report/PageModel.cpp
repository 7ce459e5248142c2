/*
 * Answers look-ups on a page by walking its bands and their items in placement order. Texts and
 * names are returned as copies, while bands and items are returned as pointers into the model.
 */
#include "framework/report/PageModel.h"

namespace corlane::report {

std::vector<std::string> PlacedBand::texts() const {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        if (const auto* run = std::get_if<TextRun>(&item.content)) {
            texts.push_back(run->text);
        }
    }
    return texts;
}

// The pointer holds only while the band lives and its items are not added to or removed.
const PlacedItem* PlacedBand::item(std::string_view control) const {
    for (const auto& item : items) {
        if (item.control == control) {
            return &item;
        }
    }
    return nullptr;
}

std::vector<std::string> Page::bandNames() const {
    std::vector<std::string> names;
    for (const auto& band : bands) {
        names.push_back(band.name);
    }
    return names;
}

// The pointers refer to this page's own bands, so a copy of the page needs its own look-up.
std::vector<const PlacedBand*> Page::bandsNamed(std::string_view name) const {
    std::vector<const PlacedBand*> found;
    for (const auto& band : bands) {
        if (band.name == name) {
            found.push_back(&band);
        }
    }
    return found;
}

std::vector<std::string> Page::texts() const {
    std::vector<std::string> all;
    for (const auto& band : bands) {
        for (auto& text : band.texts()) {
            // band.texts() returned fresh copies, so moving them leaves the band's runs untouched.
            all.push_back(std::move(text));
        }
    }
    return all;
}

} // namespace corlane::report
