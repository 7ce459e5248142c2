#include "framework/NamedControl.h"

#include "framework/WindowBase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace corlane::fw {

namespace {

QString fromUtf8Name(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool sameName(const QString& one, const QString& other)
{
    return !one.isEmpty() && one.compare(other, Qt::CaseInsensitive) == 0;
}

// The caption a user reads on the control: a button's or a label's text; blank for others.
QString captionOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

// The control that a caption names: a label stands for the control it labels.
QWidget* captionTarget(QWidget& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control); label != nullptr && label->buddy() != nullptr)
        return label->buddy();
    return &control;
}

// Those that a user can see, when there are several and some of them are shown.
std::vector<QWidget*> shownOnes(std::vector<QWidget*> matches)
{
    std::vector<QWidget*> shown;
    std::copy_if(matches.begin(), matches.end(), std::back_inserter(shown),
                 [](const QWidget* control) { return control->isVisible(); });
    return shown.empty() ? matches : shown;
}

void addOnce(std::vector<QWidget*>& matches, QWidget* control)
{
    if (std::find(matches.begin(), matches.end(), control) == matches.end())
        matches.push_back(control);
}

} // namespace

std::string shownCaption(std::string_view caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" shows one "&"; a single one marks the shortcut letter after it.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        shown += caption[i];
    }
    return shown;
}

namespace {

// Without a closing ":" and the blanks around it.
std::string trimmedCaption(std::string text)
{
    const auto trim = [](std::string& part) {
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
    };
    trim(text);
    if (text.ends_with(':'))
        text.pop_back();
    trim(text);
    return text;
}

} // namespace

std::string plainCaption(std::string_view caption)
{
    return trimmedCaption(shownCaption(caption));
}

bool namesCaption(std::string_view name, std::string_view caption)
{
    const QString shown = fromUtf8Name(plainCaption(caption));
    // As the user reads it ("State Taxes & Accruals"), or with its shortcut marks ("&OK").
    return sameName(fromUtf8Name(trimmedCaption(std::string(name))), shown) ||
           sameName(fromUtf8Name(plainCaption(name)), shown);
}

bool findNamedControl(const WindowBase& window, std::string_view name, NamedControl& found, std::string& errorText)
{
    found = {nullptr, std::string(name), window.procedureName()};
    if (QWidget* exact = window.control(name); exact != nullptr) {
        found.widget = exact;
        return true;
    }
    const QString equate = fromUtf8Name(name.starts_with('?') ? name.substr(1) : name);
    std::vector<QWidget*> byEquate;
    std::vector<QWidget*> byCaption;
    for (QWidget* control : window.controls()) {
        if (sameName(control->objectName(), equate))
            addOnce(byEquate, control);
        else if (namesCaption(name, captionOf(*control).toStdString()))
            addOnce(byCaption, captionTarget(*control));
    }
    // An equate names one control; a caption is only a name where no equate is.
    const std::vector<QWidget*> matches = shownOnes(byEquate.empty() ? byCaption : byEquate);
    if (matches.size() == 1) {
        found.widget = matches.front();
        return true;
    }
    errorText = matches.empty() ? "no control named \"" + found.name + "\" in window " + found.window
                                : "several controls are named \"" + found.name + "\" in window " + found.window +
                                      "; name one by its equate";
    return false;
}

std::string controlKind(const QWidget& control)
{
    if (qobject_cast<const QCheckBox*>(&control) != nullptr)
        return "check box";
    if (qobject_cast<const QRadioButton*>(&control) != nullptr)
        return "radio button";
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr)
        return "button";
    if (qobject_cast<const QLineEdit*>(&control) != nullptr)
        return "entry";
    if (qobject_cast<const QPlainTextEdit*>(&control) != nullptr)
        return "text box";
    if (qobject_cast<const QComboBox*>(&control) != nullptr)
        return "drop list";
    if (qobject_cast<const QAbstractItemView*>(&control) != nullptr)
        return "list";
    if (qobject_cast<const QTabWidget*>(&control) != nullptr)
        return "sheet";
    if (qobject_cast<const QLabel*>(&control) != nullptr)
        return "label";
    if (qobject_cast<const QGroupBox*>(&control) != nullptr)
        return "group box";
    return "control";
}

std::string describeControl(const NamedControl& control)
{
    return "the " + controlKind(*control.widget) + " \"" + control.name + "\" in window " + control.window;
}

} // namespace corlane::fw
