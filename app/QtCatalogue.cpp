/*
 * Keeps at most one Qt catalogue installed on the application: load() tries the locales in order
 * and swaps in the first file that loads, remove() uninstalls it, and the destructor removes it so
 * the application keeps no translator that has been freed.
 */
#include "app/QtCatalogue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QtCatalogue::QtCatalogue(const QString &directory)
    : m_directory(directory)
{
}

QtCatalogue::~QtCatalogue()
{
    remove();
}

QString QtCatalogue::systemDirectory()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

bool QtCatalogue::load(const QStringList &locales)
{
    for (const QString &locale : locales) {
        const QString path = QDir(m_directory).filePath(QStringLiteral("qtbase_%1.qm").arg(locale));
        auto loaded = std::make_unique<QTranslator>();
        // Exactly this file: QTranslator would otherwise try shorter names
        // ("qtbase_pt", "qtbase") and take a catalogue of another language.
        if (!QFileInfo(path).isFile() || !loaded->load(path))
            continue;
        // The old catalogue stays while locales fail, and is removed only when a new one has
        // loaded or every locale has failed.
        remove();
        QCoreApplication::installTranslator(loaded.get());
        m_translator = std::move(loaded);
        m_file = path;
        return true;
    }
    // An empty list, as for English, removes the catalogue without a log line.
    if (!locales.isEmpty())
        qDebug().noquote() << "No Qt catalogue for" << locales.join(QLatin1Char(',')) << "in" << m_directory;
    remove();
    return false;
}

void QtCatalogue::remove()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_file.clear();
}
