// OVReportSelector, "Select a Printing Procedure": the format of the job cost analysis report,
// answered as one letter in SelectorChoice (the letters are case-sensitive: "D" and "d" are two
// formats), "X" for the saved limits, blank when cancelled.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace report_selector_window_detail {

// Asks for a report format and answers with a letter in the global SelectorChoice. One table
// drives both the buttons and their handlers, so a format is added or changed in a single place.
// SelectorChoice works in both directions: open() reads the caller's value to decide about the
// limit button and then blanks it, and answer() writes the result before closing.
struct SelectorFormat {
    const char* equate;
    const char* text;
    const char* letter;
};

// The order of the entries fixes the button positions in the grid. Equates and letters must each
// be unique, with letters compared by case, since the letter is all the caller gets back.
const SelectorFormat reportSelectorFormats[] = {
    {"?BUTTON1", "Complete", "A"},           {"?BUTTON2", "Budget Only", "Q"},
    {"?BUTTON3", "Cost Code List Only", "R"}, {"?BUTTON4", "Cost vs. Budget", "B"},
    {"?BUTTON5", "Job Manager", "C"},         {"?BUTTON6", "Purchase Oder Review", "D"},
    {"?BUTTON7", "PO Review w/Quantities", "d"}, {"?BUTTON8", "Budget Revision", "E"},
    {"?BUTTON9", "Job Position", "F"},        {"?BUTTON10", "Comparison", "G"},
    {"?BUTTON11", "Estimated vs. Actual", "H"}, {"?BUTTON12", "Paid vs. Unpaid Invoices", "I"},
    {"?BUTTON13", "Cost vs. Revenue", "J"},   {"?BUTTON14", "Job Status Report", "K"},
    {"?BUTTON15", "Trade Analysis", "M"},
};

class ReportSelectorWindow : public CormiscWindow {
public:
    ReportSelectorWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, OVReportSelectorName)
    {
        setOkControl({});
        setCancelControl("?CANCEL");
        buildWindow();
        // The letter is captured by value. It points to a string literal, which lives as long as
        // the program, so the handler can use it long after the loop has ended.
        for (const SelectorFormat& format : reportSelectorFormats)
            onAccepted(format.equate, [this, letter = format.letter] { answer(letter); });
        onAccepted("?LIMITBUTTON", [this] { answer("X"); });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
    }

protected:
    void open() override
    {
        data::Globals& globals = session().globals();
        // Has to be read before the next line blanks it: a caller who sets "C" beforehand gets the
        // limit button, others do not.
        control("?LIMITBUTTON")->setVisible(globals.SelectorChoice.str() == "C");
        globals.SelectorChoice = ""; // a letter left by an earlier call never answers this one
    }

private:
    // Stores the letter first and then closes, so the answer is in place when the caller
    // continues. Cancel does not come through here and leaves the blank set by open().
    void answer(const char* letter)
    {
        session().globals().SelectorChoice = letter;
        close(data::RequestCompleted);
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a Printing Procedure"));
        auto* prompt = new QLabel(QStringLiteral("Please select a report format for printing a Job Cost Analysis Report "
                                                 "for the current job or select from a list of Analysis Report limits."),
                                  &frame);
        setEquate(*prompt, "?PROMPT1");
        prompt->setWordWrap(true);
        auto* grid = new QGridLayout;
        int index = 0;
        for (const SelectorFormat& format : reportSelectorFormats) {
            // The first eight formats fill the left column and the rest the right one: index 7
            // goes to row 7 on the left, index 8 to row 0 on the right. With fifteen entries the
            // columns hold eight and seven.
            const int column = index < 8 ? 0 : 1;
            const int row = index < 8 ? index : index - 8;
            grid->addWidget(makeButton(frame, format.equate, format.text, "", ""), row, column);
            ++index;
        }
        QPushButton* limits =
            makeButton(frame, "?LIMITBUTTON", "Open a Limit Window for Analysis Report Printing", "", "");
        // Hidden from the start; open() shows it when the caller's value asks for it.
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
        frame.resize(440, 380);
    }
};

} // namespace report_selector_window_detail

// Returns nothing itself: after the call the caller reads the answer from SelectorChoice, where
// blank means cancelled.
void OVReportSelector(data::Session& session, fw::WindowEnvironment& environment)
{
    report_selector_window_detail::ReportSelectorWindow window(session, environment);
    window.run();
}

} // namespace corlane::cormisc
