#pragma once
// A band of a report: a strip of controls printed as one piece. The page header, the page
// footer and the form are placed on every page at their own position; every other band is
// printed by name into the page's body, one below the other, or side by side while narrow
// bands fit across.

#include "framework/report/ReportControl.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::report {

class ReportBand {
public:
    ReportBand(BandKind kind, std::string name, Rect rect);

    BandKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Page header, footer and form: the position on the page and the size. Bands of the body:
    // the size only (a width of 0 is the body's width); the position comes from the flow.
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    std::vector<ReportControl>& controls() { return controls_; }
    const std::vector<ReportControl>& controls() const { return controls_; }
    ReportControl& add(ReportControl control);
    ReportControl* find(std::string_view controlName);

    // Groups of controls shown and hidden together (the headings of one section of a report).
    bool hasGroup(std::string_view group) const;
    bool groupVisible(std::string_view group) const;
    void setGroupVisible(std::string_view group, bool visible);
    // A control prints when it is visible and its group is.
    bool shows(const ReportControl& control) const;
    // The shared names of the controls, in their order, for a placed band to keep while its
    // items borrow them; made again when the controls have changed since.
    const std::shared_ptr<const std::vector<ControlName>>& controlNames() const;

private:
    BandKind kind_;
    std::string name_;
    Rect rect_;
    bool visible_ = true;
    std::vector<ReportControl> controls_;
    std::map<std::string, bool, std::less<>> groupVisible_;
    mutable std::shared_ptr<const std::vector<ControlName>> controlNames_;
};

} // namespace corlane::report
