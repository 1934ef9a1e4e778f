#include "platform/SettingsToolLauncher.h"

#include "platform/DetachedProcess.h"

#include <QDebug>
#include <QStandardPaths>

namespace {

SettingsToolLauncher *g_launcher = nullptr;

} // namespace

QVector<SettingsToolLauncher::Tool> SettingsToolLauncher::candidates(Target target)
{
    if (target == KeyboardSettings) {
        return {{QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")}},
                {QStringLiteral("systemsettings"), {QStringLiteral("kcm_keyboard")}},
                {QStringLiteral("systemsettings5"), {QStringLiteral("kcm_keyboard")}},
                {QStringLiteral("xfce4-keyboard-settings"), {}},
                {QStringLiteral("mate-keyboard-properties"), {}},
                {QStringLiteral("lxqt-config-input"), {}}};
    }
    return {{QStringLiteral("gnome-control-center"), {QStringLiteral("mouse")}},
            {QStringLiteral("systemsettings"), {QStringLiteral("kcm_mouse")}},
            {QStringLiteral("systemsettings5"), {QStringLiteral("kcm_mouse")}},
            {QStringLiteral("xfce4-mouse-settings"), {}},
            {QStringLiteral("mate-mouse-properties"), {}},
            {QStringLiteral("lxqt-config-input"), {}}};
}

bool SettingsToolLauncher::open(Target target)
{
    for (const Tool &tool : candidates(target)) {
        const QString path = QStandardPaths::findExecutable(tool.program);
        if (path.isEmpty())
            continue;
        if (DetachedProcess::start(path, tool.arguments))
            return true;
    }
    qDebug().noquote() << "No desktop settings program found for the"
                       << (target == KeyboardSettings ? "keyboard" : "mouse");
    return false;
}

SettingsToolLauncher *SettingsToolLauncher::instance()
{
    static SettingsToolLauncher desktop;
    return g_launcher ? g_launcher : &desktop;
}

void SettingsToolLauncher::setInstance(SettingsToolLauncher *launcher)
{
    g_launcher = launcher;
}
