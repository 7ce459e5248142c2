/*
 * Shows the import sources beside a preview of the chosen file, and runs the import of what is
 * previewed. The source selected in the browse is turned into source_; preview() reads its file
 * into an ImportRowStore, and importRows() drives a WriteImportRows over that same store, with the
 * window as its observer. The Preview and Import buttons take turns: choosing a source clears the
 * rows and disables Import, a preview with rows enables it. importDataUnattended() presses the
 * same buttons and leaves its result in a flag that ImportData() turns into an exception.
 */
#include "cormisc/transfer/import/windows/ImportData.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/ImportLayout.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "cormisc/transfer/import/WriteImportRows.h"
#include "cormisc/transfer/import/ImportRowStore.h"
#include "cormisc/transfer/import/windows/ImportRowPreview.h"
#include "cormisc/transfer/import/windows/UpdateImportData.h"
#include "framework/BrowseClass.h"
#include "framework/core/ProcedureFailed.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr const char* SourceList = "?LIST";
constexpr const char* RowList = "?LIST1";
constexpr const char* QuickBooksSource = "QuickBooks";
constexpr int ViewRequest = 6;

class ImportDataWindow : public CormiscWindow, private fw::ProcessObserver {
public:
    // The JCLIMITS row id is taken here, before init() walks that table and moves its buffer;
    // open() uses it to place the browse on the source that was current when the window was
    // called.
    ImportDataWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "ImportData"),
          wantedSource_(session.access<data::JCLIMITS>().rowId()),
          registry_(registry)
    {
        buildControls();
        setHelpPage("html/SU_Import_Database_Information.htm");
        setOkControl("");
        setCancelControl("");
        onAccepted("?CLOSE", [this] { close(data::RequestCompleted); });
        onAccepted("?HELP", [this] { openHelp(); });
        onAccepted("?PREVIEW", [this] { preview(); });
        onAccepted("?IMPORT", [this] { importRows(); });
        onNewSelection(SourceList, [this] { sourceChanged(); });
    }

    // The count text over the grid, the rows read and what the last read or run said.
    std::string countText() const { return countText_; }
    std::size_t rowCount() const { return rows_ ? rows_->size() : 0; }
    const ImportReadResult& lastRead() const { return lastRead_; }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        viewOnly_ = request() == ViewRequest;
        session().thread().GLOBALREQUEST = 0;
        session().thread().GLOBALRESPONSE = 0;
        for (const data::TableDef* table : {&data::JCLIMITS::def(), &data::SYSTEMS::def()}) {
            data::RelationManager relation(session(), *table);
            if (relation.open() != 0)
                return fw::Level::Notify; // reported by the manager
        }
        readCompanyRecord();
        removeQuickBooksRows();
        columns_.init();
        columns_.addList(*sourceView_);
        keys().addException(SourceList);
        keys().addException(RowList);
        recordCount_->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        // A window opened for viewing lists and previews the sources but changes none.
        if (viewOnly_) {
            // The browse loses its button names and the buttons are disabled below; editSource()
            // refuses as well, should an update still be asked for.
            sources_->setControls({"", "", "", ""});
            for (const char* equate : {"?INSERT", "?CHANGE", "?DELETE"})
                control(equate)->setEnabled(false);
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        sources_->open();
        // With a row id of 0 or less the browse stays where its own open() put it.
        if (wantedSource_ > 0)
            sources_->resetFromView(wantedSource_);
        showProgress(false);
        sourceChanged();
    }

    void kill() override
    {
        columns_.kill();
        CormiscWindow::kill();
    }

    fw::Level takeCloseRequest() override
    {
        close(data::RequestCompleted);
        return fw::Level::Notify;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Import Data"));

        auto* group = new QGroupBox(QStringLiteral("Source"), &frame);
        setEquate(*group, "?SOURCEGROUP");
        sourceView_ = new QTableView(group);
        setEquate(*sourceView_, SourceList);
        sources_ = std::make_unique<fw::BrowseClass>(*this, *sourceView_, data::JCLIMITS::def());
        // The range holds the browse to rows whose Report is StandardImport. The prime record
        // below gives a new row the same value, without which it would fall outside the list.
        sources_->setRange(data::JCLIMITS::KeyReport, {[] { return data::FieldValue(std::string(StandardImport)); }});
        sources_->addSortOrder(data::JCLIMITS::KeyReport);
        sources_->addColumn("JCL:ReportTitle", "160L(2)@s40@");
        sources_->setLocator(fw::LocatorMode::Step, 0);
        sources_->setControls({"?INSERT", "?CHANGE", "?DELETE", ""});
        sources_->setUpdateProcedure([this] { editSource(); });
        sources_->setPrimeRecord([this] {
            session().rec<data::JCLIMITS>().Report = StandardImport;
            session().rec<data::JCLIMITS>().PRINTORDER = "C";
        });
        auto* sourceButtons = new QHBoxLayout;
        for (const auto& [equate, text] : {std::pair{"?INSERT", "&Add"}, std::pair{"?CHANGE", "&Change"},
                                           std::pair{"?DELETE", "&Delete"}})
            sourceButtons->addWidget(makeButton(*group, equate, text, "", ""));
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(sourceView_, 1);
        groupLayout->addLayout(sourceButtons);

        progress_ = new QProgressBar(&frame);
        setEquate(*progress_, "?PERCENTCOMPLETE");
        progress_->setRange(0, 100);
        percent_ = new QLabel(&frame);
        setEquate(*percent_, "?PERCENTCOMPLETE:2");
        auto* left = new QVBoxLayout;
        left->addWidget(group, 1);
        left->addWidget(progress_);
        left->addWidget(percent_);

        recordCount_ = new QLabel(&frame);
        setEquate(*recordCount_, "?LOC:RECORDCOUNTDISPLAY");
        recordCount_->setAlignment(Qt::AlignRight);
        rowView_ = new QTableView(&frame);
        setEquate(*rowView_, RowList);
        previewList_ = std::make_unique<ImportRowPreview>(*this, *rowView_);
        previewList_->setQueueRecord([this](fw::BrowseRow& row) { rowColours(row); });
        auto* right = new QVBoxLayout;
        right->addWidget(recordCount_);
        right->addWidget(rowView_, 1);

        auto* panes = new QHBoxLayout;
        panes->addLayout(left, 1);
        panes->addLayout(right, 3);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?PREVIEW", "&Preview", "", ""));
        QPushButton* import = makeButton(frame, "?IMPORT", "I&mport", "", "");
        import->setEnabled(false);
        buttons->addWidget(import);
        QPushButton* closeButton = makeButton(frame, "?CLOSE", "&Close", "", "");
        closeButton->setDefault(true); // F10 presses it
        buttons->addWidget(closeButton);
        buttons->addWidget(makeButton(frame, "?HELP", "&Help", "", ""));

        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(panes, 1);
        layout->addLayout(buttons);
        frame.resize(900, 460);
    }

    // The green bar on every odd row (from 1); even rows keep the list's own colour.
    void rowColours(fw::BrowseRow& row)
    {
        const std::int64_t position = row.rowIds.empty() ? 0 : row.rowIds.front();
        const std::int32_t colour = position % 2 == 1 ? session().globals().GLO_LISTBOXGREENBAR : fw::DefaultColour;
        for (fw::BrowseCellStyle& cell : row.cells)
            cell.background = colour;
    }

    void editSource()
    {
        if (viewOnly_) {
            session().thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        UpdateImportData(session(), environment(), registry_);
    }

    void readCompanyRecord()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        if (systems.setStored() == 0)
            systems.tryNext();
    }

    // Rows a QuickBooks import left under "Standard Import" are no sources.
    void removeQuickBooksRows()
    {
        data::Table<data::JCLIMITS>& limits = session().access<data::JCLIMITS>();
        // The row ids are gathered first and the rows deleted in a second pass, so a deletion
        // cannot disturb the scan that finds them.
        std::vector<std::int64_t> found;
        limits.clear();
        limits.rec().Report = StandardImport;
        if (limits.setPrefix(data::JCLIMITS::KeyReport, 1) != 0)
            return;
        while (limits.tryNext() == 0)
            if (clip(limits.rec().ReportTitle.str()) == QuickBooksSource)
                found.push_back(limits.rowId());
        for (const std::int64_t row : found) {
            // The scan has left the table elsewhere, so each row is taken up again by its id
            // before the removal. One that fails is reported and the loop goes on with the next.
            limits.adoptRow(row);
            if (limits.tryRemove() != 0)
                showText(clip(session().errorText()) + " Deleting JClimits", "", MessageIcon::None);
        }
    }

    // Fetches the highlighted row into the JCLIMITS buffer and builds source_ from it. preview()
    // and importRows() call this again, so they work from a fresh fetch and not from what was read
    // at selection. False, with source_ unchanged, when the list is empty or the fetch fails.
    bool loadSource()
    {
        if (sources_->rowCount() == 0 || !sources_->fetchCurrent())
            return false;
        source_ = importSourceFromBuffer(session());
        return true;
    }

    void sourceChanged()
    {
        // The rows on show were read with the source selected before, so they are dropped and
        // Import is disabled until a new preview.
        showRows(nullptr);
        control("?IMPORT")->setEnabled(false);
        control("?PREVIEW")->setEnabled(true);
        if (loadSource())
            loadColumns();
    }

    void loadColumns()
    {
        const PreviewColumns columns = LoadImportColumns(source_.layout, fieldQueue_);
        std::string problem;
        if (!previewList_->setFormat(columns.format.empty() ? "40L(2)|~~@s10@" : columns.format, problem))
            return;
        for (std::size_t at = 0; at < columns.fields.size(); ++at)
            previewList_->setColumnField(static_cast<int>(at), previewFieldName(columns.fields[at]));
    }

    void preview()
    {
        if (!loadSource())
            return;
        loadColumns();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The old rows are let go before the new store is filled, and the grid is not given the
        // new one until the file has been read.
        showRows(nullptr);
        auto rows = std::make_unique<ImportRowStore>();
        lastRead_ = ReadImportFile(source_, importReadSettings(session()), *rows);
        QApplication::restoreOverrideCursor();
        // A file that could not be read whole gives no rows.
        showRows(lastRead_.failure.empty() ? std::move(rows) : nullptr);
        if (!lastRead_.failure.empty())
            showText(lastRead_.failure, "Import File", MessageIcon::Exclamation);
        else if (!lastRead_.dropped.empty())
            showText(droppedText(lastRead_.dropped), "Lines Not Read", MessageIcon::Exclamation);
        // Import needs rows on show and stays off in a view-only window. Preview is then disabled
        // until a source is selected again or the import is committed.
        if (rowCount() > 0 && !viewOnly_) {
            control("?IMPORT")->setEnabled(true);
            control("?PREVIEW")->setEnabled(false);
        }
    }

    static std::string droppedText(const std::vector<DroppedLine>& dropped)
    {
        // For 23 dropped lines the text counts 23, lists the first 20 with their reasons and ends
        // with "and 3 more."; for 20 the closing line is absent.
        std::string text = std::to_string(dropped.size()) +
                           (dropped.size() == 1 ? " line of the file was not read:" : " lines of the file were not read:");
        constexpr std::size_t listed = 20;
        for (std::size_t at = 0; at < dropped.size() && at < listed; ++at)
            text += "|Line " + std::to_string(dropped[at].line) + ": " + dropped[at].reason + ".";
        if (dropped.size() > listed)
            text += "|and " + std::to_string(dropped.size() - listed) + " more.";
        return text;
    }

    // CountImportRows: the rows (none for nullptr) in the grid, and the count text.
    void showRows(std::unique_ptr<ImportRowStore> rows)
    {
        // The grid is handed a plain pointer, so it gets the new one before the move below
        // destroys the old store. The count is taken after the move, as rowCount() reads rows_.
        previewList_->setRows(rows.get());
        rows_ = std::move(rows);
        countText_ = importRecordCountText(rowCount());
        recordCount_->setText(QString::fromStdString(countText_));
        previewList_->resetFromView();
    }

    void importRows()
    {
        if (viewOnly_ || rowCount() == 0 || !loadSource())
            return;
        WriteImportRows run(session(), source_, *rows_);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool started = run.start();
        // Tells how a failed start ended: Refused as set at construction, or Cancelled or Stopped
        // when the writer ended the run in begin(). A started run replaces it with the answer of
        // finish().
        ImportEnd end = run.end();
        if (started) {
            showProgress(true);
            // The outcome of run() goes straight to finish(), whatever it is, because that is
            // where the transaction is committed or rolled back.
            end = run.finish(run.run(this));
            showProgress(false);
        }
        QApplication::restoreOverrideCursor();
        previewList_->resetFromView(); // the rows in the order they were written
        lastEnd_ = end;
        // No message for a cancel. After a cancelled, refused or stopped run the rows and the
        // Import button stay as they are, so the import can be tried again.
        if (end == ImportEnd::Cancelled)
            return;
        session().context().messages().ask(run.endMessage());
        if (end == ImportEnd::Completed) {
            // The committed rows are cleared, so importing them a second time takes a new preview.
            showRows(nullptr);
            control("?IMPORT")->setEnabled(false);
            control("?PREVIEW")->setEnabled(true);
        }
    }

    void rowDone(const fw::ProcessClass& process) override
    {
        const auto& run = static_cast<const WriteImportRows&>(process);
        progress_->setValue(run.percentComplete());
        percent_->setText(QString::number(run.percentComplete()) + QStringLiteral("%"));
        // Lets the bar and label repaint while the import keeps the event loop waiting. User input
        // is held back, so no click can change the source or the rows, or close the window, in the
        // middle of a run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    void showProgress(bool shown)
    {
        progress_->setValue(0);
        percent_->setText(QStringLiteral("0%"));
        progress_->setVisible(shown);
        percent_->setVisible(shown);
    }

    void showText(const std::string& text, const std::string& caption, MessageIcon icon)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = icon;
        session().context().messages().ask(message);
    }

public:
    // How the last import ended; Refused until one has run. importDataUnattended() reads it after
    // pressing Import.
    ImportEnd lastEnd_ = ImportEnd::Refused;
    // Set by the unattended run when its file could not be read or its rows were not saved.
    bool unattendedFailed_ = false;

private:
    const std::int64_t wantedSource_;
    const fw::ProcedureRegistry& registry_;
    bool viewOnly_ = false;
    ImportSource source_;
    FieldQueue fieldQueue_;
    // Owned here and null while nothing is previewed. previewList_ is declared later and thus
    // destroyed first, so the grid does not outlive the rows it was given.
    std::unique_ptr<ImportRowStore> rows_;
    ImportReadResult lastRead_;
    std::string countText_;
    QTableView* sourceView_ = nullptr;
    QTableView* rowView_ = nullptr;
    QLabel* recordCount_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* percent_ = nullptr;
    std::unique_ptr<fw::BrowseClass> sources_;
    std::unique_ptr<ImportRowPreview> previewList_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void ImportData(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ImportDataWindow window(session, environment, registry);
    window.run();
    // Told to the user already; a caller by name (`call`) learns that the import did not end well.
    if (window.unattendedFailed_)
        throw fw::ProcedureFailed("the import was not saved");
}

void importDataUnattended(fw::WindowBase& window, std::ostream& out)
{
    // The cast is unchecked: the window handed in must be the one ImportData() opens.
    auto& import = static_cast<ImportDataWindow&>(window);
    window.press("?PREVIEW");
    out << "Preview: " << import.countText() << "\n";
    for (const DroppedLine& line : import.lastRead().dropped)
        out << "Line " << line.line << " not read: " << line.reason << "\n";
    import.unattendedFailed_ = !import.lastRead().failure.empty();
    // In a window opened for viewing, Import stays disabled: nothing is imported, and the flag
    // keeps the answer of the preview alone. The same holds for a file that gave no rows.
    if (import.rowCount() > 0 && window.control("?IMPORT")->isEnabled()) {
        window.press("?IMPORT");
        // A committed run counts as saved even if some of its rows were counted as failures.
        const bool saved = import.lastEnd_ == ImportEnd::Completed;
        out << "Import: " << (saved ? "committed" : "not saved")
            << ", DECIMALVARIABLE = " << window.session().globals().DECIMALVARIABLE.value().toString(0) << "\n";
        import.unattendedFailed_ = !saved;
    }
    // Ends run() in ImportData(), which then throws if the flag is set.
    window.close(data::RequestCompleted);
}

} // namespace corlane::cormisc
