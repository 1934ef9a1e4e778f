/*
 * Builds and shows the fix for a supported device this user may not open: the refused device
 * nodes, then shell commands that either make udev reload rules already installed, or first copy
 * the rules file into /etc/udev/rules.d/. setDeniedPaths shows or hides the tip. While a denial is
 * shown, the tip takes over the page's headline label and keeps the text it replaced, to put back
 * once the list is empty. retranslate rebuilds both texts after the page has set its own, and
 * applyTheme takes colour and font from the data manager.
 */
#include "ui/mainwidget/DeviceAccessTip.h"

#include "config/DDataManager.h"
#include "braxoltInstallLayout.h"
#include "device/HidBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A path as one word of a shell command the user copies.
QString shellWord(const QString &text)
{
    // Text made only of these characters goes into the command as it is. Any other character, or
    // empty text, makes the whole word single-quoted: "/opt/my app/x.rules" becomes '/opt/my
    // app/x.rules'.
    static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+");
    bool quote = text.isEmpty();
    for (const QChar c : text)
        quote = quote || !plain.contains(c);
    if (!quote)
        return text;
    QString inner = text;
    // Inside single quotes, a quote is written as close-quote, escaped quote, reopen, so "it's"
    // becomes 'it'\''s'.
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

} // namespace

// Stays hidden until setDeniedPaths is given a non-empty list.
DeviceAccessTip::DeviceAccessTip(QLabel *headline, QWidget *parent)
    : QLabel(parent), m_headline(headline)
{
    setObjectName(QStringLiteral("label_AccessTip"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // Plain text, so paths and commands are shown literally and never read as markup.
    setTextFormat(Qt::PlainText);
    // The commands are there to be copied.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyTheme();
    hide();
}

QString DeviceAccessTip::headlineText()
{
    return tr("Device access denied");
}

bool DeviceAccessTip::isInUdevRulesFolder(const QString &rulesFile)
{
    if (rulesFile.isEmpty())
        return false;
    const QString folder = QFileInfo(rulesFile).absolutePath();
    // The folder is compared as a string with each of these, so a file in a subfolder of one of
    // them does not count.
    for (const char *udev : {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d",
                             "/usr/lib/udev/rules.d", "/lib/udev/rules.d"}) {
        if (folder == QLatin1String(udev))
            return true;
    }
    return false;
}

QString DeviceAccessTip::fixText(const QStringList &deniedPaths, const QString &rulesFile)
{
    QStringList nodes;
    for (const QString &path : deniedPaths)
        nodes << HidBackend::nativePath(path);
    QString text = tr("A supported device is connected (%1), but this user is not allowed to open it.")
                       .arg(nodes.join(QStringLiteral(", ")));
    text += QLatin1Char('\n');
    const QString reload = QStringLiteral("sudo udevadm control --reload && sudo udevadm trigger");
    // The rules are already where udev reads them, so only the reload command is given.
    if (isInUdevRulesFolder(rulesFile)) {
        text += tr("The program's udev rules are installed (%1). Have udev apply them, then unplug the device "
                   "and plug it in again:")
                    .arg(rulesFile);
        text += QLatin1Char('\n') + reload;
        return text;
    }
    // With no rules file at hand, the copy command names the file BRAXOLT_UDEV_RULES_NAME.
    const QString file = rulesFile.isEmpty() ? QStringLiteral(BRAXOLT_UDEV_RULES_NAME) : rulesFile;
    text += tr("Install the udev rules that come with the program, which let the user at this computer open "
               "its keyboards and mice, then unplug the device and plug it in again:");
    text += QLatin1Char('\n') + QStringLiteral("sudo cp %1 /etc/udev/rules.d/").arg(shellWord(file));
    text += QLatin1Char('\n') + reload;
    return text;
}

void DeviceAccessTip::setDeniedPaths(const QStringList &paths)
{
    // The saved headline is put back only when a denial was actually shown.
    if (paths.isEmpty()) {
        if (isShowingDenial() && m_headline)
            m_headline->setText(m_headlineWithoutDenial);
        m_deniedPaths.clear();
        hide();
        return;
    }
    // The headline is saved only on the change from no denial to a denial. A second call with
    // other paths would otherwise save the denial headline as the one to restore.
    if (!isShowingDenial() && m_headline)
        m_headlineWithoutDenial = m_headline->text();
    m_deniedPaths = paths;
    retranslate();
    show();
}

void DeviceAccessTip::retranslate()
{
    if (!isShowingDenial())
        return;
    if (m_headline) {
        // If the page has set its own headline again, for example after a language change, that
        // new text becomes the one to restore.
        if (m_headline->text() != headlineText())
            m_headlineWithoutDenial = m_headline->text();
        m_headline->setText(headlineText());
    }
    setText(fixText(m_deniedPaths, DDataManager::udevRulesFile(QCoreApplication::applicationDirPath())));
}

void DeviceAccessTip::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(QStringLiteral("QLabel { color:rgb(%1); }").arg(theme.TextDefaultColor));
    QFont font = DDataManager::getInstance()->getFont(1);
    // Size 11 replaces whatever size the data manager's font carries.
    font.setPointSize(11);
    setFont(font);
}
