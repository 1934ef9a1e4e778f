#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>

class QtCatalogue;
class QTranslator;

// Loads the user-interface translation of one of the nine supported
// languages from the program files' translation/<Language>.qm and installs it,
// with Qt's own catalogue of that language for the texts of Qt's dialogs.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
    };
    Q_ENUM(Language)

    QtLinguist();
    ~QtLinguist() override;

    bool loadLanguage(int language);
    bool switchLanguage(int language);
    int currentLanguage() const { return currentLanguageIndex; }
    bool loadFile(const QString &path);
    static int systemLanguage();
    static int languageForLocale(const QLocale &locale);
    void initLanguageMap();

    QString fileName(int language) const { return languageFileMap.value(language); }
    static QString translationDir();
    // The direction a translation is written in (the text Qt reads for it).
    static Qt::LayoutDirection layoutDirectionOf(const QTranslator &translator);
    // The locales whose Qt catalogue speaks a language, the best first;
    // none for English, Qt's own.
    static QStringList qtLocalesOf(int language);
    static constexpr const char *kLayoutDirectionKey = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

private:
    QTranslator *read(const QString &path);
    void install(QTranslator *loaded);

    std::unique_ptr<QtCatalogue> qtCatalogue;
    QTranslator *translator;
    int currentLanguageIndex;
    QMap<int, QString> languageFileMap;
};
