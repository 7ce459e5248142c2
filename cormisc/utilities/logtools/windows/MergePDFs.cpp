/*
 * Lets the user collect PDF files, order them and merge them into one new file. PdfMergeList holds
 * the files and their order, and the list widget is just a picture of it: each change goes to the
 * PdfMergeList first, and show() then redraws the widget and selects a row. Merging asks for an
 * output name, writes the file, records its name in PDFFILENAME and opens it. Row numbers in the
 * widget and positions in the PdfMergeList must agree, because the selected row is what the move
 * and remove commands pass on.
 */
#include "cormisc/utilities/logtools/windows/MergePDFs.h"

#include "cormisc/resources/windows/IconImages.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/utilities/logtools/PdfMergeList.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <string>

namespace corlane::cormisc {

namespace {

// The window has no OK control; Close is its cancel control, and merging leaves the window open so
// that the list can be changed and merged again.
class MergePdfsWindow : public CormiscWindow {
public:
    MergePdfsWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "MergePDFs")
    {
        setOkControl({});
        setCancelControl("CLOSE");
        build();
        onAccepted("?Add", [this] { addFiles(); });
        onAccepted("?Remove", [this] { removeFile(); });
        onAccepted("?MERGE", [this] { merge(); });
        // Each move is given the selected row and returns the row to select afterwards, so the
        // selection follows the file and repeated presses keep moving the same one.
        onAccepted("?MOVETOP", [this] { moved(list_.moveTop(current())); });
        onAccepted("?MOVEUP", [this] { moved(list_.moveUp(current())); });
        onAccepted("?MOVEDOWN", [this] { moved(list_.moveDown(current())); });
        onAccepted("?MOVEBOTTOM", [this] { moved(list_.moveBottom(current())); });
    }

private:
    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Merge Multiple PDF Files into One PDF File"));
        setIconImage(frame, "pdf16.ico");
        auto* layout = new QGridLayout(&frame);
        auto* prompt = new QLabel(
            QStringLiteral("Use the Add button to add files to the list, or drag two or more files from File Explorer "
                           "and drop them in the list box. You can tag multiple files in File Explorer and drag them "
                           "in all at once."),
            &frame);
        prompt->setWordWrap(true);
        setEquate(*prompt, "?PROMPT1");
        layout->addWidget(prompt, 0, 0, 1, 2);
        files_ = new QListWidget(&frame);
        setEquate(*files_, "?LIST1");
        files_->setMinimumSize(files_->fontMetrics().averageCharWidth() * 70, files_->fontMetrics().height() * 12);
        layout->addWidget(files_, 1, 0, 4, 1);
        // The list spans grid rows 1 to 4 in column 0, and the four move buttons take the same
        // rows in column 1. A fifth button would reach row 5, which the bottom button line
        // occupies, so both the span and that line would have to move.
        int row = 1;
        for (const auto& [caption, equate] : {std::pair{"Move to Top", "?MOVETOP"}, std::pair{"Move Up", "?MOVEUP"},
                                              std::pair{"Move Down", "?MOVEDOWN"},
                                              std::pair{"Move to Bottom", "?MOVEBOTTOM"}}) {
            auto* button = new QPushButton(QString::fromUtf8(caption), &frame);
            setEquate(*button, equate);
            layout->addWidget(button, row++, 1);
        }
        auto* buttons = new QHBoxLayout;
        for (const auto& [caption, equate] :
             {std::pair{"&Add", "?Add"}, std::pair{"&Remove", "?Remove"},
              std::pair{"&Merge Files and Display New PDF", "?MERGE"}, std::pair{"&Close", "?CLOSE"}}) {
            auto* button = new QPushButton(QString::fromUtf8(caption), &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        layout->addLayout(buttons, 5, 0, 1, 2);
    }

    // Gives -1 when no row is selected, which includes an empty list.
    int current() const { return files_->currentRow(); }

    // Clearing the widget also loses its selection, so callers work out `row` beforehand. A row
    // outside the new list selects nothing: after the last of three files is removed, row 2 is no
    // longer below the count of 2.
    void show(int row)
    {
        files_->clear();
        for (const std::string& file : list_.files())
            files_->addItem(QString::fromStdString(file));
        if (row >= 0 && row < files_->count())
            files_->setCurrentRow(row);
    }

    void moved(int row) { show(row); }

    void message(const char* caption, const char* text)
    {
        Message box;
        box.caption = caption;
        box.text = text;
        box.icon = MessageIcon::Information;
        session().context().messages().ask(box);
    }

    void addFiles()
    {
        fw::FileDialogRequest request;
        request.title = "Select A PDF File";
        request.masks = "PDF Files|*.pdf";
        request.multiple = true;
        std::string answer;
        if (!environment().dialogs().chooseFile(request, answer))
            return;
        // The dialog joins several chosen files into one answer with '|', so the presence of that
        // character tells a multiple choice from a single file.
        const bool several = answer.find('|') != std::string::npos;
        // addDialogAnswer must stay the left operand: it does the adding, and with `!several`
        // first, a multiple choice would never reach the list. A refused single file brings the
        // message, while a refusal within a multiple choice passes silently.
        if (!list_.addDialogAnswer(answer) && !several) {
            message("Duplicate Filename", "This file has already been added.");
            return;
        }
        // After a multiple choice the first row is selected; after a single file the last one is,
        // so with four files now in the list that is row 3.
        show(several ? 0 : static_cast<int>(list_.files().size()) - 1);
    }

    void removeFile()
    {
        if (!list_.remove(current())) {
            message("No File Selected", "Please select a file to remove.");
            return;
        }
        // The widget still shows the old rows here, so current() is the removed file's position,
        // and the file that followed it becomes the selected one.
        show(current());
    }

    void merge()
    {
        if (list_.files().size() < 2) {
            message("Unable to Merge", "Please select two or more PDF files to be merged.");
            return;
        }
        fw::FileDialogRequest request;
        request.title = "Indicate a Filename for the Merged PDF File";
        request.masks = "PDF Files|*.pdf";
        request.save = true;
        std::string output;
        if (!environment().dialogs().chooseFile(request, output))
            return;
        // On failure the method stops here, so PDFFILENAME keeps its earlier value and nothing is
        // opened; the message port is passed along for the merge's own messages.
        if (!mergePdfList(session().context().messages(), list_.files(), output))
            return;
        session().globals().PDFFILENAME = output;
        ShellOpenFile(session(), environment(), output);
    }

    QListWidget* files_ = nullptr;
    PdfMergeList list_;
};

} // namespace

int MergePDFs(data::Session& session, fw::WindowEnvironment& environment)
{
    MergePdfsWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
