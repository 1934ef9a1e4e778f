#include "app/QtLinguist.h"

#include "config/DDataManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QTranslator>

QtLinguist::QtLinguist()
    : QObject(nullptr), translator(new QTranslator(this)), currentLanguageIndex(English)
{
    initLanguageMap();
    currentLanguageIndex = systemLanguage();
}

void QtLinguist::initLanguageMap()
{
    const QMetaEnum e = QMetaEnum::fromType<Language>();
    for (int i = 0; i < e.keyCount(); ++i)
        languageFileMap.insert(e.value(i), QStringLiteral("%1.qm").arg(QLatin1String(e.key(i))));
    qDebug().noquote() << "--------------------language mapCount:" << languageFileMap.size();
}

QString QtLinguist::translationDir()
{
    return DDataManager::programFilesDir() + QStringLiteral("/translation/");
}

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Chinese:
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::Russian:
        return Russian;
    case QLocale::Spanish:
        return Spanish;
    default:
        return English;
    }
}

int QtLinguist::systemLanguage()
{
    return languageForLocale(QLocale::system());
}

bool QtLinguist::loadFile(const QString &path)
{
    // A failed load empties the translator it was made on: load into a new
    // one, so that the texts shown so far stay when the file is missing.
    auto *loaded = new QTranslator(this);
    if (!loaded->load(path)) {
        qDebug().noquote() << "Translation not loaded:" << path;
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = loaded;
    // A language written right to left says so in its translation; the
    // window mirrors for it and turns back for any other.
    QGuiApplication::setLayoutDirection(layoutDirectionOf(*translator));
    return true;
}

Qt::LayoutDirection QtLinguist::layoutDirectionOf(const QTranslator &translator)
{
    const QString direction = translator.translate("QGuiApplication", kLayoutDirectionKey);
    return direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

bool QtLinguist::loadLanguage(int language)
{
    if (!languageFileMap.contains(language))
        return false;
    return loadFile(translationDir() + languageFileMap.value(language));
}

bool QtLinguist::switchLanguage(int language)
{
    if (!loadLanguage(language))
        return false;
    currentLanguageIndex = language;
    return true;
}
