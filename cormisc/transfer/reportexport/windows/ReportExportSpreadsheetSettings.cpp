/*
 * Asks the user for the start cell, template and file name of a spreadsheet export and writes the
 * answers straight into the caller's settings. The entry function builds the window, runs it and
 * returns whether the user proceeded. The controls start from the settings, and takeControls()
 * copies them back before a file lookup as well as on Proceed, so the settings can differ from
 * what was passed in even when the answer is false. A lookup puts its result in the control alone;
 * the next copy brings it into the settings.
 */
#include "cormisc/transfer/reportexport/windows/ReportExportSpreadsheetSettings.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/reportexport/ReportExportFile.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

class ReportExportSpreadsheetSettingsWindow : public CormiscWindow {
public:
    ReportExportSpreadsheetSettingsWindow(data::Session& session, fw::WindowEnvironment& environment,
                                          ReportExportSheetSettings& settings)
        : CormiscWindow(session, environment, "ReportExportSpreadsheetSettings"), settings_(settings)
    {
        // The controls come first: the lookup handlers registered below dereference template_ and
        // file_, which are null until buildControls() has run.
        buildControls();
        setOkControl("?OK");
        setCancelControl("?CANCEL");
        setKeepPlacement(fw::KeepPlacement::Never);
        onAccepted("?OK", [this] { return proceed(); });
        onAccepted("?LOOKUPTEMPLATEFILE", [this] {
            choose(*template_, "Select a Template File",
                   "Excel Files & Templates|*.xls; *.xlsx; *.xlt; *.xltx; *.xltm|All Files|*.*", false);
        });
        onAccepted("?LOOKUPSPREADSHEETFILE", [this] {
            choose(*file_, "Indicate a Spreadsheet Filename", "Excel Workbook|*.xls;*.xlsx|All Files|*.*", true);
        });
    }

    bool proceeded() const { return proceeded_; }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Spreadsheet Export Settings"));
        column_ = entry(frame, "?MOD:StartColumn", settings_.startColumn, 1);
        // Row 0 stands for no row given and shows as a blank field, while row 12 shows as "12".
        // takeControls() reads a blank back as 0, so an untouched field keeps its value.
        row_ = entry(frame, "?MOD:STARTROW", settings_.startRow == 0 ? "" : std::to_string(settings_.startRow), 5);
        // The upper bound matches the five characters the field takes. The validator keeps letters
        // out but still lets the user empty the field.
        row_->setValidator(new QIntValidator(0, 99999, row_));
        template_ = entry(frame, "?MOD:TemplateFilename", settings_.templateFile, 255);
        file_ = entry(frame, "?MOD:ExportFilename", settings_.exportFile, 255);
        auto* form = new QFormLayout;
        form->addRow(prompt(frame, "?MOD:STARTCOLUMN:PROMPT", "Start Column"), column_);
        form->addRow(prompt(frame, "?MOD:STARTROW:PROMPT", "Start Row"), row_);
        form->addRow(prompt(frame, "?MOD:TEMPLATEFILENAME:PROMPT", "Template"),
                     withLookup(frame, *template_, "?LOOKUPTEMPLATEFILE", "Choose the template"));
        form->addRow(prompt(frame, "?MOD:EXPORTFILENAME:PROMPT", "File Name"),
                     withLookup(frame, *file_, "?LOOKUPSPREADSHEETFILE", "Choose the spreadsheet's name"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&Proceed", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(520, 180);
    }

    // The frame is the control's parent and deletes it, so the pointers kept in the class are not
    // owned. Setting the maximum length also cuts text that is already there: a start column of
    // "AB" would show as "A".
    QLineEdit* entry(QDialog& frame, const char* equate, const std::string& value, int width)
    {
        auto* control = new QLineEdit(QString::fromStdString(value), &frame);
        setEquate(*control, equate);
        control->setMaxLength(width);
        return control;
    }

    QLabel* prompt(QDialog& frame, const char* equate, const char* text)
    {
        auto* label = new QLabel(QString::fromUtf8(text), &frame);
        setEquate(*label, equate);
        return label;
    }

    // The row is made without a parent and belongs to the form layout once addRow() takes it. The
    // stretch of 1 gives the spare width to the entry, so the button keeps its own size.
    QHBoxLayout* withLookup(QDialog& frame, QLineEdit& entryControl, const char* equate, const char* tip)
    {
        auto* row = new QHBoxLayout;
        row->addWidget(&entryControl, 1);
        row->addWidget(makeButton(frame, equate, "...", tip, ""));
        return row;
    }

    void takeControls()
    {
        settings_.startColumn = column_->text().toStdString();
        // toULong() gives 0 for text that is no number, which covers the blank field.
        settings_.startRow = static_cast<std::uint32_t>(row_->text().toULong());
        settings_.templateFile = template_->text().toStdString();
        settings_.exportFile = file_->text().toStdString();
    }

    // Offers the target's present text as the starting point of the file dialog. When the dialog
    // gives no answer the target keeps its text; `save` tells a name to be written from a file to
    // be picked.
    void choose(QLineEdit& target, const char* title, const char* masks, bool save)
    {
        takeControls();
        fw::FileDialogRequest request;
        request.title = title;
        request.masks = masks;
        request.start = target.text().toStdString();
        request.save = save;
        std::string answer;
        if (environment().dialogs().chooseFile(request, answer))
            target.setText(QString::fromStdString(answer));
    }

    // Copies the controls before the check, so the column tested is the one the user sees. A
    // refused column returns the focus to its field and leaves proceeded_ false.
    fw::Level proceed()
    {
        takeControls();
        if (!reportExportColumnAccepted(settings_.startColumn)) {
            Message message;
            message.text = "Please enter a valid column (A-Z).";
            message.caption = "Invalid Column Name";
            session().context().messages().ask(message);
            column_->setFocus();
            return fw::Level::Notify;
        }
        proceeded_ = true;
        return fw::Level::Benign;
    }

    // The caller's own structure, not a copy: it has to outlive the window.
    ReportExportSheetSettings& settings_;
    // Set only by proceed() after the column passes, so leaving the window in any other way
    // answers false.
    bool proceeded_ = false;
    QLineEdit* column_ = nullptr;
    QLineEdit* row_ = nullptr;
    QLineEdit* template_ = nullptr;
    QLineEdit* file_ = nullptr;
};

} // namespace

bool ReportExportSpreadsheetSettings(data::Session& session, fw::WindowEnvironment& environment,
                                     ReportExportSheetSettings& settings)
{
    ReportExportSpreadsheetSettingsWindow window(session, environment, settings);
    window.run();
    return window.proceeded();
}

} // namespace corlane::cormisc
