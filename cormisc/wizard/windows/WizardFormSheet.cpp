/*
 * Rearranges a form that was built as one long column of rows. Each listed row is lifted out of
 * the window's form layout and added to a group or tab page placed at the top, so rows not listed
 * stay below in their old order. The same sheet structure is then used to find a control's tab and
 * bring it forward.
 */
#include "cormisc/wizard/windows/WizardFormSheet.h"

#include "cormisc/wizard/windows/WizardPickers.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace corlane::cormisc {

namespace {

// Takes the row that holds the control out of the window's layout and adds it, prompt and all,
// to `target`.
void moveWizardFormRow(fw::WindowBase& form, QFormLayout& from, QFormLayout& target, const char* equate)
{
    QWidget* row = wizardFieldRow(form, equate);
    if (row == nullptr)
        return;
    int index = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    from.getWidgetPosition(row, &index, &role);
    // The index stays -1 when the row is not in this layout, and the row is left where it is.
    if (index < 0)
        return;
    const QFormLayout::TakeRowResult taken = from.takeRow(index);
    QWidget* prompt = taken.labelItem != nullptr ? taken.labelItem->widget() : nullptr;
    QWidget* field = taken.fieldItem != nullptr ? taken.fieldItem->widget() : nullptr;
    delete taken.labelItem; // the layout items only: their widgets move
    delete taken.fieldItem;
    if (prompt != nullptr && field != nullptr)
        target.addRow(prompt, field);
    else if (field != nullptr || prompt != nullptr)
        target.addRow(field != nullptr ? field : prompt);
}

} // namespace

QTabWidget* arrangeWizardForm(fw::WindowBase& form, const std::vector<WizardFormPart>& parts)
{
    QDialog& frame = form.window();
    // The cast is unchecked: the window's layout must be a form layout.
    auto* layout = static_cast<QFormLayout*>(frame.layout());
    QTabWidget* sheet = nullptr;
    // Counts the rows placed at the top. A group, two tabs and a group put the first group at 0,
    // the sheet at 1 and the last group at 2, since the second tab joins the existing sheet.
    int place = 0;
    for (const WizardFormPart& part : parts) {
        QWidget* holder = nullptr;
        if (part.tab) {
            if (sheet == nullptr) {
                sheet = new QTabWidget(&frame);
                fw::WindowBase::setEquate(*sheet, "?SHEET");
                layout->insertRow(place++, sheet);
            }
            holder = new QWidget(sheet);
            sheet->addTab(holder, QString::fromUtf8(part.caption));
        } else {
            holder = new QGroupBox(QString::fromUtf8(part.caption), &frame);
            layout->insertRow(place++, holder);
        }
        auto* rows = new QFormLayout(holder);
        for (const char* equate : part.rows)
            moveWizardFormRow(form, *layout, *rows, equate);
    }
    return sheet;
}

// Climbs from the control through its parents until one of them is a page of a tab sheet.
QWidget* wizardTabOf(fw::WindowBase& form, const char* equate)
{
    for (QWidget* control = form.control(equate); control != nullptr; control = control->parentWidget())
        if (QWidget* parent = control->parentWidget(); parent != nullptr)
            // A tab page's parent is the sheet's page stack, whose parent is the sheet.
            if (auto* sheet = qobject_cast<QTabWidget*>(parent->parentWidget());
                sheet != nullptr && sheet->indexOf(control) >= 0)
                return control;
    return nullptr;
}

void focusWizardControl(fw::WindowBase& form, const char* equate)
{
    // The two parent steps need no check because wizardTabOf() returns a page only after finding
    // its sheet that way.
    if (QWidget* page = wizardTabOf(form, equate); page != nullptr)
        static_cast<QTabWidget*>(page->parentWidget()->parentWidget())->setCurrentWidget(page);
    if (QWidget* control = form.control(equate); control != nullptr)
        control->setFocus();
}

} // namespace corlane::cormisc
