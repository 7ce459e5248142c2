#pragma once
// What the demonstration's window suites read off a window by equate: a label's text, a list's
// cells by column or by row, and the captions of the tabs it shows.

#include "framework/WindowBase.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLatin1Char>
#include <QString>
#include <QTabWidget>
#include <QTableView>

#include <string>
#include <vector>

namespace corlane::host::testing {

struct DemoWindowReading {
    using Texts = std::vector<std::string>;

    // The label's text without its padding, or "(none)" where the window has no such label.
    static std::string label(fw::WindowBase& window, const char* equate)
    {
        auto* shown = window.control<QLabel>(equate);
        return shown != nullptr ? shown->text().trimmed().toStdString() : "(none)";
    }

    static int rowCount(fw::WindowBase& window, const char* list)
    {
        return window.control<QTableView>(list)->model()->rowCount();
    }

    static std::string cell(const QAbstractItemModel& model, int row, int column)
    {
        return model.index(row, column).data().toString().trimmed().toStdString();
    }

    static Texts column(fw::WindowBase& window, const char* list, int column)
    {
        Texts texts;
        const QAbstractItemModel* model = window.control<QTableView>(list)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(cell(*model, row, column));
        return texts;
    }

    static std::vector<Texts> rows(fw::WindowBase& window, const char* list)
    {
        std::vector<Texts> texts;
        const QAbstractItemModel* model = window.control<QTableView>(list)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            Texts cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.push_back(cell(*model, row, column));
            texts.push_back(cells);
        }
        return texts;
    }

    // The caption of every tab the window's sheet shows, without its hot-key mark.
    static Texts tabs(fw::WindowBase& window)
    {
        Texts captions;
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        for (int tab = 0; tab < sheet->count(); ++tab)
            if (sheet->isTabVisible(tab))
                captions.push_back(sheet->tabText(tab).remove(QLatin1Char('&')).toStdString());
        return captions;
    }
};

} // namespace corlane::host::testing
