/*
 * Shows the clipboard's text as rows in a grid and hands the user's answer back through the global
 * ACCOUNTFIELD. The constructor takes the mode from that field and then blanks it, so the mode has
 * to be set before the window is made. Opening the window and pressing Paste Again both run paste,
 * which splits the text into rows_, the queue that list_ displays. The rows stay in the window;
 * the answer alone goes back to the caller.
 */
#include "cormisc/transfer/import/windows/PasteFromSpreadsheet.h"

#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/ClipboardRows.h"
#include "framework/BrowseQueue.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* ARInvoiceMode = "AR Invoice";

// Heading and column width, in the order of the cells: the first entry heads cell 0, the fifteenth
// cell 14.
constexpr std::array<std::pair<const char*, int>, 15> arInvoiceHeadings = {{
    {"(A) Item ID", 50},
    {"(B) Description", 50},
    {"(C) Quantity", 50},
    {"(D) Unit Price", 50},
    {"(E) Amount", 50},
    {"(F) GL Account", 50},
    {"(G) Relieve Inventory (T/F)", 85},
    {"(H) Inventory Location", 70},
    {"(I) Inventory Area", 60},
    {"(J) Date", 50},
    {"(K) Ticket Number", 60},
    {"(L) Location", 50},
    {"(M) Taxable (T/F)", 60},
    {"(N) Text Flag (T/F)", 60},
    {"(O) Text", 100},
}};

class QtClipboardText : public ClipboardTextPort {
public:
    std::string text() override { return QGuiApplication::clipboard()->text().toStdString(); }
};

class PasteFromSpreadsheetWindow : public CormiscWindow {
public:
    PasteFromSpreadsheetWindow(data::Session& session, fw::WindowEnvironment& environment, ClipboardTextPort& clipboard)
        : CormiscWindow(session, environment, "PasteFromSpreadsheet"), clipboard_(clipboard)
    {
        // Ten characters is exactly the length of "AR Invoice", so a longer text that begins with
        // it selects the same mode. This has to come before the next line, which wipes the field.
        mode_ = clip(sub(session.globals().ACCOUNTFIELD.str(), 1, 10));
        // Blank is the answer for Cancel, so it is set before the user can do anything and the
        // cancel handler need not touch it.
        session.globals().ACCOUNTFIELD = "";
        buildControls();
        setOkControl("");
        setCancelControl("");
        onAccepted("?PROCEED", [this] {
            // The constructor's parameter named session hides the method and is not captured,
            // hence the explicit this.
            this->session().globals().ACCOUNTFIELD = "Proceed";
            close(data::RequestCompleted);
        });
        onAccepted("?CANCEL", [this] { close(data::RequestCancelled); });
        onAccepted("?PASTEAGAIN", [this] { paste(); });
    }

protected:
    void open() override { paste(); }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Paste Contents of Clipboard"));
        auto* prompt = new QLabel(QStringLiteral("The contents of the clipboard are in the list box below. The data must "
                                                 "match the headings. If it does not, please rearrange the columns in "
                                                 "the spreadsheet and try copying again."),
                                  &frame);
        setEquate(*prompt, "?PROMPT1");
        prompt->setWordWrap(true);
        view_ = new QTableView(&frame);
        setEquate(*view_, "?LISTDELIMITED");
        list_ = std::make_unique<fw::BrowseQueue<ClipboardRow>>(*this, *view_, rows_);
        // The names are padded to two digits: cell 0 is TQSTRING01, cell 8 is TQSTRING09 and cell
        // 9 is TQSTRING10. The columns below build their names by the same rule and must stay in
        // step with it.
        for (std::size_t cell = 0; cell < ClipboardCells; ++cell)
            list_->addField("TQSTRING" + std::string(cell < 9 ? "0" : "") + std::to_string(cell + 1),
                            [cell](const ClipboardRow& row) { return data::FieldValue(row[cell]); });
        // In the AR invoice mode the columns are the fifteen of an invoice line.
        if (mode_ == ARInvoiceMode)
            for (std::size_t column = 0; column < arInvoiceHeadings.size(); ++column) {
                const auto& [heading, width] = arInvoiceHeadings[column];
                // For column 0 this gives "50L(2)|M~(A) Item ID~@s100@".
                list_->addColumn("TQSTRING" + std::string(column < 9 ? "0" : "") + std::to_string(column + 1),
                                 std::to_string(width) + "L(2)|M~" + heading + "~@s100@");
            }
        list_->setQueueRecord([this](fw::BrowseRow& row) {
            const std::int64_t position = row.rowIds.empty() ? 0 : row.rowIds.front();
            for (fw::BrowseCellStyle& cell : row.cells)
                cell.background = position % 2 == 0 ? session().globals().GLO_LISTBOXGREENBAR : fw::DefaultColour;
        });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?PASTEAGAIN", "Paste Again", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?PROCEED", "&Proceed", "", ""));
        buttons->addWidget(makeButton(frame, "?CANCEL", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addWidget(view_, 1);
        layout->addLayout(buttons);
        frame.resize(760, 320);
    }

    void paste()
    {
        // Emptying the queue first makes Paste Again replace the rows instead of adding to them.
        rows_.free();
        for (const ClipboardRow& row : splitClipboardRows(clipboard_.text())) {
            rows_.buffer = row;
            rows_.add();
        }
        list_->resetFromView();
        // Here the second, fourth ... rows carry the shading, set row by row above.
        list_->model().setGreenBar(fw::DefaultColour);
        // An empty clipboard may give no rows, and then there is nothing to select.
        if (rows_.records() > 0)
            list_->selectRow(0);
    }

    // Held by reference, so the port must outlive the window.
    ClipboardTextPort& clipboard_;
    std::string mode_;
    // list_ is built over this queue and is declared after it, so it is destroyed first and never
    // outlives its rows.
    Queue<ClipboardRow> rows_;
    QTableView* view_ = nullptr;
    std::unique_ptr<fw::BrowseQueue<ClipboardRow>> list_;
};

} // namespace

void PasteFromSpreadsheet(data::Session& session, fw::WindowEnvironment& environment, ClipboardTextPort& clipboard)
{
    PasteFromSpreadsheetWindow window(session, environment, clipboard);
    window.run();
}

ClipboardTextPort& desktopClipboard()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid for the callers.
    static QtClipboardText clipboard;
    return clipboard;
}

} // namespace corlane::cormisc
