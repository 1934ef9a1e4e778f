#pragma once

#include "platform/UrlOpener.h"

#include <QList>
#include <QString>
#include <QUrl>

// Catches the addresses of one scheme the program hands to the desktop's
// opener, for as long as it lives; nothing is opened, whatever the scheme.
class UrlCatcher : public UrlOpener
{
public:
    explicit UrlCatcher(const QString &scheme = QStringLiteral("https"))
        : m_scheme(scheme)
    {
        UrlOpener::setInstance(this);
    }
    ~UrlCatcher() override { UrlOpener::setInstance(nullptr); }

    bool open(const QUrl &url) override
    {
        if (url.scheme() != m_scheme)
            return false;
        urls << url;
        return true;
    }

    QList<QUrl> urls;

private:
    QString m_scheme;
};
