#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Qt's own texts in the user's language: the file chooser's captions, the
// standard buttons (OK, Cancel, Open, Save...), its warnings. They come from
// the catalogue of the Qt the program runs on (qtbase_<locale>.qm in Qt's
// translations folder, Debian's qttranslations5-l10n), not from the
// program's translation.
class QtCatalogue
{
public:
    explicit QtCatalogue(const QString &directory = systemDirectory());
    ~QtCatalogue();
    QtCatalogue(const QtCatalogue &) = delete;
    QtCatalogue &operator=(const QtCatalogue &) = delete;

    static QString systemDirectory();

    // Installs the catalogue of the first of these locales ("pt_PT") that
    // the folder has, in place of the one installed before. With none of
    // them (English has none to ask for) Qt speaks its own English again.
    // True when one was installed.
    bool load(const QStringList &locales);
    // The file installed, or empty.
    QString loadedFile() const { return m_file; }

private:
    void remove();

    QString m_directory;
    std::unique_ptr<QTranslator> m_translator;
    QString m_file;
};
