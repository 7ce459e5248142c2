// OVSummarySelector, "Select a Printing Procedure": the format of the job summary report for the
// jobs a job list shows, answered as one letter in SelectorChoice ("X" for the saved limits,
// blank when cancelled). The caller's tab chooses the button that has the focus.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace summary_selector_window_detail {

struct SummaryFormat {
    const char* equate;
    const char* text;
    const char* letter;
};

// "WIP by Manager" answers "G": no button answers "F".
const SummaryFormat summarySelectorFormats[] = {
    {"?BUTTON1", "Costs by Type", "A"},       {"?BUTTON2", "Billing && Income", "B"},
    {"?BUTTON3", "Costs vs. Billing", "C"},   {"?BUTTON4", "Comprehensive", "D"},
    {"?BUTTON5", "Work in Progress", "E"},    {"?BUTTON6", "WIP by Manager", "G"},
};

// The button that has the focus for the caller's tab: the costs report for the cost summary,
// the billing report for the income summary, the comparison of both otherwise.
const char* summarySelectorFirstButton(std::uint8_t tab)
{
    return tab == 2 ? "?BUTTON1" : tab == 3 ? "?BUTTON2" : "?BUTTON3";
}

class SummarySelectorWindow : public CormiscWindow {
public:
    SummarySelectorWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, OVSummarySelectorName)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        for (const SummaryFormat& format : summarySelectorFormats)
            onAccepted(format.equate, [this, letter = format.letter] { answer(letter); });
        onAccepted("?LIMITBUTTON", [this] { answer("X"); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
    }

protected:
    void open() override
    {
        data::Globals& globals = session().globals();
        control("?LIMITBUTTON")->setVisible(globals.SelectorChoice.str() == "C");
        globals.SelectorChoice = ""; // a letter left by an earlier call never answers this one
        control(summarySelectorFirstButton(globals.SelectorDefaultTab))->setFocus();
    }

private:
    void answer(const char* letter)
    {
        session().globals().SelectorChoice = letter;
        close(data::RequestCompleted);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Printing Procedure"));
        auto* prompt = new QLabel(QStringLiteral("Please select a report format for printing a Job Cost Summary Report "
                                                 "for the displayed jobs or select from a list of Summary Report "
                                                 "limits."),
                                  &frame);
        setEquate(*prompt, "?PROMPT1");
        prompt->setWordWrap(true);
        auto* grid = new QGridLayout;
        int index = 0;
        for (const SummaryFormat& format : summarySelectorFormats) {
            grid->addWidget(makeButton(frame, format.equate, format.text, "", ""), index % 3, index / 3);
            ++index;
        }
        QPushButton* limits =
            makeButton(frame, "?LIMITBUTTON", "Open a Limit Window for Analysis Report Printing", "", "");
        limits->hide();
        auto* bottom = new QHBoxLayout;
        bottom->addStretch(1);
        QPushButton* cancel = makeButton(frame, "?CANCEL", "Cancel", "", "");
        cancel->setDefault(true); // F10 presses it
        bottom->addWidget(cancel);
        bottom->addStretch(1);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(grid);
        layout->addWidget(limits);
        layout->addLayout(bottom);
        frame.resize(440, 250);
    }
};

} // namespace summary_selector_window_detail

void OVSummarySelector(data::Session& session, fw::WindowEnvironment& environment)
{
    summary_selector_window_detail::SummarySelectorWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
