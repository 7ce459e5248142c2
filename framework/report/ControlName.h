#pragma once
// The name of a report control, held once and shared by the control and every item it lays out
// on a page (PageModel.h), instead of copied into each: most names are too long to sit inside a
// string without a room of their own, and a page holds hundreds of items. Reads as the string.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace corlane::report {

class ControlName {
public:
    ControlName() = default;
    ControlName(std::string name) : name_(std::make_shared<const std::string>(std::move(name))) {}
    ControlName(const char* name) : ControlName(std::string(name)) {}

    const std::string& str() const { return name_ ? *name_ : none(); }

    // The same name without a share in it: copies of it count nothing. It reads the name only
    // while a share of this one is kept elsewhere (a placed band keeps the shares of its
    // controls' names for the items it holds, which the painting thread lets go: counting a
    // share for each item would make both threads count on the same name, item after item).
    ControlName borrowed() const {
        ControlName name;
        name.name_ = std::shared_ptr<const std::string>(std::shared_ptr<const std::string>(), name_.get());
        return name;
    }
    // Whether both are the very same name, not only equal texts.
    bool sameAs(const ControlName& other) const { return name_.get() == other.name_.get(); }
    operator const std::string&() const { return str(); }

    friend bool operator==(const ControlName& name, std::string_view other) { return name.str() == other; }
    friend std::ostream& operator<<(std::ostream& out, const ControlName& name) { return out << name.str(); }

private:
    static const std::string& none() {
        static const std::string empty;
        return empty;
    }

    std::shared_ptr<const std::string> name_;
};

} // namespace corlane::report
