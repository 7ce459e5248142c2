#pragma once
// A control of a form bound to a field of its record buffer: the entry, check box, drop list,
// text box or string control named by the field's equate ("GLT:Description") shows the field
// through its picture and takes what the user typed back into the field.

#include "cordata/Dictionary.h"

#include <string>

class QWidget;

namespace corlane::fw {

struct FieldBinding {
    QWidget* control = nullptr;
    const data::FieldDef* field = nullptr;
    std::string picture;               // blank: the field's default picture
    std::string checkedValue = "1";    // a check box's values
    std::string uncheckedValue = "0";

    // The control shows the field's value in `record`.
    void display(const void* record) const;
    // The control's value into the field of `record`; false, with the record as it was, when
    // the value does not fit the field.
    bool accept(void* record) const;
    // Whether the control takes input (a string control only shows).
    bool takesInput() const;
    void setReadOnly(bool readOnly) const;
};

} // namespace corlane::fw
