/*
 * Keeps a report's bands and their controls by value and finds them by name, holding names unique
 * across both. Adding goes through the same searches that callers use, and throws before the
 * layout's bands or controls change. Control searches go through a cache of positions, checked
 * against the present layout before use, so a stale entry only costs a new scan.
 */
#include "framework/report/ReportLayout.h"

#include <stdexcept>

namespace corlane::report {

ReportBand& ReportLayout::addBand(ReportBand band) {
    if (findBand(band.name()) != nullptr || findControl(band.name()) != nullptr) {
        throw std::invalid_argument("report name used twice: " + band.name());
    }
    // These kinds may occur once: a second PageHeader throws, a second Detail band passes.
    const bool placedOnEveryPage = band.kind() == BandKind::PageHeader || band.kind() == BandKind::PageFooter ||
                                   band.kind() == BandKind::Form;
    if (placedOnEveryPage && findBand(band.kind()) != nullptr) {
        throw std::invalid_argument("a report has one page header, one page footer and one form: " + band.name());
    }
    // Growing the vector can move the bands, so references and pointers from earlier calls may
    // dangle; the cache keeps indexes for that reason.
    return bands_.emplace_back(std::move(band));
}

ReportControl& ReportLayout::addControl(ReportBand& band, ReportControl control) {
    // Unnamed controls skip the check, so a layout may hold many.
    if (!control.name().empty() && (findControl(control.name()) != nullptr || findBand(control.name()) != nullptr)) {
        throw std::invalid_argument("report name used twice: " + control.name());
    }
    return band.add(std::move(control));
}

ReportBand* ReportLayout::findBand(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    for (auto& band : bands_) {
        if (band.name() == name) {
            return &band;
        }
    }
    return nullptr;
}

ReportBand* ReportLayout::findBand(BandKind kind) {
    for (auto& band : bands_) {
        if (band.kind() == kind) {
            return &band;
        }
    }
    return nullptr;
}

// A name found nowhere is remembered with the count of the layout's bands and controls then:
// while the count holds, no control has been added to bear it.
ReportControl* ReportLayout::findControl(std::string_view name) {
    const auto kept = controlPlaces_.find(name);
    if (kept != controlPlaces_.end()) {
        const ControlPlace& place = kept->second;
        // Bounds come first, since bands() lets callers change the vector.
        if (place.found && place.band < bands_.size() && place.control < bands_[place.band].controls().size() &&
            bands_[place.band].controls()[place.control].name() == name) {
            return &bands_[place.band].controls()[place.control];
        }
        // Example: addControl misses a name at 2 bands and 9 controls; the added control makes 10,
        // so the next search scans again.
        if (!place.found && place.control == controlCount() && place.band == bands_.size()) {
            return nullptr;
        }
    }
    for (std::size_t band = 0; band < bands_.size(); ++band) {
        if (ReportControl* control = bands_[band].find(name)) {
            const auto at = static_cast<std::size_t>(control - bands_[band].controls().data());
            controlPlaces_.insert_or_assign(std::string(name), ControlPlace{true, band, at});
            return control;
        }
    }
    if (!name.empty()) {
        controlPlaces_.insert_or_assign(std::string(name), ControlPlace{false, bands_.size(), controlCount()});
    }
    return nullptr;
}

std::size_t ReportLayout::controlCount() const {
    std::size_t count = 0;
    for (const ReportBand& band : bands_) {
        count += band.controls().size();
    }
    return count;
}

std::vector<ReportControl*> ReportLayout::controls() {
    std::vector<ReportControl*> all;
    for (auto& band : bands_) {
        for (auto& control : band.controls()) {
            all.push_back(&control);
        }
    }
    return all;
}

} // namespace corlane::report
