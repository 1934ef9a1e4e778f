#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// The pop-up menus of the on-board editor: the configurations menu (create,
// export, import, delete, rename) and the layouts menu (fast layouts and
// clean layer). It acts on nothing itself: a release on an entry closes the
// pop-up and then emits that entry's signal.
class onboardProfileMenuToolWidget : public QWidget
{
    Q_OBJECT
public:
    // 0 the layouts, 1 the configurations without "Restore", 2 the layouts
    // of a keyboard without Mac and Dvorak.
    enum Kind { FastLayouts = 0, Configurations = 1, ShortFastLayouts = 2 };

    explicit onboardProfileMenuToolWidget(int menuKind, QWidget *parent = nullptr);

    void setMenuKind(int menuKind);
    // The texts of the entries shown, top to bottom.
    QStringList shownEntries() const;
    QLabel *entry(const QString &objectName) const;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreateNew();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileRestore();
    void sigProfileModifyName();
    void sigConfigQWERTY();
    void sigConfigMac();
    void sigConfigDvorak();
    void sigConfigCleanLayer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addEntry(QFrame *frame, const char *objectName, const QString &text);

    QFrame *m_normal;
    QFrame *m_fast;
};
