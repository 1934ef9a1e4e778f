#pragma once

#include <QLabel>
#include <QStringList>

// The fix shown when a supported device is there but this user has no
// permission to open it: under the "not connected" picture, whose headline
// then says so, or beside the devices that did open. It names the udev rules
// and how to put them in place. Hidden while no device is refused.
class DeviceAccessTip : public QLabel
{
    Q_OBJECT
public:
    // headline: the page's "Device not connected" label, which this tip
    // takes over while a device is refused; null where the page shows
    // devices (the tip then stands alone beside them).
    DeviceAccessTip(QLabel *headline, QWidget *parent);

    // The paths of the refused devices; empty when none is.
    void setDeniedPaths(const QStringList &paths);
    QStringList deniedPaths() const { return m_deniedPaths; }
    bool isShowingDenial() const { return !m_deniedPaths.isEmpty(); }
    // After the page has set its own texts again (language change).
    void retranslate();
    void applyTheme();

    static QString headlineText();
    // The whole fix: the refused device nodes, then the commands that put
    // the rules file (its path; empty when the program has none at hand) in
    // place and make udev apply them.
    static QString fixText(const QStringList &deniedPaths, const QString &rulesFile);
    // Whether udev reads the rules from this file's folder.
    static bool isInUdevRulesFolder(const QString &rulesFile);

private:
    QLabel *m_headline;
    QString m_headlineWithoutDenial;
    QStringList m_deniedPaths;
};
