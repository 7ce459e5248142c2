#pragma once
// What the job overview's window tests read off a window: a label's text and a list's row count
// by equate, and amounts written as text.

#include "framework/WindowBase.h"
#include "runtime/Decimal.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

#include <string>

namespace corlane::cormisc::testing {

inline Decimal money(const char* text)
{
    return *Decimal::parse(text);
}

struct JobWindowReading {
    // The label's text without its padding, or "(none)" where the window has no such label.
    static std::string label(fw::WindowBase& window, const char* equate)
    {
        auto* shown = window.control<QLabel>(equate);
        return shown != nullptr ? shown->text().trimmed().toStdString() : "(none)";
    }

    static int rowCount(fw::WindowBase& window, const char* equate)
    {
        return window.control<QTableView>(equate)->model()->rowCount();
    }
};

} // namespace corlane::cormisc::testing
