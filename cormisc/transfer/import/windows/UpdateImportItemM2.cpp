/*
 * Shows one layout row in a small dialog and edits its width in place through a reference to the
 * caller's row. The controls are filled from the row when the window is built, init() hides the
 * width unless the format is 'F', and takeCompleted() writes it back and marks the row saved. The
 * caller learns the outcome from the returned flag, not from GLOBALRESPONSE.
 */
#include "cormisc/transfer/import/windows/UpdateImportItemM2.h"

#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

// The highest width a layout's two digits hold.
constexpr int HighestItemWidth = 99;

class UpdateImportItemWindow : public fw::WindowBase {
public:
    UpdateImportItemWindow(data::Session& session, fw::WindowEnvironment& environment, FieldQueueEntry& row, char format)
        : WindowBase(session, environment, "UpdateImportItemM2"), row_(row), format_(format)
    {
        buildControls();
        setKeepPlacement(fw::KeepPlacement::Never);
    }

    // Meaningful once run() has returned; it stays false unless takeCompleted() was reached.
    bool saved() const { return saved_; }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        // The request and response are cleared so that values left by an earlier call do not
        // linger on the thread.
        session().thread().GLOBALREQUEST = 0;
        session().thread().GLOBALRESPONSE = 0;
        if (session().access<data::JCLIMITS>().open() != 0)
            return fw::Level::Notify;
        // The width is only hidden for other formats. The spin box still holds the row's value, so
        // OK writes that same width back when it lies within 0 to 99.
        const bool fixed = format_ == 'F';
        control("?FQLENGTH:Prompt")->setVisible(fixed);
        control("?FQLENGTH")->setVisible(fixed);
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        // The row is written back only on OK; any other close leaves it as it was.
        row_.length = control<QSpinBox>("?FQLENGTH")->value();
        saved_ = true;
        return WindowBase::takeCompleted();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Changing an Import Item"));
        auto* field = new QLabel(QString::fromStdString(row_.field), &frame);
        setEquate(*field, "?FQFIELD");
        field->setMinimumWidth(200);
        auto* length = new QSpinBox(&frame);
        setEquate(*length, "?FQLENGTH");
        // The range is set before the value, and Qt forces a value into it: a row width of 120
        // would show as 99, and OK would then store 99.
        length->setRange(0, HighestItemWidth);
        // Qt shows this text at the minimum, so it works for 0 only while the range starts there.
        // It is one blank because an empty text would switch the feature off.
        length->setSpecialValueText(QStringLiteral(" ")); // blank when 0
        length->setValue(row_.length);
        auto* lengthPrompt = new QLabel(QStringLiteral("Field Length"), &frame);
        setEquate(*lengthPrompt, "?FQLENGTH:Prompt");
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Contents of Field"), field);
        form->addRow(lengthPrompt, length);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
    }

    // The caller's own row, not a copy; it must outlive the form.
    FieldQueueEntry& row_;
    const char format_;
    bool saved_ = false;
};

} // namespace

// The row is already updated when this returns true, so the caller has nothing to copy back.
bool UpdateImportItemM2(data::Session& session, fw::WindowEnvironment& environment, FieldQueueEntry& row, char format)
{
    UpdateImportItemWindow form(session, environment, row, format);
    form.run();
    return form.saved();
}

} // namespace corlane::cormisc
