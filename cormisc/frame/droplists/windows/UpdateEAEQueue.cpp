#include "cormisc/frame/droplists/windows/UpdateEAEQueue.h"

#include "cordata/Globals.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "runtime/Utf8.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

class UpdateEAEQueueWindow : public CormiscWindow {
public:
    UpdateEAEQueueWindow(data::Session& session, fw::WindowEnvironment& environment, Queue<AutoFillEntry>& list)
        : CormiscWindow(session, environment, "UpdateEAEQueue"), list_(list),
          shown_(firstCharacters(list.buffer.value, AutoFillEditWidth))
    {
        buildControls();
    }

protected:
    fw::Level takeCompleted() override
    {
        const std::string typed = value_->text().toStdString();
        // A value longer than the window shows keeps its tail unless the user changed it.
        if (typed != shown_)
            list_.buffer.value = typed;
        list_.put();
        autoFill_->remember(); // F10 finishes without leaving the value
        return CormiscWindow::takeCompleted();
    }

    void kill() override
    {
        autoFill_.reset();
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Changing an Auto-Fill Value"));
        const AutoFillEntry& entry = list_.buffer;
        auto* windowName = new QLabel(QString::fromStdString(entry.window), &frame);
        setEquate(*windowName, "?EAQ:Window");
        auto* fieldName = new QLabel(QString::fromStdString(entry.field), &frame);
        setEquate(*fieldName, "?EAQ:Field");
        value_ = new QLineEdit(QString::fromStdString(shown_), &frame);
        setEquate(*value_, "?EAQ:Value");
        value_->setMaxLength(AutoFillEditWidth);
        autoFill_ = std::make_unique<AutoEntryField>(*this, *value_, "UpdateEAEQueue");

        auto* form = new QFormLayout;
        form->addRow(new QLabel(QStringLiteral("Window Name:"), &frame), windowName);
        form->addRow(new QLabel(QStringLiteral("Field Name:"), &frame), fieldName);
        auto* prompt = new QLabel(QStringLiteral("&Value"), &frame);
        prompt->setBuddy(value_);
        form->addRow(prompt, value_);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true); // F10 presses it
        QPushButton* cancel = makeButton(frame, "?Cancel", "&Cancel", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(form);
        layout->addLayout(buttons);
        frame.resize(480, 130);
    }

    Queue<AutoFillEntry>& list_;
    const std::string shown_;
    QLineEdit* value_ = nullptr;
    std::unique_ptr<AutoEntryField> autoFill_;
};

} // namespace

void UpdateEAEQueue(data::Session& session, fw::WindowEnvironment& environment, Queue<AutoFillEntry>& list)
{
    UpdateEAEQueueWindow window(session, environment, list);
    window.run();
}

} // namespace corlane::cormisc
