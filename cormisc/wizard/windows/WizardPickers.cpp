/*
 * Adds lookup buttons to a form's entries, runs pickers by name and turns a typed job id into one
 * to keep. The pickers and the form talk through the session: the request and response lie in its
 * thread data, the job search uses queues in its globals, and the chosen row is read from the
 * table's shared buffer. A job search tries the id as typed, then the search lines, then the
 * zero-filled id, and opens the job picker only when all of these fail.
 */
#include "cormisc/wizard/windows/WizardPickers.h"

#include "cordata/GlobalQueues.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/jobs/JobSearch.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLineEdit>
#include <QPoint>

#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr const char* WizardJobPicker = "BROWSEJCHEADER";
constexpr const char* WizardJobSearchFill = "FILLJOBSEARCHQ";
constexpr const char* WizardJobSearchList = "SELECTJOBBYNAME";

// Where the job search list opens: beside the job entry, x in the whole part, y in thousandths.
double wizardJobListPoint(fw::WindowBase& form, const QLineEdit& entry)
{
    const QPoint window = form.window().pos();
    const QPoint field = entry.mapTo(&form.window(), QPoint(0, 0));
    // A window at (200, 100) with the entry at (40, 70) inside it gives 245.2: x is 245 and y is
    // 200 thousandths.
    return window.x() + field.x() + 5 + (window.y() + field.y() + 30) / 1000.0;
}

constexpr int WizardLookupKeyCode = 113; // F2

} // namespace

void addWizardLookupButtons(fw::WindowBase& form, const std::vector<std::pair<const char*, const char*>>& lookups)
{
    // The cast is unchecked: the form's window must have a QFormLayout as its layout.
    auto* layout = static_cast<QFormLayout*>(form.window().layout());
    for (const auto& [entryEquate, buttonEquate] : lookups) {
        QWidget* entry = form.control(entryEquate);
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        layout->getWidgetPosition(entry, &row, &role);
        // The row is -1 when the entry does not lie directly in the form layout; it then gets no
        // button.
        if (row < 0)
            continue;
        // The label widget must be picked up before the row is taken, because its layout item is
        // deleted below. takeRow leaves the widgets themselves alive, so both can go back in at
        // the same row.
        QLayoutItem* label = layout->itemAt(row, QFormLayout::LabelRole);
        QWidget* prompt = label != nullptr ? label->widget() : nullptr;
        const QFormLayout::TakeRowResult taken = layout->takeRow(row);
        delete taken.fieldItem; // the entry itself stays: it moves into the row's box
        delete taken.labelItem;
        auto* box = new QWidget(&form.window());
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(entry, 1);
        auto* button = new QPushButton(QStringLiteral("..."), box);
        fw::WindowBase::setEquate(*button, buttonEquate);
        // Tab skips the button and goes from entry to entry.
        button->setFocusPolicy(Qt::ClickFocus);
        line->addWidget(button);
        layout->insertRow(row, prompt, box);
    }
    // The handler outlives this call, so it keeps its own strings rather than the caller's vector.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [entryEquate, buttonEquate] : lookups)
        pairs.emplace_back(entryEquate, buttonEquate);
    form.onAlertKey(WizardLookupKeyCode, [&form, pairs] {
        for (const auto& [entryEquate, buttonEquate] : pairs)
            if (QWidget* entry = form.control(entryEquate); entry != nullptr && entry->hasFocus()) {
                form.press(buttonEquate);
                return;
            }
    });
}

QWidget* wizardFieldRow(fw::WindowBase& form, const char* equate)
{
    // A control with a lookup button shares a box with it, and the box is the row's field.
    QWidget* control = form.control(equate);
    if (control == nullptr)
        return nullptr;
    QWidget* parent = control->parentWidget();
    // A control that the form layout holds directly is its own row field; otherwise its parent is
    // the box to show or hide.
    const auto* rows = parent != nullptr ? qobject_cast<QFormLayout*>(parent->layout()) : nullptr;
    return rows != nullptr && rows->indexOf(control) >= 0 ? control : parent;
}

bool pickWizardRecord(fw::WindowBase& form, const fw::ProcedureRegistry* pickers, const char* name)
{
    if (pickers == nullptr || pickers->find(name) == nullptr)
        return false;
    data::Session& session = form.session();
    session.thread().GLOBALREQUEST = data::SelectRecord;
    pickers->call(name, session, form.environment());
    return session.thread().GLOBALRESPONSE == data::RequestCompleted;
}

bool wizardJobExists(data::Session& session, const std::string& id)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    // A table that cannot be opened counts as holding no such job.
    if (jobs.tryOpen() != 0)
        return false;
    jobs.clear();
    jobs.rec().JobID = id;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
}

std::optional<std::string> searchWizardJob(fw::WindowBase& form, const fw::ProcedureRegistry* pickers,
                                           QLineEdit& entry, const std::string& typed)
{
    data::Session& session = form.session();
    std::string id = clip(typed);
    // An empty id is accepted as it is, so an entry can be cleared without any search.
    if (id.empty() || wizardJobExists(session, id))
        return id;
    data::Globals& globals = session.globals();
    // The queue lies in the session's globals and is filled only while empty, so later searches
    // reuse it.
    if (globals.JOBSEARCHQ.entries().empty() && pickers != nullptr && pickers->find(WizardJobSearchFill) != nullptr)
        pickers->call(WizardJobSearchFill, session, form.environment());
    const std::vector<std::string> lines = jobSearchLines(globals.JOBSEARCHQ, id);
    globals.RXQUEUE.free();
    for (const std::string& line : lines) {
        globals.RXQUEUE.buffer.line = line;
        globals.RXQUEUE.add();
    }
    if (lines.size() > 1) {
        // The loop above leaves the last line in the buffer. Without this blanking, leaving the
        // list with no choice would look like picking that line.
        globals.RXQUEUE.buffer.line = "";
        globals.GLO_INCREMENT = wizardJobListPoint(form, entry);
        if (pickers != nullptr && pickers->find(WizardJobSearchList) != nullptr)
            pickers->call(WizardJobSearchList, session, form.environment());
        id = jobIdOfSearchLine(globals.RXQUEUE.buffer.line.str(), globals.JOBIDLEN);
        if (id.empty()) {
            entry.setFocus();
            return std::nullopt;
        }
    } else if (lines.size() == 1) {
        id = jobIdOfSearchLine(lines.front(), globals.JOBIDLEN);
    }
    // With no matching line, id is still what was typed, and it is that text which gets filled up
    // here.
    id = padJobId(id, globals.JOBIDLEN);
    if (wizardJobExists(session, id))
        return id;
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = id;
    if (pickWizardRecord(form, pickers, WizardJobPicker))
        return clip(jobs.rec().JobID.str());
    entry.setFocus();
    return id;
}

} // namespace corlane::cormisc
