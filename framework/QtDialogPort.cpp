/*
 * Asks the user one question at a time through a modal Qt dialog over dialogOwner(), translating
 * the runtime's strings, packed colours, date numbers and font records to Qt types and back. Each
 * choose method and the calculator write to the caller's variable only after the user has
 * confirmed, so an answer of false leaves it as it was. The spelling question returns its answer
 * by value instead, with Stop for a dialog that was dismissed. The dialogs live on the stack for
 * the length of the call, and the widgets made with new are their children, freed with them.
 */
#include "framework/QtDialogPort.h"

#include "framework/DialogOwner.h"
#include "framework/core/CalculatorExpression.h"

#include "framework/report/ReportColor.h"
#include "framework/report/ReportTypes.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QColorDialog>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace corlane::fw {

namespace {


QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

QFont toQFont(const FontChoice& font)
{
    // A size of zero or below makes QFont fall back to its own default size.
    QFont result(qt(font.typeface), font.size);
    // The style holds the weight and the flags in one number, so the weight is masked out before
    // it is compared.
    const int weight = font.style & FontWeightMask;
    // Qt takes weights from 1 to 1000, 700 being bold; outside that range, as with a style of 0,
    // the font keeps its normal weight.
    if (weight >= 1 && weight <= 1000)
        result.setWeight(static_cast<QFont::Weight>(weight));
    result.setItalic((font.style & FontItalic) != 0);
    result.setUnderline((font.style & FontUnderline) != 0);
    result.setStrikeOut((font.style & FontStrikeout) != 0);
    return result;
}

FontChoice fromQFont(const QFont& font, std::int32_t colour)
{
    FontChoice result;
    result.typeface = font.family().toStdString();
    // pointSize() is -1 for a font whose size was set in pixels; 10 points stand in for it.
    result.size = font.pointSize() > 0 ? font.pointSize() : 10;
    // The weight goes back unscaled into the bits toQFont reads it from, with the flags beside it.
    result.style = static_cast<std::int32_t>(font.weight()) | (font.italic() ? FontItalic : 0)
                   | (font.underline() ? FontUnderline : 0) | (font.strikeOut() ? FontStrikeout : 0);
    result.colour = colour;
    return result;
}

// A date of zero or below counts as no date, so the calendar opens on today.
QDate toQDate(Date date)
{
    if (date <= 0)
        return QDate::currentDate();
    return QDate(yearOf(date), monthOf(date), dayOf(date));
}

} // namespace

QStringList qtNameFilters(std::string_view masks)
{
    QStringList filters;
    const QStringList parts = QString::fromUtf8(masks.data(), static_cast<qsizetype>(masks.size())).split(u'|');
    // Parts go in pairs, description then patterns. A last description without patterns is
    // dropped, and empty masks split into one empty part, so they give no filter at all.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        // Blanks around a pattern go and empty patterns are skipped, so "*.tif; *.bmp;" becomes
        // "*.tif *.bmp".
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            patterns << (pattern.trimmed() == u"*.*" ? QStringLiteral("*") : pattern.trimmed());
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

bool QtDialogPort::chooseFile(const FileDialogRequest& request, std::string& answer)
{
    QFileDialog dialog(dialogOwner(), qt(request.title));
    const QFileInfo start(qt(request.start));
    // Without a start path the dialog keeps the folder Qt chooses.
    if (!request.start.empty()) {
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            // The start names a file, which need not exist: "/data/out.pdf" opens "/data" with
            // "out.pdf" filled in.
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    const QStringList filters = qtNameFilters(request.masks);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user type the name of a file that does not exist yet; opening insists
        // on existing ones. The multiple flag counts only for opening.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    const QStringList chosen = dialog.selectedFiles();
    // One file is answered as its full path, even when several were allowed.
    if (chosen.size() == 1) {
        answer = chosen.front().toStdString();
        return true;
    }
    // Several files are answered as their common folder and bare names. The first file's folder
    // serves for all, as the dialog picks from one folder at a time.
    std::vector<std::string> names;
    for (const QString& file : chosen)
        names.push_back(QFileInfo(file).fileName().toStdString());
    answer = fileDialogAnswer(QFileInfo(chosen.front()).absolutePath().toStdString(), names);
    return true;
}

bool QtDialogPort::chooseFolder(const std::string& title, std::string& folder)
{
    // The folder passed in is also where the dialog starts; an empty result means the user
    // cancelled.
    const QString chosen = QFileDialog::getExistingDirectory(dialogOwner(), qt(title), qt(folder));
    if (chosen.isEmpty())
        return false;
    folder = chosen.toStdString();
    return true;
}

bool QtDialogPort::chooseColour(const std::string& title, std::int32_t& colour)
{
    const QColor chosen = QColorDialog::getColor(report::toQColor(colour, Qt::white), dialogOwner(), qt(title));
    // A cancelled colour dialog returns an invalid colour, which is what tells it from a choice of
    // black.
    if (!chosen.isValid())
        return false;
    colour = report::rgb(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

bool QtDialogPort::chooseFont(const std::string& title, FontChoice& font)
{
    bool confirmed = false;
    // On cancel getFont still returns a font, the one it opened on, so only the flag tells whether
    // the user confirmed.
    const QFont chosen = QFontDialog::getFont(&confirmed, toQFont(font), dialogOwner(), qt(title));
    if (!confirmed)
        return false;
    font = fromQFont(chosen, font.colour);
    return true;
}

bool QtDialogPort::chooseDate(const std::string& title, Date& date)
{
    QDialog dialog(dialogOwner());
    dialog.setWindowTitle(qt(title));
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setSelectedDate(toQDate(date));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Double-clicking a day or pressing Enter on it confirms at once, without the OK button.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QDate chosen = calendar->selectedDate();
    // makeDate takes month, day, year: 5 March 2024 goes in as 3, 5, 2024.
    const Date picked = makeDate(chosen.month(), chosen.day(), chosen.year());
    if (picked == 0)
        return false; // a day the runtime cannot hold (before 1801)
    date = picked;
    return true;
}

// Opens with the caller's value as the sum, so the user can calculate on from it, and replaces it
// with the text of the result.
bool QtDialogPort::calculate(const std::string& title, std::string& value)
{
    QDialog dialog(dialogOwner());
    dialog.setWindowTitle(qt(title));
    auto* sum = new QLineEdit(qt(value), &dialog);
    auto* result = new QLabel(&dialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Type a sum (+ - * / and parentheses):"), &dialog));
    layout->addWidget(sum);
    layout->addWidget(result);
    layout->addWidget(buttons);
    // The result shows as the sum is typed; OK takes it only when the sum has a value.
    const auto show = [sum, result, buttons] {
        // No value means the text is not a complete sum, as while the user is still typing; the
        // label then shows "= ?" and OK is greyed.
        const std::optional<Decimal> answer = evaluateCalculation(sum->text().toStdString());
        result->setText(answer ? QStringLiteral("= ") + qt(calculationText(*answer)) : QStringLiteral("= ?"));
        buttons->button(QDialogButtonBox::Ok)->setEnabled(answer.has_value());
    };
    QObject::connect(sum, &QLineEdit::textChanged, &dialog, show);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The entry got its text before the signal was connected, so the first result and the state of
    // OK have to be set by hand.
    show();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The lambda keeps no result, so the final text is evaluated once more here.
    const std::optional<Decimal> answer = evaluateCalculation(sum->text().toStdString());
    if (!answer)
        return false;
    value = calculationText(*answer);
    return true;
}

SpellAnswer QtDialogPort::askSpelling(const SpellQuestion& question)
{
    QDialog dialog(dialogOwner());
    dialog.setWindowTitle(QStringLiteral("Spelling"));
    auto* label = new QLabel(QStringLiteral("Not in the dictionary: ") + qt(question.word), &dialog);
    auto* replacement = new QLineEdit(&dialog);
    auto* suggestions = new QListWidget(&dialog);
    for (const std::string& suggestion : question.suggestions)
        suggestions->addItem(qt(suggestion));
    // The entry starts with the best guess at hand: the first suggestion, or the word itself for
    // the user to correct.
    replacement->setText(question.suggestions.empty() ? qt(question.word) : qt(question.suggestions.front()));
    // Selecting another suggestion overwrites the entry, which can still be edited afterwards; the
    // answer is read from the entry, not from the list.
    QObject::connect(suggestions, &QListWidget::currentTextChanged, replacement, &QLineEdit::setText);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* replace = buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::AcceptRole);
    // The box reports no acceptance or rejection for ActionRole buttons, so each button's own
    // click is connected below.
    QPushButton* ignore = buttons->addButton(QStringLiteral("&Ignore"), QDialogButtonBox::ActionRole);
    QPushButton* ignoreAll = buttons->addButton(QStringLiteral("Ignore &All"), QDialogButtonBox::ActionRole);
    QPushButton* stop = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    replace->setDefault(true);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(replacement);
    layout->addWidget(suggestions);
    layout->addWidget(buttons);

    SpellAnswer answer{SpellAnswer::Action::Stop, {}};
    // Records the action before accept() ends exec(). Holding the locals by reference is sound
    // because the clicks arrive while exec() runs inside this function.
    auto finish = [&dialog, &answer](SpellAnswer::Action action) {
        answer.action = action;
        dialog.accept();
    };
    QObject::connect(replace, &QPushButton::clicked, &dialog, [&] { finish(SpellAnswer::Action::Replace); });
    QObject::connect(ignore, &QPushButton::clicked, &dialog, [&] { finish(SpellAnswer::Action::Ignore); });
    QObject::connect(ignoreAll, &QPushButton::clicked, &dialog, [&] { finish(SpellAnswer::Action::IgnoreAll); });
    QObject::connect(stop, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Activating a suggestion replaces the word in one step, with the text the entry holds at that
    // moment.
    QObject::connect(suggestions, &QListWidget::itemActivated, &dialog, [&] { finish(SpellAnswer::Action::Replace); });

    // Esc and the close button end the check, as Cancel does.
    if (dialog.exec() != QDialog::Accepted)
        return {SpellAnswer::Action::Stop, {}};
    // The entry's text is returned with Ignore and Ignore All too; the action says whether the
    // word is to be replaced.
    answer.replacement = replacement->text().toStdString();
    return answer;
}

} // namespace corlane::fw
