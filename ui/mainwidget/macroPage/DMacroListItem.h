#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DMacroListItem;
}
class ArrowWidget;
class QLineEdit;
class QStackedWidget;
class xmlInterface;

// One macro of the macro page's list: shows the name, reports presses,
// opens the Export / Delete / Modify Name menu and renames its macro in the
// macro file. The page decides what selection and deletion mean.
class DMacroListItem : public QWidget
{
    Q_OBJECT
public:
    // Names are kept to what every reader of the macro file can hold whole.
    static constexpr int maxNameBytes = 47;
    // %1 border colour, then (selected) the steady or (unselected) hover background.
    static const char *const selectedSheet;
    static const char *const unselectedSheet;
    static const char *const nameLabelSheet;
    static const char *const frameSheet;
    static const char *const nameEditSheet;

    explicit DMacroListItem(QWidget *parent = nullptr);
    ~DMacroListItem() override;

    // The longest start of `name` that fits maxNameBytes of UTF-8, ending on
    // a character boundary.
    static QString cutMacroName(const QString &name);

    void setMacroFile(const QString &macroFilePath, xmlInterface *xml);
    void setMacroInfo(const QString &index, const QString &name);
    void setSelected(bool selected);

    QString macroIndex() const { return m_strMacroIndex; }
    QString macroName() const { return m_strMacroName; }
    ArrowWidget *menuPopup() const { return m_menuPopup; }

signals:
    void sigMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    void sigExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void sigDeleteMacro(QString strMacroIndex, QString strMacroName);

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    void onSaveNameClicked();
    void onCancelNameClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onNameEdited(const QString &text);
    // The rename form, built the first time a rename starts: a list of
    // many macros builds its rows faster without it.
    void ensureRenamePage();

    Ui::DMacroListItem *ui;
    QString m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    QString m_strMacroName;
    QString m_strMacroIndex = QStringLiteral("-1");
    ArrowWidget *m_menuPopup = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_renamePage = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QString m_borderColor;
    QString m_selectedColor;
    QString m_hoverColor;
};
