#pragma once

#include <QString>

// The user's home and data folders as the XDG base directory rules give
// them. Qt takes HOME as it finds it (unset, it stands for "/", and the
// data folder becomes "//.local/share/...", which cannot be made) and a
// relative XDG_DATA_HOME as well (the data folder then moves with the
// working directory).
class HomeFolder
{
public:
    // $HOME when it is an absolute path, else the home folder the password
    // database gives the user; empty when neither names one.
    static QString home();

    // $XDG_DATA_HOME when it is an absolute path (a relative one is ignored,
    // as the rules say), else "<home>/.local/share"; empty without a home.
    static QString dataHome();
};
