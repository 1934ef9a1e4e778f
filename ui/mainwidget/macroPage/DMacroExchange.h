#pragma once

#include "config/macroItemInfo.h"

#include <QString>

#include <list>
#include <memory>
#include <string>

class DMacroFileDialogs;
class DMacroPage;

// Export of one macro to a file of its own and import of such a file as a
// new macro. Both work on lists of their own, so a recording under way
// loses nothing.
class DMacroExchange
{
public:
    explicit DMacroExchange(DMacroPage &page);
    ~DMacroExchange();

    void setFileDialogs(DMacroFileDialogs *dialogs);
    void exportMacro(const QString &index, const QString &name);
    void importMacro();

    // The macro's name as one file-name component: no separator, never
    // "." or "..".
    static QString fileNameOf(const QString &macroName);
    // The events of the file's macro with that index that can be played
    // safely: whole down/up pairs of valid events, at most 40 events.
    static std::list<macroItemInfo> readValidEvents(const std::string &path, const char *index);

private:
    DMacroPage &page;
    std::unique_ptr<DMacroFileDialogs> dialogs;
};
