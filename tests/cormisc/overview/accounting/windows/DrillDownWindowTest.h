/*
 * Gives each drill-down window test its own program, company rows, module and procedure registry.
 * The constructor registers the windows with that module, so values a test puts into it before a
 * call are the ones the window works on, and results are read from it afterwards.
 */
#pragma once
// What the drill-down window tests share: a window program over the drill-down company, the
// registry with the drill-down windows, and readers of a window's labels and list cells.

#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::drilldowntest {

class DrillDownWindowTest : public ::testing::Test {
protected:
    DrillDownWindowTest() { registerGLDrillDownWindows(registry, module); }

    static std::string label(fw::WindowBase& window, const char* equate)
    {
        auto* shown = window.control<QLabel>(equate);
        // A missing control yields a text no label is expected to show, so the comparison fails
        // without a crash.
        return shown != nullptr ? shown->text().trimmed().toStdString() : "(none)";
    }

    static int rowCount(fw::WindowBase& window, const char* equate)
    {
        auto* view = window.control<QTableView>(equate);
        return view != nullptr ? view->model()->rowCount() : -1;
    }

    static std::string cell(fw::WindowBase& window, const char* equate, int row, int column)
    {
        auto* view = window.control<QTableView>(equate);
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }

    // Members are built in declaration order: rows takes program.company, so program has to stay
    // above it.
    testing::WindowTestProgram program{data::allTables()};
    DrillDownCompany rows{program.company};
    GLDrillDownModule module;
    fw::ProcedureRegistry registry;
};

} // namespace corlane::cormisc::drilldowntest
