// OVOverUnder, the window "Over/Under Billing Adjustments": the statement's net profit beside
// the open jobs' under and over billings as computed and as the user supplies them, and the net
// profit including them. Nothing is stored.

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/Session.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/statements/OverUnderBillings.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace corlane::cormisc {

namespace over_under_window_detail {

// Shows the caller's net profit next to under and over billings computed when the window opens,
// and lets the user try other billing figures against it. The constructor builds the grid, and
// init runs calculate, which fills the computed column and copies the two billings into the entry
// fields. From then on each finished edit goes through recomputeEntered, which touches the user's
// column alone. The profit comes from StatementModule, so it has to be set there before the window
// is opened.
QString figureText(const Decimal& figure)
{
    return QString::fromStdString(clip(left(format(figure, "@n-18.2"), 18)));
}

class OverUnderWindow : public CormiscWindow {
public:
    // Builds the widgets at once, so the member pointers are set before init calls calculate. The
    // module is held by reference and must outlive the window.
    OverUnderWindow(data::Session& session, fw::WindowEnvironment& environment, const StatementModule& module)
        : CormiscWindow(session, environment, OVOverUnderName), module_(module)
    {
        setOkControl({});
        setCancelControl("?CLOSE");
        buildWindow();
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        calculate();
        return fw::Level::Benign;
    }

private:
    QLabel* addFigure(QGridLayout& grid, int row, int column, const char* equate)
    {
        auto* label = new QLabel(&window());
        setEquate(*label, equate);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(label, row, column);
        return label;
    }

    // Entries stand in column 2, the user's column. editingFinished does not follow a setText, so
    // calculate has to call recomputeEntered after filling the fields.
    QLineEdit* addEntry(QGridLayout& grid, int row, const char* equate)
    {
        auto* entry = new QLineEdit(&window());
        setEquate(*entry, equate);
        entry->setAlignment(Qt::AlignRight);
        grid.addWidget(entry, row, 2);
        QObject::connect(entry, &QLineEdit::editingFinished, &window(), [this] { recomputeEntered(); });
        return entry;
    }

    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Over/Under Billing Adjustments"));
        auto* grid = new QGridLayout(&frame);
        grid->addWidget(new QLabel(QStringLiteral("Computed"), &frame), 0, 1, Qt::AlignRight);
        grid->addWidget(new QLabel(QStringLiteral("User-Supplied"), &frame), 0, 2, Qt::AlignRight);
        const char* labels[] = {"Net Profit from Income Statement:", "Under Billings (Asset) for Current Jobs:",
                                "Over Billings (Liability) for Current Jobs:",
                                "Difference (Under Billings Less Over Billings):", "Net Profit Including Over/Under Billings:"};
        for (int row = 0; row < 5; ++row)
            grid->addWidget(new QLabel(QString::fromLatin1(labels[row]), &frame), row + 1, 0);
        // Row 0 holds the titles, so labels[0] belongs to row 1. The difference on row 4 has a
        // figure in both columns; the profit has a computed one alone, the new net profit one in
        // the user's column.
        profit_ = addFigure(*grid, 1, 1, "?MOD:YTDPROFIT");
        under_ = addFigure(*grid, 2, 1, "?CURRENTUNDERBILLINGS");
        over_ = addFigure(*grid, 3, 1, "?CURRENTOVERBILLINGS");
        difference_ = addFigure(*grid, 4, 1, "?CURRENTDIFFERENCE");
        enteredUnder_ = addEntry(*grid, 2, "?ENTEREDUNDERBILLINGS");
        enteredOver_ = addEntry(*grid, 3, "?ENTEREDOVERBILLINGS");
        enteredDifference_ = addFigure(*grid, 4, 2, "?ENTEREDDIFFERENCE");
        newProfit_ = addFigure(*grid, 5, 2, "?NEWNETPROFIT");
        // Hidden until the progress callback of calculate shows it, so a short run opens without a
        // bar.
        progress_ = new QProgressBar(&frame);
        setEquate(*progress_, "?PERCENTCOMPLETE");
        progress_->hide();
        grid->addWidget(progress_, 6, 0, 1, 2);
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "", "");
        close->setDefault(true);
        grid->addWidget(close, 6, 2);
        frame.resize(560, 230);
    }

    // A failure is reported, and the figures are then shown as the computation left them, so no
    // label stays empty.
    void calculate()
    {
        OverUnderFigures figures;
        data::Session& session = this->session();
        const CostLineCalculation calculation = [&session](std::string_view key, std::array<double, 15>& result) {
            return areas::JCCALC(session, "D", key, result);
        };
        // Up to 1000 steps the bar stays hidden, and the early return also keeps a total of 0 out
        // of the division. Multiplying first keeps the percentage whole: 750 of 1500 gives 75000 /
        // 1500 = 50, while 750 / 1500 in integers would give 0.
        const auto progress = [this](long long done, long long total) {
            if (total <= 1000)
                return;
            progress_->show();
            progress_->setValue(static_cast<int>(done * 100 / total));
        };
        if (ComputeOverUnderBillings(session, calculation, figures, progress) != 0) {
            Message message;
            message.text = session.errorText();
            message.icon = MessageIcon::Exclamation;
            session.context().messages().ask(message);
        }
        // Also reached after a failure, so the bar does not stay on the window.
        progress_->hide();
        profit_->setText(figureText(module_.YTDPROFIT));
        under_->setText(figureText(figures.underBillings));
        over_->setText(figureText(figures.overBillings));
        difference_->setText(figureText(figures.difference()));
        enteredUnder_->setText(figureText(figures.underBillings));
        enteredOver_->setText(figureText(figures.overBillings));
        recomputeEntered();
    }

    // Reads with the picture that figureText writes, so an unedited field returns the figure shown
    // in it.
    static Decimal entered(const QLineEdit& entry)
    {
        return deformat(entry.text().toStdString(), "@n-18.2");
    }

    // Under billings of 800 less over billings of 1000 give -200, which netProfitWithBillings
    // combines with the module's profit.
    void recomputeEntered()
    {
        const Decimal difference = entered(*enteredUnder_) - entered(*enteredOver_);
        enteredDifference_->setText(figureText(difference));
        newProfit_->setText(figureText(netProfitWithBillings(module_.YTDPROFIT, difference)));
    }

    // Const, as the window reads the profit and writes nothing back.
    const StatementModule& module_;
    QLabel* profit_ = nullptr;
    QLabel* under_ = nullptr;
    QLabel* over_ = nullptr;
    QLabel* difference_ = nullptr;
    QLineEdit* enteredUnder_ = nullptr;
    QLineEdit* enteredOver_ = nullptr;
    QLabel* enteredDifference_ = nullptr;
    QLabel* newProfit_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

} // namespace over_under_window_detail

// The entered figures go with the window when run returns; the caller gets nothing back.
void OVOverUnder(data::Session& session, fw::WindowEnvironment& environment, const StatementModule& module)
{
    over_under_window_detail::OverUnderWindow window(session, environment, module);
    window.run();
}

} // namespace corlane::cormisc
