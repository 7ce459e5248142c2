/*
 * Keeps a band's controls in the order added, with a visibility flag per group and a cached list
 * of names. add() makes a group's flag, the group methods read or change it, and shows() joins it
 * with the control's own flag.
 */
#include "framework/report/ReportBand.h"

namespace corlane::report {

ReportBand::ReportBand(BandKind kind, std::string name, Rect rect)
    : kind_(kind), name_(std::move(name)), rect_(rect) {}

ReportControl& ReportBand::add(ReportControl control) {
    if (!control.group().empty()) {
        // try_emplace leaves an existing flag alone, so a control added to a hidden group is
        // hidden too.
        groupVisible_.try_emplace(control.group(), true);
    }
    // The reference holds until the next add(), which may move the controls.
    return controls_.emplace_back(std::move(control));
}

ReportControl* ReportBand::find(std::string_view controlName) {
    // Captions have an empty name; without this test an empty search would return the first of
    // them.
    if (controlName.empty()) {
        return nullptr;
    }
    for (auto& control : controls_) {
        if (control.name() == controlName) {
            return &control;
        }
    }
    return nullptr;
}

bool ReportBand::hasGroup(std::string_view group) const { return groupVisible_.find(group) != groupVisible_.end(); }

bool ReportBand::groupVisible(std::string_view group) const {
    const auto found = groupVisible_.find(group);
    return found == groupVisible_.end() || found->second;
}

void ReportBand::setGroupVisible(std::string_view group, bool visible) {
    const auto found = groupVisible_.find(group);
    if (found != groupVisible_.end()) {
        found->second = visible;
    }
}

bool ReportBand::shows(const ReportControl& control) const {
    return control.visible() && (control.group().empty() || groupVisible(control.group()));
}

const std::shared_ptr<const std::vector<ControlName>>& ReportBand::controlNames() const {
    const auto held = [this] {
        if (!controlNames_ || controlNames_->size() != controls_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (!(*controlNames_)[i].sameAs(controls_[i].sharedName())) {
                return false;
            }
        }
        return true;
    };
    if (!held()) {
        std::vector<ControlName> names;
        names.reserve(controls_.size());
        for (const auto& control : controls_) {
            names.push_back(control.sharedName());
        }
        // A new list is made instead of changing the old one, which placed bands may still share.
        controlNames_ = std::make_shared<const std::vector<ControlName>>(std::move(names));
    }
    return controlNames_;
}

} // namespace corlane::report
