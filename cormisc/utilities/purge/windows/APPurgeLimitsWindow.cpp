#include "cormisc/utilities/purge/windows/APPurgeLimitsWindow.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/purge/PurgePaidPayables.h"
#include "cormisc/utilities/windows/UtilityWindow.h"
#include "framework/WindowBase.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>

namespace corlane::cormisc {

namespace {

struct LimitsRange {
    QCheckBox* select = nullptr;
    QGroupBox* group = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QLabel* fromName = nullptr;
    QLabel* toName = nullptr;
};

struct LimitsControls {
    LimitsRange dates;
    LimitsRange vendors;
    LimitsRange periods;
};

QLineEdit* limitsEntry(QWidget& parent, const char* equate, int width)
{
    auto* entry = new QLineEdit(&parent);
    entry->setMaxLength(width);
    fw::WindowBase::setEquate(*entry, equate);
    return entry;
}

LimitsRange limitsRange(QWidget& frame, QVBoxLayout& layout, const char* caption, const char* select,
                        const char* group, const char* from, const char* to, const char* fromName, const char* toName,
                        int width)
{
    LimitsRange range;
    range.select = new QCheckBox(QString::fromUtf8(caption), &frame);
    fw::WindowBase::setEquate(*range.select, select);
    range.group = new QGroupBox(&frame);
    fw::WindowBase::setEquate(*range.group, group);
    auto* fields = new QFormLayout(range.group);
    range.from = limitsEntry(*range.group, from, width);
    range.to = limitsEntry(*range.group, to, width);
    auto* fromRow = new QHBoxLayout;
    auto* toRow = new QHBoxLayout;
    fromRow->addWidget(range.from);
    toRow->addWidget(range.to);
    if (fromName != nullptr) {
        range.fromName = new QLabel(range.group);
        range.toName = new QLabel(range.group);
        fw::WindowBase::setEquate(*range.fromName, fromName);
        fw::WindowBase::setEquate(*range.toName, toName);
        fromRow->addWidget(range.fromName, 1);
        toRow->addWidget(range.toName, 1);
    }
    fields->addRow(QStringLiteral("From"), fromRow);
    fields->addRow(QStringLiteral("To"), toRow);
    layout.addWidget(range.select);
    layout.addWidget(range.group);
    return range;
}

void enableLimits(LimitsControls& c)
{
    for (LimitsRange* range : {&c.dates, &c.vendors, &c.periods})
        range->group->setEnabled(range->select->isChecked());
}

std::string limitsVendorName(data::Session& session, const QLineEdit& entry)
{
    const std::int32_t id = entry.text().trimmed().toInt();
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = id;
    return id != 0 && vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0
               ? clip(std::string(vendors.rec().VendorName.clip()).substr(0, 35))
               : std::string();
}

std::string limitsPeriodDescription(data::Session& session, const QLineEdit& entry)
{
    const int period = entry.text().trimmed().toInt();
    data::Table<data::GLFISCAL>& calendar = session.access<data::GLFISCAL>();
    calendar.clear();
    calendar.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
    return period != 0 && calendar.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) == 0
               ? clip(std::string(calendar.rec().Description.clip()).substr(0, 20))
               : std::string();
}

Date limitsDate(const QLineEdit& entry)
{
    const std::string text = entry.text().trimmed().toStdString();
    return text.empty() ? 0 : static_cast<Date>(deformat(text, "@D2").toInt());
}

PaidPayablesLimits enteredLimits(const LimitsControls& c)
{
    PaidPayablesLimits limits;
    limits.selectDates = c.dates.select->isChecked() ? 1 : 0;
    limits.dateFrom = limitsDate(*c.dates.from);
    limits.dateTo = limitsDate(*c.dates.to);
    limits.selectVendors = c.vendors.select->isChecked() ? 1 : 0;
    limits.vendorFrom = c.vendors.from->text().trimmed().toInt();
    limits.vendorTo = c.vendors.to->text().trimmed().toInt();
    limits.selectFP = c.periods.select->isChecked() ? 1 : 0;
    limits.fpFrom = static_cast<std::uint16_t>(c.periods.from->text().trimmed().toInt());
    limits.fpTo = static_cast<std::uint16_t>(c.periods.to->text().trimmed().toInt());
    return limits;
}

} // namespace

int APPurgeLimits(data::Session& session, fw::WindowEnvironment& environment)
{
    UtilitySetup setup;
    setup.procedure = "APPurgeLimits";
    setup.title = "Accounts Payable Invoice Removal Program";
    setup.prompt = "WARNING\n\nThis procedure will remove fully-paid invoices from your A/P Invoice file according "
                   "to the limits you specify below.\n\nIt is highly recommended that you make a backup of your data "
                   "files before proceeding!";
    setup.keepsPlacement = true;
    LimitsControls controls;
    UtilityWindow window(session, environment, setup, [&](const UtilityProgress::Listener& listener) {
        PurgePaidPayables removal(enteredLimits(controls));
        UtilityProgress progress;
        progress.setListener(listener);
        PurgeCounters counters;
        PurgeSettings settings;
        runPurgeModule(session, settings, removal, progress, counters);
        return false; // the window stays open for other limits
    });
    if (!openUtilityTables(session, {&data::APINV::def(), &data::APVENDOR::def(), &data::GLFISCAL::def()}))
        return data::RequestCancelled;
    QWidget& frame = window.window();
    QVBoxLayout& extras = window.extras();
    controls.dates = limitsRange(frame, extras, "Select Transaction Dates", "?SELECTDATES", "?DATEGROUP", "?DATEFROM",
                                 "?DATETO", nullptr, nullptr, 10);
    controls.dates.select->setToolTip(QStringLiteral("Select Transaction Date Range"));
    controls.dates.from->setToolTip(QStringLiteral("First Transaction Date Range"));
    controls.dates.to->setToolTip(QStringLiteral("Last Transaction Date Range"));
    controls.vendors = limitsRange(frame, extras, "Select Vendors", "?SELECTVENDORS", "?VENDORGROUP", "?VENDORFROM",
                                   "?VENDORTO", "?VENDORFROMNAME", "?VENDORTONAME", 6);
    controls.periods = limitsRange(frame, extras, "Select Fiscal Periods", "?SELECTFP", "?FPGROUP", "?FPFROM", "?FPTO",
                                   "?FPFROMDESC", "?FPTODESC", 6);
    controls.periods.select->setToolTip(QStringLiteral("Select a Fiscal Period Range"));
    if (auto* proceed = window.control<QAbstractButton>("?PROCEED"))
        proceed->setText(QStringLiteral("Proceed"));
    if (auto* close = window.control<QAbstractButton>("?CLOSE"))
        close->setText(QStringLiteral("Close"));
    enableLimits(controls);
    for (LimitsRange* range : {&controls.dates, &controls.vendors, &controls.periods})
        QObject::connect(range->select, &QCheckBox::toggled, [&] { enableLimits(controls); });
    for (auto [entry, name] : {std::pair{controls.vendors.from, controls.vendors.fromName},
                               std::pair{controls.vendors.to, controls.vendors.toName}})
        QObject::connect(entry, &QLineEdit::editingFinished, [&session, entry = entry, name = name] {
            name->setText(QString::fromStdString(limitsVendorName(session, *entry)));
        });
    for (auto [entry, name] : {std::pair{controls.periods.from, controls.periods.fromName},
                               std::pair{controls.periods.to, controls.periods.toName}})
        QObject::connect(entry, &QLineEdit::editingFinished, [&session, entry = entry, name = name] {
            name->setText(QString::fromStdString(limitsPeriodDescription(session, *entry)));
        });
    return window.run();
}

} // namespace corlane::cormisc
