#include "app/QtLinguist.h"

#include "app/QtCatalogue.h"
#include "config/DDataManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDebug>
#include <QMetaEnum>
#include <QTranslator>

QtLinguist::QtLinguist()
    : QObject(nullptr), qtCatalogue(std::make_unique<QtCatalogue>()), translator(new QTranslator(this)),
      currentLanguageIndex(English)
{
    initLanguageMap();
    currentLanguageIndex = systemLanguage();
}

QtLinguist::~QtLinguist() = default;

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
    QTranslator *loaded = read(path);
    if (!loaded)
        return false;
    install(loaded);
    return true;
}

QTranslator *QtLinguist::read(const QString &path)
{
    // A failed load empties the translator it was made on: load into a new
    // one, so that the texts shown so far stay when the file is missing.
    auto *loaded = new QTranslator(this);
    if (!loaded->load(path)) {
        qDebug().noquote() << "Translation not loaded:" << path;
        delete loaded;
        return nullptr;
    }
    return loaded;
}

void QtLinguist::install(QTranslator *loaded)
{
    // Installed last, it is asked first: where the program's translation and
    // Qt's catalogue both have a text, the program's wins.
    QCoreApplication::installTranslator(loaded);
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = loaded;
    // A language written right to left says so in its translation; the
    // window mirrors for it and turns back for any other.
    QGuiApplication::setLayoutDirection(layoutDirectionOf(*translator));
}

Qt::LayoutDirection QtLinguist::layoutDirectionOf(const QTranslator &translator)
{
    const QString direction = translator.translate("QGuiApplication", kLayoutDirectionKey);
    return direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

QStringList QtLinguist::qtLocalesOf(int language)
{
    switch (language) {
    case Zh_SM:
        return {QStringLiteral("zh_CN")};
    case Zh_TR:
        return {QStringLiteral("zh_TW")};
    case Japanese:
        return {QStringLiteral("ja")};
    case Korean:
        return {QStringLiteral("ko")};
    case Russian:
        return {QStringLiteral("ru")};
    case Arabic:
        return {QStringLiteral("ar")};
    case Spanish:
        return {QStringLiteral("es")};
    case Portugal:
        // Qt has no catalogue of Portugal's Portuguese for Qt 5; Brazil's
        // gives every text of the dialogs in Portuguese. One of Portugal's,
        // where a system has it, comes first.
        return {QStringLiteral("pt_PT"), QStringLiteral("pt"), QStringLiteral("pt_BR")};
    default:
        return {};
    }
}

bool QtLinguist::loadLanguage(int language)
{
    if (!languageFileMap.contains(language))
        return false;
    QTranslator *loaded = read(translationDir() + languageFileMap.value(language));
    if (!loaded)
        return false;
    // Swapped with the program's own: a missing catalogue leaves Qt's
    // English and the program's translation as it is.
    qtCatalogue->load(qtLocalesOf(language));
    install(loaded);
    return true;
}

bool QtLinguist::switchLanguage(int language)
{
    if (!loadLanguage(language))
        return false;
    currentLanguageIndex = language;
    return true;
}
