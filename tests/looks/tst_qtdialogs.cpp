#include "app/QtCatalogue.h"
#include "app/QtLinguist.h"
#include "captionContrast.h"
#include "config/DDataManager.h"
#include "platform/HomeFolder.h"
#include "tourQuestions.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/macroPage/DMacroFileDialogs.h"
#include "widgets/DialogProvider.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

// Qt's own dialogs that the program opens (questions, file and folder
// choosers, the chooser's own "File not found") as the user meets them:
// readable in every theme whatever the opening page's style sheet says,
// modal and centred over the window that opened them, and in the language
// chosen, mirrored in Arabic.
class TestQtDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readableInEveryTheme_data();
    void readableInEveryTheme();
    void speakTheLanguage_data();
    void speakTheLanguage();
    void missingCatalogueLeavesQtEnglish_data();
    void missingCatalogueLeavesQtEnglish();

private:
    QtLinguist m_linguist;
};

namespace {

const char *const kThemes[] = {"Dark", "Light", "Blue", "Pink", "Other"};

enum Opener { LaunchPage, StyledThroughout };

enum Kind { FileChooser, FileNotFound, Question, FolderChooser, MacroFolderChooser, MacroFileChooser };

const char *const kKinds[] = {"file chooser", "its \"File not found\"", "question",
                              "folder chooser", "macro folder chooser", "macro file chooser"};

// The launch-application page in a window of its own, as the device page
// holds it. Styled throughout, the window's sheet also gives the text of
// every kind of widget the theme's colour, as a page may.
struct Window
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    DKeyWithAppPage *page = new DKeyWithAppPage(window.get());

    explicit Window(Opener opener)
    {
        window->setObjectName(QStringLiteral("window"));
        (new QVBoxLayout(window.get()))->addWidget(page);
        if (opener == StyledThroughout) {
            const QString text = DDataManager::getInstance()->getThemeColor().TextDefaultColor;
            window->setStyleSheet(QStringLiteral("QLabel,QPushButton,QToolButton,QComboBox,QLineEdit,QListView,"
                                                 "QTreeView,QHeaderView,QCheckBox,QTextEdit{color:rgb(%1);}")
                                      .arg(text));
        }
        window->setGeometry(100, 40, 600, 520);
        window->show();
    }
};

// What is wrong with a dialog on screen, opened over a window.
QStringList faultsOf(QDialog *dialog, QWidget *over)
{
    QStringList faults;
    // A style sheet anywhere above a widget draws it through the sheet's
    // style: none of the program's may reach a widget of Qt's dialog.
    QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
    widgets.prepend(dialog);
    for (QWidget *w : qAsConst(widgets)) {
        if (w->style()->inherits("QStyleSheetStyle")) {
            faults << QStringLiteral("%1 \"%2\" is drawn through a style sheet")
                          .arg(QLatin1String(w->metaObject()->className()), w->objectName());
            break;
        }
    }
    const WindowReading look = CaptionContrast::read(dialog);
    if (!look.unread.isEmpty())
        faults << QStringLiteral("not read: ") + look.unread;
    for (const CaptionReading &r : look.readings) {
        const double needed = r.large ? 3.0 : 4.5;
        if (r.usable && !r.hidden && r.ratio < needed)
            faults << QStringLiteral("%1 \"%2\": %3, below %4:1")
                          .arg(r.path, r.text, CaptionContrast::describe(r))
                          .arg(needed);
    }
    // What is selected: the name offered in a chooser, the folder picked.
    const bool selects = !dialog->findChildren<QLineEdit *>().isEmpty()
                         || !dialog->findChildren<QAbstractItemView *>().isEmpty();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (!selects)
            break;
        const QPalette palette = dialog->palette();
        const double selected =
            Wcag::ratio(palette.color(group, QPalette::Highlight), palette.color(group, QPalette::HighlightedText));
        if (selected < 4.5)
            faults << QStringLiteral("selected text %1:1, below 4.5:1").arg(selected, 0, 'f', 2);
    }
    if (!dialog->isModal() || QApplication::activeModalWidget() != dialog)
        faults << QStringLiteral("not modal");
    if (!dialog->windowHandle() || dialog->windowHandle()->transientParent() != over->windowHandle())
        faults << QStringLiteral("not tied to the window that opened it");
    const QPoint off = dialog->geometry().center() - over->geometry().center();
    if (qAbs(off.x()) > 2 || qAbs(off.y()) > 2)
        faults << QStringLiteral("not centred over the window that opened it: %1, %2 off").arg(off.x()).arg(off.y());
    return faults;
}

// The style as a desktop's platform theme sets it up: the standard
// buttons of a dialog carry icons (the test's platform gives them none).
class IconButtonsStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Where a button's caption runs past the button: the columns just inside
// its frame that hold ink of the caption's colour; empty when none does.
QString captionPastEdges(QAbstractButton *button)
{
    const QImage image = button->grab().toImage();
    const QColor ink = button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                               QPalette::ButtonText);
    for (const int x : {1, 2, image.width() - 3, image.width() - 2}) {
        for (int y = 3; y < image.height() - 3; ++y) {
            if (Wcag::ratio(QColor(image.pixel(x, y)), ink) < 1.5)
                return QStringLiteral("\"%1\" has its caption's ink at column %2 of %3")
                    .arg(button->text())
                    .arg(x)
                    .arg(image.width());
        }
    }
    return QString();
}

// Once a file chooser shows, acts on it; then cancels it.
void onFileChooser(QObject *waiting, const std::function<void(QFileDialog *)> &act)
{
    TourQuestions::whenShown<QFileDialog>(waiting, [act](QFileDialog *chooser) {
        act(chooser);
        chooser->reject();
    });
}

} // namespace

void TestQtDialogs::initTestCase()
{
    // The program's application font, as it sets it at its start.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QVERIFY(m_linguist.loadLanguage(QtLinguist::English));
    // The launch-application page opens its chooser on the desktop folder,
    // which a user's home has. (Without it Qt offers the folder's name in
    // the file name box, selected: drawn in the platform's selection
    // colours, which are not the program's to choose.)
    QVERIFY(QDir().mkpath(HomeFolder::desktop()));
}

void TestQtDialogs::cleanupTestCase()
{
    m_linguist.loadLanguage(QtLinguist::English);
}

void TestQtDialogs::readableInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("kind");
    for (int theme = 0; theme < 5; ++theme) {
        for (int opener : {LaunchPage, StyledThroughout}) {
            for (int kind = FileChooser; kind <= MacroFileChooser; ++kind)
                QTest::addRow("%s, %s, %s", kThemes[theme],
                              opener == LaunchPage ? "launch-application page" : "window styled throughout",
                              kKinds[kind])
                    << theme << opener << kind;
        }
    }
}

// The launch-application page opens its file chooser from its "Select
// application" button; every other dialog is opened over the same page the
// way the pages open them.
void TestQtDialogs::readableInEveryTheme()
{
    QFETCH(int, theme);
    QFETCH(int, opener);
    QFETCH(int, kind);
    DDataManager::getInstance()->loadThemeConfig(theme);
    Window shown(static_cast<Opener>(opener));
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    QWidget *page = shown.page;
    QWidget *window = shown.window.get();

    QStringList faults;
    bool looked = false;
    const auto look = [&](QDialog *dialog, QWidget *over) {
        faults << faultsOf(dialog, over);
        looked = true;
    };
    QObject waiting;
    const QString home = QDir::homePath();
    switch (kind) {
    case FileChooser:
    case FileNotFound:
        onFileChooser(&waiting, [&](QFileDialog *chooser) {
            if (kind == FileChooser) {
                look(chooser, window);
                return;
            }
            TourQuestions::whenShown<QMessageBox>(&waiting, [&, chooser](QMessageBox *box) {
                look(box, chooser);
                box->accept();
            });
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("no-such-program"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        if (opener == LaunchPage)
            QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath")), Qt::LeftButton);
        else
            DialogProvider::instance()->getOpenFileName(page, QStringLiteral("Select exe"), home, QStringLiteral("App(*)"));
        break;
    case Question:
        TourQuestions::whenShown<QMessageBox>(&waiting, [&](QMessageBox *box) {
            look(box, window);
            box->reject();
        });
        DialogProvider::instance()->askYesNo(page, QStringLiteral("Tip"),
                                             QStringLiteral("The profile's keys go back to their defaults. Go on?"),
                                             QStringLiteral("Yes"), QStringLiteral("No"));
        break;
    case FolderChooser:
        onFileChooser(&waiting, [&](QFileDialog *chooser) { look(chooser, window); });
        DialogProvider::instance()->getExistingDirectory(page, QStringLiteral("Save directory"), home);
        break;
    case MacroFolderChooser:
        onFileChooser(&waiting, [&](QFileDialog *chooser) { look(chooser, window); });
        DMacroFileDialogs().existingDirectory(page, QStringLiteral("Save directory"), home);
        break;
    case MacroFileChooser:
        onFileChooser(&waiting, [&](QFileDialog *chooser) { look(chooser, window); });
        DMacroFileDialogs().openFileName(page, QStringLiteral("Open macro file"), home, QStringLiteral("XML(*.xml)"));
        break;
    }
    QVERIFY2(looked, "the dialog opened");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestQtDialogs::speakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("filesOfType");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<bool>("rightToLeft");
    // In this order: each language follows another, English last after
    // Portuguese.
    QTest::newRow("English") << int(QtLinguist::English) << "Look in:" << "Files of type:" << "Cancel" << false;
    QTest::newRow("Russian") << int(QtLinguist::Russian) << QString::fromUtf8("Перейти к:")
                             << QString::fromUtf8("Типы файлов:") << QString::fromUtf8("Отмена") << false;
    QTest::newRow("Arabic") << int(QtLinguist::Arabic) << QString::fromUtf8("اعثر في:")
                            << QString::fromUtf8("الملفّات من النّوع:") << QString::fromUtf8("ألغِ") << true;
    QTest::newRow("Spanish") << int(QtLinguist::Spanish) << "Ver en:" << "Ficheros de tipo:" << "Cancelar" << false;
    QTest::newRow("simplified Chinese") << int(QtLinguist::Zh_SM) << QString::fromUtf8("查找范围：")
                                        << QString::fromUtf8("文件类型：") << QString::fromUtf8("取消") << false;
    QTest::newRow("traditional Chinese") << int(QtLinguist::Zh_TR) << QString::fromUtf8("尋找於：")
                                         << QString::fromUtf8("檔案型態：") << QString::fromUtf8("取消") << false;
    QTest::newRow("Japanese") << int(QtLinguist::Japanese) << QString::fromUtf8("アドレス:")
                              << QString::fromUtf8("ファイルの種類:") << QString::fromUtf8("キャンセル") << false;
    QTest::newRow("Korean") << int(QtLinguist::Korean) << QString::fromUtf8("다음에서 찾기:")
                            << QString::fromUtf8("파일 형식:") << QString::fromUtf8("취소") << false;
    // Qt 5 has Portuguese for the dialogs only as Brazil writes it.
    QTest::newRow("Portuguese") << int(QtLinguist::Portugal) << "Procurar em:" << "Arquivos do tipo:" << "Cancelar"
                                << false;
    QTest::newRow("English after Portuguese") << int(QtLinguist::English) << "Look in:" << "Files of type:" << "Cancel"
                                              << false;
}

// The file chooser the launch-application page opens, in the language the
// program was switched to: Qt's captions and standard buttons come from
// Qt's catalogue of that language, the direction from the program's own
// translation.
void TestQtDialogs::speakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, lookIn);
    QFETCH(QString, filesOfType);
    QFETCH(QString, cancel);
    QFETCH(bool, rightToLeft);
    QVERIFY(m_linguist.loadLanguage(language));
    const QString styleBefore = QApplication::style()->objectName();
    QApplication::setStyle(new IconButtonsStyle);
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(styleBefore); });
    Window shown(LaunchPage);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    QStringList seen;
    QStringList cutButtons;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    QObject waiting;
    onFileChooser(&waiting, [&](QFileDialog *chooser) {
        const auto *buttons = chooser->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        const QAbstractButton *cancelButton = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        for (const char *label : {"lookInLabel", "fileTypeLabel"}) {
            const auto *caption = chooser->findChild<QLabel *>(QLatin1String(label));
            seen << (caption ? caption->text() : QString());
        }
        seen << (cancelButton ? cancelButton->text() : QString());
        direction = chooser->layoutDirection();
        if (buttons) {
            for (QAbstractButton *button : buttons->buttons())
                cutButtons << captionPastEdges(button);
        }
        // And the box the chooser opens by itself.
        TourQuestions::whenShown<QMessageBox>(&waiting, [&](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                cutButtons << captionPastEdges(button);
            box->accept();
        });
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("no-such-program"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(shown.page->findChild<QPushButton *>(QStringLiteral("pushButton_selectAppPath")), Qt::LeftButton);
    QCOMPARE(seen, QStringList({lookIn, filesOfType, cancel}));
    QCOMPARE(direction, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The buttons' captions stand whole inside them, either way.
    cutButtons.removeAll(QString());
    QVERIFY2(cutButtons.isEmpty(), qPrintable(cutButtons.join('\n')));
}

void TestQtDialogs::missingCatalogueLeavesQtEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("no catalogue of the language") << "xx";
    QTest::newRow("a damaged catalogue") << "bad";
    QTest::newRow("English, which asks for none") << "";
}

// A catalogue that is missing or cannot be read takes the one loaded before
// away and leaves Qt's own English, as a language without one does.
void TestQtDialogs::missingCatalogueLeavesQtEnglish()
{
    QFETCH(QString, locale);
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QtCatalogue::systemDirectory() + QStringLiteral("/qtbase_ru.qm"),
                        folder.filePath(QStringLiteral("qtbase_ru.qm"))));
    QFile bad(folder.filePath(QStringLiteral("qtbase_bad.qm")));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a catalogue") > 0);
    bad.close();
    const auto cancelText = [] {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    };

    QtCatalogue catalogue(folder.path());
    QVERIFY(catalogue.load({QStringLiteral("ru")}));
    QCOMPARE(cancelText(), QString::fromUtf8("Отмена"));
    QVERIFY(!catalogue.load(locale.isEmpty() ? QStringList() : QStringList{locale}));
    QCOMPARE(catalogue.loadedFile(), QString());
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
