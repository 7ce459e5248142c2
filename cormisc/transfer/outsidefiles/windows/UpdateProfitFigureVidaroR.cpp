/*
 * Lets the user correct one job's profit figure on a copy of the caller's entry. The constructor
 * takes the copy, builds the controls from it and then ties the buttons to them. Reset recomputes
 * the figure in the copy and shows it again; OK reads the field into the copy and stores the copy
 * over the entry. Cancel has no handler here, so the copy is dropped with the window.
 */
#include "cormisc/transfer/outsidefiles/windows/UpdateProfitFigureVidaroR.h"

#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/outsidefiles/VidarorJobList.h"

#include "cordata/Globals.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

// Display and input share this picture: amount formats with it and OK parses with it, so a figure
// is read back by the rules it was shown by.
constexpr const char* ProfitFigurePicture = "@n-15.2";

class UpdateProfitFigureWindow : public CormiscWindow {
public:
    UpdateProfitFigureWindow(data::Session& session, fw::WindowEnvironment& environment, UploadJobEntry& entry)
        : CormiscWindow(session, environment, "UpdateProfitFigureVidaroR"), entry_(entry), buffer_(entry)
    {
        // Comes first because profit_ is null until buildControls sets it, and both handlers below
        // use it.
        buildControls();
        onAccepted("?OK", [this] {
            buffer_.profitToDate = deformat(profit_->text().toStdString(), ProfitFigurePicture);
            // Typed text reaches the copy just above, at OK and not before. The whole copy is
            // stored, though profitToDate is the one field this window changes.
            entry_ = buffer_;
            close(data::RequestCompleted);
            return fw::Level::Notify;
        });
        onAccepted("?Reset", [this] {
            // Billed 1000.00 less costs 400.00 shows 600.00; costs above billed give a negative
            // profit. Typed text is overwritten, but the entry waits for OK.
            buffer_.profitToDate = buffer_.billed - buffer_.costs;
            showProfit();
            profit_->setFocus();
        });
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Changing Profit Value for Upload"));
        auto* grid = new QGridLayout;
        int row = 0;
        // Captures row by reference, so the order of the calls is the order on screen. The nine
        // calls leave row at 9, where the profit field goes.
        const auto shown = [&](const char* prompt, const char* equate, const std::string& value) {
            grid->addWidget(new QLabel(QString::fromUtf8(prompt), &frame), row, 0);
            auto* display = new QLabel(QString::fromStdString(value), &frame);
            setEquate(*display, equate);
            grid->addWidget(display, row, 1);
            ++row;
        };
        shown("Job ID:", "?LJQ:JOBID", buffer_.jobId);
        shown("Job Name:", "?LJQ:JOBNAME", buffer_.jobName);
        shown("Project Manager 1:", "?LJQ:PROJECTMANAGER", buffer_.projectManager);
        shown("Project Manager 2:", "?LJQ:PM2", buffer_.pm2);
        shown("Project Manager 3:", "?LJQ:PM3", buffer_.pm3);
        shown("Superintendent:", "?LJQ:SUPER", buffer_.super);
        shown("Original Anticipated Profit:", "?LJQ:ORIGINALPROFIT", amount(buffer_.originalProfit));
        shown("Billed to Date:", "?LJQ:BILLED", amount(buffer_.billed));
        shown("Costs to Date:", "?LJQ:COSTS", amount(buffer_.costs));
        grid->addWidget(new QLabel(QStringLiteral("Profit to Date:"), &frame), row, 0);
        profit_ = new QLineEdit(&frame);
        setEquate(*profit_, "?LJQ:PROFITTODATE");
        profit_->setAlignment(Qt::AlignRight);
        grid->addWidget(profit_, row, 1);
        QPushButton* reset = makeButton(frame, "?Reset", "", "Reset figure to\nBilled less Costs", "");
        reset->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
        reset->setText(QStringLiteral("Reset"));
        grid->addWidget(reset, row, 2);
        showProfit();

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        buttons->addWidget(ok);
        buttons->addWidget(makeButton(frame, "?Cancel", "&Cancel", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(grid);
        layout->addLayout(buttons);
    }

    // Left-justifying first moves blanks from the front to the end, where clip takes them off.
    static std::string amount(const Decimal& value) { return clip(left(format(value, ProfitFigurePicture), 20)); }

    void showProfit() { profit_->setText(QString::fromStdString(amount(buffer_.profitToDate))); }

    UploadJobEntry& entry_;
    UploadJobEntry buffer_;
    QLineEdit* profit_ = nullptr;
};

} // namespace

void UpdateProfitFigureVidaroR(data::Session& session, fw::WindowEnvironment& environment, UploadJobEntry& entry)
{
    UpdateProfitFigureWindow window(session, environment, entry);
    window.run();
}

} // namespace corlane::cormisc
