/*
 * Shows a list of text lines in a modal window and answers the one picked. The window class keeps
 * the pick in a string that stays empty until OK or a double click, so the caller reads the result
 * from that string and not from the window's response. The registered procedure wraps the direct
 * function: it unpacks its arguments from the session's globals and puts the answer back there.
 */
#include "cormisc/utilities/moves/windows/SelectJobByName.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/utilities/moves/windows/MoveFormParts.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QListWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

class JobChoiceWindow : public CormiscWindow {
public:
    JobChoiceWindow(data::Session& session, fw::WindowEnvironment& environment, const std::vector<std::string>& lines)
        : CormiscWindow(session, environment, "SELECTJOBBYNAME")
    {
        // The caller moves the window to a given point before it runs, so no remembered placement
        // may override that.
        setKeepPlacement(fw::KeepPlacement::Never);
        setOkControl({});
        setCancelControl("?Cancel");
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Job"));
        auto* layout = new QVBoxLayout(&frame);
        list_ = new QListWidget(&frame);
        setEquate(*list_, "?List");
        for (const std::string& line : lines)
            list_->addItem(QString::fromStdString(line));
        // Highlights the first line, so OK works at once; an empty list leaves no current item.
        list_->setCurrentRow(0);
        list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 60);
        layout->addWidget(list_);
        addOkCancelButtons(frame, *layout, "?Cancel");
        onAccepted("?OK", [this] { choose(); });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, [this] { choose(); });
    }

    const std::string& chosen() const { return chosen_; }

private:
    // With no current item the window still closes as completed, and the empty string tells the
    // caller nothing was picked.
    void choose()
    {
        if (const QListWidgetItem* item = list_->currentItem())
            chosen_ = item->text().toStdString();
        close(data::RequestCompleted);
    }

    QListWidget* list_ = nullptr;
    std::string chosen_;
};

} // namespace

std::string SelectJobByName(data::Session& session, fw::WindowEnvironment& environment,
                            const std::vector<std::string>& lines, QPoint at)
{
    JobChoiceWindow window(session, environment, lines);
    window.window().move(at);
    window.run();
    return window.chosen();
}

void registerSelectJobByName(fw::ProcedureRegistry& registry)
{
    registry.add("SELECTJOBBYNAME", "Select a Job", [](data::Session& session, fw::WindowEnvironment& environment) {
        data::Globals& globals = session.globals();
        std::vector<std::string> lines;
        for (const data::ExportLineEntry& entry : globals.RXQUEUE.entries())
            lines.push_back(entry.line.str());
        // The whole part is x and the fraction is y in thousandths: 350.12 gives x 350 and y 120.
        // Adding 0.5 rounds, since 0.12 held as a double could otherwise truncate to 119.
        const double place = globals.GLO_INCREMENT;
        const int x = static_cast<int>(place);
        const QPoint at(x, static_cast<int>((place - x) * 1000.0 + 0.5));
        const std::string chosen = SelectJobByName(session, environment, lines, at);
        globals.RXQUEUE.buffer.line = chosen;
    });
}

} // namespace corlane::cormisc
