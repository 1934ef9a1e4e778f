/*
 * Reads the program's arguments and environment to decide whether X is the window system, and if
 * so opens the named display once to see that it can be reached. A -platform or -display argument
 * wins over QT_QPA_PLATFORM or DISPLAY.
 */
#include "platform/DisplayCheck.h"

#include <X11/Xlib.h>

namespace {

// The value after `option` among the arguments; null when it is not given.
QString optionValue(const QStringList &arguments, const QString &option)
{
    const int at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

} // namespace

DisplayCheck::DisplayCheck(const QStringList &arguments)
{
    QString platform = optionValue(arguments, QStringLiteral("-platform"));
    if (platform.isNull())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // An empty platform is treated as X and checked; any name not starting with xcb, such as
    // wayland, skips the check.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return;

    const QString option = optionValue(arguments, QStringLiteral("-display"));
    const bool fromVariable = option.isNull();
    const QString display = fromVariable ? qEnvironmentVariable("DISPLAY") : option;
    const QString source = fromVariable ? QStringLiteral("the DISPLAY variable") : QStringLiteral("-display");
    if (display.isEmpty()) {
        m_problem = QStringLiteral("no X display: %1 names none").arg(source);
        return;
    }
    m_connection = XOpenDisplay(display.toLocal8Bit().constData());
    if (!m_connection)
        m_problem = QStringLiteral("cannot open the X display \"%1\" named by %2").arg(display, source);
}

DisplayCheck::~DisplayCheck()
{
    release();
}

void DisplayCheck::release()
{
    if (m_connection)
        XCloseDisplay(m_connection);
    // Cleared so that the destructor after an explicit release() closes nothing twice.
    m_connection = nullptr;
}
