#include "framework/HelpTarget.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace corlane::fw {

namespace {

QUrl helpFileUrl(const QString& helpFile)
{
    const QUrl parsed(helpFile, QUrl::StrictMode);
    if (parsed.isValid() && parsed.scheme().size() > 1)
        return parsed;
    return QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
}

} // namespace

std::string helpTarget(std::string_view helpFile, std::string_view topic, std::string_view page)
{
    if (helpFile.empty())
        return {};
    QUrl url = helpFileUrl(QString::fromUtf8(helpFile.data(), static_cast<qsizetype>(helpFile.size())));
    if (!page.empty()) {
        // The page is a relative address: it keeps its own anchor, and "html/..." resolves
        // against the help file's folder.
        const QUrl relative(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
        url = url.resolved(relative);
    } else if (!topic.empty()) {
        url.setFragment(QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size())));
    }
    return url.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace corlane::fw
