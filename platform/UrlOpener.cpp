#include "platform/UrlOpener.h"

#include "platform/DetachedProcess.h"

#include <QDebug>
#include <QStandardPaths>
#include <atomic>

namespace {

std::atomic<UrlOpener *> chosenOpener{nullptr};

} // namespace

bool UrlOpener::open(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
    const QString address = QString::fromLatin1(url.toEncoded());
    // An address without a scheme could start with '-' and be taken for an
    // option of the opener.
    if (address.startsWith(QLatin1Char('-')))
        return false;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        qDebug().noquote() << "No desktop opener (xdg-open) found for" << address;
        return false;
    }
    return DetachedProcess::start(opener, {address});
}

UrlOpener *UrlOpener::instance()
{
    static UrlOpener desktop;
    UrlOpener *opener = chosenOpener.load();
    return opener ? opener : &desktop;
}

void UrlOpener::setInstance(UrlOpener *opener)
{
    chosenOpener.store(opener);
}
