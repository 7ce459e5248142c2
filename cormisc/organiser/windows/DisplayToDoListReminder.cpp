#include "cormisc/organiser/windows/ToDoWindows.h"

#include "cordata/Session.h"
#include "cordata/tables/TODOLIST.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/ToDoEntityName.h"
#include "cormisc/organiser/ToDoTime.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

using data::TODOLIST;

class ToDoReminderWindow : public CormiscWindow {
public:
    ToDoReminderWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "DisplayToDoListReminder")
    {
        buildControls();
        setOkControl("?OK");
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // Everything below reads the session's current record; no lookup is made here.
        const TODOLIST::Record& item = session().rec<TODOLIST>();
        // The clipped text serves both the comparisons and the priority field. At most one picture
        // is shown, and a priority other than these three exact spellings shows none.
        const std::string priority = clip(item.Priority);
        high_->setVisible(priority == "High");
        medium_->setVisible(priority == "Medium");
        low_->setVisible(priority == "Low");
        details_->setPlainText(QString::fromStdString(item.Details.str()));
        type_->setText(QString::fromStdString(item.Type.str()));
        priority_->setText(QString::fromStdString(priority));
        if (item.WithEntity != 0)
            entity_->setText(QString::fromStdString(clip(item.EntityType) + ": " +
                                                    toDoEntityName(session(), item.EntityType, item.EntityID)));
        dateTime_->setText(QString::fromStdString(dateTimeText(item)));
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        // The edits go into the shared record first, so that the base class step afterwards
        // already finds them there.
        TODOLIST::Record& item = session().rec<TODOLIST>();
        item.Type = type_->text().toStdString();
        item.Priority = priority_->text().toStdString();
        item.Details = details_->toPlainText().toStdString();
        // An unticked box leaves Status as it was, so this window can mark an item done but cannot
        // reopen one.
        if (completed_->isChecked())
            item.Status = "Done";
        return WindowBase::takeCompleted();
    }

private:
    // Zero stands for "not set" in both parts: a zero date adds no date text and a zero time adds
    // no clock text, so an item with neither gives an empty string.
    static std::string dateTimeText(const TODOLIST::Record& item)
    {
        std::string text = item.Date == 0 ? std::string() : clip(format(Decimal(item.Date), "@d2"));
        if (item.Time != 0) {
            const ToDoClock clock = splitToDoTime(item.Time);
            // The minutes are padded by adding 100 and dropping the first digit: hour 9 and minute
            // 5 give 105, then "05", so 9:05 followed by the ampm text.
            text += " " + std::to_string(clock.hour) + ":" + std::to_string(100 + clock.minute).substr(1) + " " +
                    clock.ampm;
        }
        return text;
    }

    QLabel* picture(const char* text, const char* equate)
    {
        auto* label = new QLabel(QString::fromUtf8(text), &window());
        setEquate(*label, equate);
        // Hidden explicitly, or Qt would show the label along with the window; init then reveals
        // the one that fits the priority.
        label->hide();
        return label;
    }

    QLineEdit* field(const char* equate)
    {
        auto* entry = new QLineEdit(&window());
        setEquate(*entry, equate);
        return entry;
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("To Do List Reminder"));
        high_ = picture("\u25B2 High", "?IMAGEHIGHPRIORITY");
        medium_ = picture("\u25C6 Medium", "?IMAGEMEDIUMPRIORITY");
        low_ = picture("\u25BC Low", "?IMAGELOWPRIORITY");
        details_ = new QPlainTextEdit(&frame);
        setEquate(*details_, "?TDL:DETAILS");
        type_ = field("?TDL:TYPE");
        // Type and priority remain editable, and editing the priority does not change the picture,
        // which is set once in init.
        priority_ = field("?TDL:PRIORITY");
        entity_ = field("?LOC:ENTITY");
        // Read-only because the text is composed from several record fields and takeCompleted has
        // no way to split it again.
        entity_->setReadOnly(true);
        dateTime_ = field("?LOC:DATETIME");
        dateTime_->setReadOnly(true);
        completed_ = new QCheckBox(QStringLiteral("Mark as Completed"), &frame);
        setEquate(*completed_, "?LOC:MARKCOMPLETED");
        auto* ok = new QPushButton(QStringLiteral("OK"), &frame);
        setEquate(*ok, "?OK");
        ok->setDefault(true);
        auto* pictures = new QHBoxLayout;
        pictures->addWidget(high_);
        pictures->addWidget(medium_);
        pictures->addWidget(low_);
        pictures->addStretch(1);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Type"), type_);
        form->addRow(QStringLiteral("Priority"), priority_);
        form->addRow(QStringLiteral("With"), entity_);
        form->addRow(QStringLiteral("Date / Time"), dateTime_);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(completed_);
        buttons->addStretch(1);
        buttons->addWidget(ok);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(pictures);
        layout->addWidget(details_, 1);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(420, 360);
    }

    // The controls below are children of the window, which deletes them; these pointers only refer
    // to them.
    QLabel* high_ = nullptr;
    QLabel* medium_ = nullptr;
    QLabel* low_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QLineEdit* type_ = nullptr;
    QLineEdit* priority_ = nullptr;
    QLineEdit* entity_ = nullptr;
    QLineEdit* dateTime_ = nullptr;
    QCheckBox* completed_ = nullptr;
};

} // namespace

// Edits are left in the session's record, where the caller can find them once run returns.
void DisplayToDoListReminder(data::Session& session, fw::WindowEnvironment& environment)
{
    ToDoReminderWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
