#pragma once

#include "app/QtSingleApplication.h"

#include <QSize>

class DLoginWidget;
class DMainWidget;
class QEvent;
class QtLinguist;

// The program's application object. Its construction runs the whole
// start-up that precedes the event loop: font, version, translation, the
// login gate and, through it, the main window.
class DAppllication : public QtSingleApplication
{
    Q_OBJECT
public:
    DAppllication(const QString &id, int &argc, char **argv);
    ~DAppllication() override;

    static DAppllication *instance();

    bool setLanguage(int languageIndex);
    bool isReady() const { return true; }
    QtLinguist *getLinguist();
    bool loadTranslationFile(const QString &path);
    void exitApp(int code);

    DMainWidget *getMainWidget() const { return mainWidget; }
    DLoginWidget *getLoginWidget() const { return loginWidget; }

    static bool applyHighResolutionScale();
    // The rule behind it, for a given screen: writes QT_SCALE_FACTOR and
    // returns true when the screen is at least 1920x1080 at no more than 96 DPI.
    static bool applyHighResolutionScale(const QSize &resolution, float dpi);
    static double scaleFactorFromEnvironment();

signals:
    void sigGlobalMouseMove(QEvent *e);

private slots:
    void onLoginFinished(bool success);

private:
    void init();
    void startLogin();

    DLoginWidget *loginWidget = nullptr;
    DMainWidget *mainWidget = nullptr;
    QtLinguist *linguist = nullptr;
};
