/*
 * Shows a list of employee names with a yes or no question and hands back the answer as a bool.
 * The answer lives in confirmed_, which starts false and is set by the "?YES" handler alone; the
 * caller reads it after run() has returned. Deleting is left to that caller.
 */
#include "cormisc/utilities/purge/windows/ConfirmEmployeeDeleteWindow.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

// Holds the answer past the closing of the window, so it can be asked for as long as the object
// exists.
class ConfirmEmployeeDeleteWindow : public CormiscWindow {
public:
    ConfirmEmployeeDeleteWindow(data::Session& session, fw::WindowEnvironment& environment,
                                const std::vector<EmployeeToDelete>& employees)
        : CormiscWindow(session, environment, ConfirmEmployeeDeleteName)
    {
        buildControls(employees);
        // No control is named as the OK control, so "?YES" has its own handler below, while "?NO"
        // takes the cancel role.
        setOkControl({});
        setCancelControl("?NO");
        onAccepted("?YES", [this] {
            // Set before close(), so the answer stands by the time run() returns.
            confirmed_ = true;
            close(response());
        });
    }

    bool confirmed() const { return confirmed_; }

private:
    // Copies the names into the table, so the vector is needed only during this call.
    void buildControls(const std::vector<EmployeeToDelete>& employees)
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Confirm Delete of Employees"));
        auto* intro = new QLabel(
            QStringLiteral("The following employees have no payroll detail and will be deleted from the system."), &frame);
        intro->setWordWrap(true);
        setEquate(*intro, "?PROMPT1");
        auto* list = new QTableWidget(0, 1, &frame);
        setEquate(*list, "?EMPLOYEELIST");
        list->setHorizontalHeaderLabels({QStringLiteral("Employee Name")});
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->verticalHeader()->hide();
        list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (const EmployeeToDelete& employee : employees) {
            // The current row count is the index of the next free row: the first employee goes to
            // row 0, the second to row 1. The list keeps the order of the vector.
            const int row = list->rowCount();
            list->insertRow(row);
            list->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(employee.name)));
        }
        // An empty list has no cell to select.
        if (list->rowCount() > 0)
            list->setCurrentCell(0, 0);
        auto* question = new QLabel(QStringLiteral("Are you sure you want to delete these employees?"), &frame);
        setEquate(*question, "?PROMPT2");
        QPushButton* no = makeButton(frame, "?NO", "&No", "", "");
        QPushButton* yes = makeButton(frame, "?YES", "Yes", "", "");
        // Enter answers "No" by default, so employees are not deleted by an absent-minded key
        // press.
        no->setDefault(true);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(no);
        buttons->addWidget(yes);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(intro);
        layout->addWidget(list, 1);
        layout->addWidget(question);
        layout->addLayout(buttons);
        frame.resize(420, 320);
    }

    bool confirmed_ = false;
};

} // namespace

// The result of run() is dropped, since the answer is taken from confirmed() instead.
bool ConfirmEmployeeDelete(data::Session& session, fw::WindowEnvironment& environment,
                           const std::vector<EmployeeToDelete>& employees)
{
    ConfirmEmployeeDeleteWindow window(session, environment, employees);
    window.run();
    return window.confirmed();
}

} // namespace corlane::cormisc
