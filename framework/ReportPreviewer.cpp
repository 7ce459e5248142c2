/*
 * Shows one page of a finished report in a scrolling view and records how the user left the
 * window. Every change of zoom goes through applyZoom(), which works out the pixels per inch from
 * the current page and the viewport, then calls showPage() to resize and repaint the view and
 * refresh the buttons. Page formats are measured in thousandths of an inch, hence the divisions by
 * 1000. The outcome is filled in before close() is called, so that it is complete when the caller
 * reads it.
 */
#include "framework/ReportPreviewer.h"

#include "cordata/Globals.h"
#include "framework/report/PagePainter.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace corlane::fw {
namespace {

constexpr int PreviewPageMargin = 12; // pixels of grey around the paper
// The fitting choices are negative so that they cannot be mistaken for a percentage in the list's
// item data.
constexpr int PreviewWholePageChoice = -1;
constexpr int PreviewPageWidthChoice = -2;
// Kept in ascending order, as setZoom() looks for the place of a new percentage by walking up the
// list.
constexpr std::array<int, 5> previewPercentChoices = {50, 75, 100, 150, 200};

} // namespace

// The paper of the page shown, at the previewer's scale.
class ReportPreviewer::PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // Keeps only the pointer, so the page must stay alive while it is shown. The widget takes the
    // size of the paper and its margins: a page 8500 wide at 96 pixels per inch is 816 pixels, 840
    // with both margins.
    void show(const report::Page* page, double pixelsPerInch) {
        page_ = page;
        pixelsPerInch_ = pixelsPerInch;
        const QSize paper = page_ == nullptr ? QSize() : paperSize();
        resize(paper.width() + 2 * PreviewPageMargin, paper.height() + 2 * PreviewPageMargin);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        if (page_ == nullptr) {
            return;
        }
        const QRect paper(QPoint(PreviewPageMargin, PreviewPageMargin), paperSize());
        // A shadow, shifted 3 pixels and painted first so that the paper covers the rest of it.
        painter.fillRect(paper.translated(3, 3), Qt::darkGray);
        painter.fillRect(paper, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The margin is in pixels, so it is applied before the scale; the other way round, at 96
        // pixels per inch, 12 would shrink to about 1.
        painter.translate(PreviewPageMargin, PreviewPageMargin);
        // From here on the painter works in the page's own units, 1000 to the inch.
        painter.scale(pixelsPerInch_ / 1000.0, pixelsPerInch_ / 1000.0);
        report::paintPage(painter, *page_);
    }

private:
    // Needs a page: both callers check for null first.
    QSize paperSize() const {
        return QSize(static_cast<int>(page_->format.width() * pixelsPerInch_ / 1000.0),
                     static_cast<int>(page_->format.height() * pixelsPerInch_ / 1000.0));
    }

    const report::Page* page_ = nullptr;
    double pixelsPerInch_ = 96;
};

// The scrolling area; a fitting zoom follows its size.
class ReportPreviewer::PageScroller : public QScrollArea {
public:
    PageScroller(QWidget* parent, std::function<void()> resized) : QScrollArea(parent), resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The base class lays out its viewport first, so the callback measures the new size.
        QScrollArea::resizeEvent(event);
        resized_();
    }

private:
    std::function<void()> resized_;
};

// Printer and pages are kept by reference. The zoom is read from the member options_, since the
// parameter has been moved from by then; this relies on options_ being declared before zoom_.
ReportPreviewer::ReportPreviewer(data::Session& session, WindowEnvironment& environment, ReportPrintPort& printer,
                                 const report::PageModel& pages, PreviewOptions options)
    : WindowBase(session, environment, ProcedureName),
      printer_(printer),
      pages_(pages),
      options_(std::move(options)),
      page_(pages.empty() ? 0 : 1),
      zoom_(options_.zoom) {
    buildWindow();
    // The previewer completes by printing and cancels by closing: it handles both itself, and
    // closing it asks nothing, as nothing is lost.
    setOkControl({});
    setCancelControl({});
}

ReportPreviewer::~ReportPreviewer() = default;

// Appends to the button bar, found as the first item of the window's layout, so the bar must exist
// already and the order of calls is the order on screen.
void ReportPreviewer::addButton(const std::string& equate, const std::string& text, const std::string& icon) {
    auto* button = new QPushButton(QString::fromStdString(text), &window());
    if (!icon.empty()) {
        button->setIcon(QIcon(QString::fromStdString(icon)));
    }
    // Otherwise the dialog could make this button its default and press it on Enter.
    button->setAutoDefault(false);
    setEquate(*button, equate);
    window().layout()->itemAt(0)->layout()->addWidget(button);
}

void ReportPreviewer::buildWindow() {
    QDialog& frame = window();
    frame.setWindowTitle(options_.jobName.empty() ? QStringLiteral("Print Preview")
                                                  : QStringLiteral("Print Preview - %1").arg(QString::fromStdString(options_.jobName)));
    auto* layout = new QVBoxLayout(&frame);
    // The empty bar goes in first because addButton() looks for it at position 0.
    layout->addLayout(new QHBoxLayout());

    addButton("?First", "&First");
    addButton("?Previous", "P&revious");
    addButton("?Next", "&Next");
    addButton("?Last", "&Last");
    pageNumber_ = new QLabel(&frame);
    setEquate(*pageNumber_, "?PageNumber");
    zoomChoice_ = new QComboBox(&frame);
    setEquate(*zoomChoice_, "?Zoom");
    zoomChoice_->addItem(QStringLiteral("Whole Page"), PreviewWholePageChoice);
    zoomChoice_->addItem(QStringLiteral("Page Width"), PreviewPageWidthChoice);
    for (const int percent : previewPercentChoices) {
        zoomChoice_->addItem(QStringLiteral("%1%").arg(percent), percent);
    }
    auto* bar = static_cast<QHBoxLayout*>(layout->itemAt(0)->layout());
    bar->addWidget(pageNumber_);
    bar->addWidget(zoomChoice_);
    bar->addStretch();
    addButton("?Print", "&Print");
    for (const PreviewButton& extra : options_.buttons) {
        addButton(extra.equate, extra.text, extra.icon);
    }
    addButton("?Close", "&Close");

    scroller_ = new PageScroller(&frame, [this] {
        // A percentage does not depend on the window's size, so only the fitting zooms are worked
        // out again.
        if (zoom_.fit != report::PreviewFit::Percent) {
            applyZoom();
        }
    });
    setEquate(*scroller_, "?Pages");
    scroller_->setAlignment(Qt::AlignCenter);
    view_ = new PageView(scroller_);
    scroller_->setWidget(view_);
    // The view sets its own size from the zoom; a resizable widget would be stretched to the
    // viewport instead.
    scroller_->setWidgetResizable(false);
    layout->addWidget(scroller_, 1);
    frame.resize(900, 1000);

    onAccepted("?First", [this] { showPage(1); });
    // Page numbers are not checked here, as showPage() brings them into range.
    onAccepted("?Previous", [this] { showPage(page_ - 1); });
    onAccepted("?Next", [this] { showPage(page_ + 1); });
    onAccepted("?Last", [this] { showPage(pages_.pageCount()); });
    onAccepted("?Zoom", [this] { zoomChosen(); });
    onAccepted("?Print", [this] { choosePrint(); });
    for (std::size_t i = 0; i < options_.buttons.size(); ++i) {
        // The index is captured by value, as the loop variable is gone when the button is pressed;
        // the outcome counts from 1 because 0 means no extra button.
        onAccepted(options_.buttons[i].equate, [this, i] {
            outcome_.button = static_cast<int>(i) + 1;
            close(data::RequestCancelled);
        });
    }
    onAccepted("?Close", [this] { close(data::RequestCancelled); });
    // Comes after all controls exist, since showing the page updates the label and the buttons.
    setZoom(zoom_);
    // Without pages the zoom returns early and never gets this far, so this call is what writes
    // "No pages" and greys the buttons.
    updateNavigation();
}

void ReportPreviewer::open() {
    WindowBase::open();
    // The constructor fitted the page to the size the scroller had then; once the base has opened
    // the window, it is fitted again.
    applyZoom();
}

Level ReportPreviewer::takeCloseRequest() {
    // The close button and Esc close the previewer, even while a run (the posting that prints
    // this report) is in progress: they are no request to cancel that run.
    close(data::RequestCancelled);
    return Level::Notify;
}

void ReportPreviewer::showPage(int number) {
    if (pages_.empty()) {
        return;
    }
    // Next on page 3 of 3 asks for 4 and stays on 3. The check above is needed, as clamping
    // between 1 and 0 would be undefined.
    page_ = std::clamp(number, 1, pages_.pageCount());
    view_->show(&pages_.pages[static_cast<std::size_t>(page_ - 1)], pixelsPerInch_);
    updateNavigation();
}

void ReportPreviewer::setZoom(const report::PreviewZoom& zoom) {
    zoom_ = zoom;
    int choice = zoom.fit == report::PreviewFit::WholePage ? PreviewWholePageChoice
                 : zoom.fit == report::PreviewFit::PageWidth ? PreviewPageWidthChoice
                                                              : zoom.percent;
    int index = zoomChoice_->findData(choice);
    if (index < 0) {
        // A percentage of the user's own joins the list in its place.
        index = 2;
        while (index < zoomChoice_->count() && zoomChoice_->itemData(index).toInt() < choice) {
            ++index;
        }
        zoomChoice_->insertItem(index, QStringLiteral("%1%").arg(choice), choice);
    }
    zoomChoice_->setCurrentIndex(index);
    applyZoom();
}

void ReportPreviewer::zoomChosen() {
    const int choice = zoomChoice_->currentData().toInt();
    report::PreviewZoom zoom;
    zoom.fit = choice == PreviewWholePageChoice ? report::PreviewFit::WholePage
               : choice == PreviewPageWidthChoice ? report::PreviewFit::PageWidth
                                           : report::PreviewFit::Percent;
    // A fitting choice has no percentage of its own; 100 fills the field.
    zoom.percent = choice > 0 ? choice : 100;
    setZoom(zoom);
}

void ReportPreviewer::applyZoom() {
    if (pages_.empty()) {
        return;
    }
    const report::PageFormat& format = pages_.pages[static_cast<std::size_t>(page_ - 1)].format;
    const double widthInches = format.width() / 1000.0;
    const double heightInches = format.height() / 1000.0;
    // The size without scroll bars, so that bars appearing or vanishing do not change the result.
    const QSize viewport = scroller_->maximumViewportSize();
    const int scrollBar = scroller_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    switch (zoom_.fit) {
    case report::PreviewFit::WholePage:
        // The smaller scale lets both sides fit: in a viewport of 874 by 960, a page of 8.5 by 11
        // inches allows 100 across but about 85 down, so 85 is used.
        pixelsPerInch_ = std::min((viewport.width() - 2 * PreviewPageMargin) / widthInches,
                                  (viewport.height() - 2 * PreviewPageMargin) / heightInches);
        break;
    case report::PreviewFit::PageWidth:
        // Room for the vertical scroll bar the page's height will need.
        pixelsPerInch_ = (viewport.width() - scrollBar - 2 * PreviewPageMargin) / widthInches;
        break;
    case report::PreviewFit::Percent:
        // On a screen of 96 dots per inch, 150 percent gives 144.
        pixelsPerInch_ = window().logicalDpiX() * zoom_.percent / 100.0;
        break;
    }
    // A viewport smaller than the margins would give a scale of zero or below; the floor keeps the
    // page drawable.
    pixelsPerInch_ = std::max(pixelsPerInch_, 4.0);
    showPage(page_);
}

void ReportPreviewer::choosePrint() {
    // A copy, so a cancelled print dialog leaves the options as they were and the previewer open
    // for another try.
    ReportPrintSettings settings = options_.print;
    if (!printer_.choosePrinter(options_.jobName, settings)) {
        return;
    }
    outcome_.print = true;
    outcome_.printSettings = settings;
    close(data::RequestCompleted);
}

void ReportPreviewer::updateNavigation() {
    const int count = pages_.pageCount();
    pageNumber_->setText(count == 0 ? QStringLiteral("No pages") : QStringLiteral("Page %1 of %2").arg(page_).arg(count));
    // Without pages both the page and the count are 0, so all four comparisons fail and every
    // navigation button is greyed.
    control("?First")->setEnabled(page_ > 1);
    control("?Previous")->setEnabled(page_ > 1);
    control("?Next")->setEnabled(page_ < count);
    control("?Last")->setEnabled(page_ < count);
    control("?Print")->setEnabled(count > 0);
}

} // namespace corlane::fw
