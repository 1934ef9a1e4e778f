#pragma once

#include <QString>

// The user's home and the folders derived from it, as the XDG base
// directory rules give them. Qt takes HOME as it finds it (unset, it stands
// for "/", and the data folder becomes "//.local/share/...", which cannot
// be made) and a relative XDG_DATA_HOME or XDG_CONFIG_HOME as well (the
// folder then moves with the working directory). Every file or folder the
// program places under the home comes from here.
class HomeFolder
{
public:
    // $HOME when it is an absolute path, else the home folder the password
    // database gives the user; empty when neither names one.
    static QString home();

    // $XDG_DATA_HOME when it is an absolute path (a relative one is ignored,
    // as the rules say), else "<home>/.local/share"; empty without a home.
    static QString dataHome();

    // $XDG_CONFIG_HOME when it is an absolute path, else "<home>/.config";
    // empty without a home. The desktop reads the autostart entries there.
    static QString configHome();

    // The user's desktop folder: the one "user-dirs.dirs" of the config
    // folder names ("$HOME/..." or an absolute path; a relative one is
    // ignored), else "<home>/Desktop"; empty without a home. Where the file
    // dialogs start.
    static QString desktop();
};
