#include "framework/QtDesktopOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace corlane::fw {

bool QtDesktopOpener::open(const std::string& target)
{
    if (target.empty())
        return false;
    const QString text = QString::fromStdString(target);
    // An address with a scheme stays as it is; anything else is a local path, whose "#" or
    // "?" are part of the name, not a fragment or a query.
    const QUrl parsed(text, QUrl::StrictMode);
    const bool hasScheme = parsed.isValid() && parsed.scheme().size() > 1;
    const QUrl url = hasScheme ? parsed : QUrl::fromLocalFile(text);
    return QDesktopServices::openUrl(url);
}

} // namespace corlane::fw
