#pragma once

#include <QUrl>

// Opens an address (a web page, a document) with the desktop's opener,
// xdg-open, as Qt's own opening would on Linux, but started with the
// signals of a fresh login (see DetachedProcess). The address goes to the
// opener as one argument, encoded; no shell sees it.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // False when nothing was started: an invalid address, no opener on
    // PATH, or the opener did not start.
    virtual bool open(const QUrl &url);

    // The opener in use; the desktop one unless a test put another in place.
    static UrlOpener *instance();
    // Null puts the desktop opener back. The caller keeps ownership.
    static void setInstance(UrlOpener *opener);
};
