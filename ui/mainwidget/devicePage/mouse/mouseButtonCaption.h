#pragma once

#include <QMap>
#include <QString>

#include <string>

struct customKeyInfo;
class xmlInterface;

// The caption a mouse button shows for the function assigned to it. Texts
// are translated in the button view's context.
class mouseButtonCaption
{
public:
    struct Sources
    {
        QMap<int, QString> keyNames; // HID usage -> key label
        xmlInterface *xml = nullptr;
        std::string macroFile;
        std::string profileFile;
    };

    static QString captionOf(const customKeyInfo &info, const Sources &sources);
    static QString playModeText(int mode);
    static QString combinationText(const QString &value, const QMap<int, QString> &keyNames);
    static QString multimediaText(int value);
    static QString mouseFunctionText(int value);
    static QString shortcutText(int value);
};
