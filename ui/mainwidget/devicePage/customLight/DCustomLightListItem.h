#pragma once

#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DCustomLightListItem;
}

// One row of the device page's list of custom per-key light layouts: the
// "in use" check box, the layout's name and a second page to rename it. The
// row renames the layout in the profile itself; the in-use state it only
// reports, the list writes it.
class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    void setProfileFile(const QString &profileXmlPath, xmlInterface *xml);
    void setItemData(const QString &profileIndex, const QString &index, const QString &name, const QString &isUsing,
                     int usingFlagIndex);
    void setSelected(bool selected);
    // Silent: the box's signal is for the user's clicks only.
    void setChecked(bool checked);
    void setIsUsing(const QString &isUsing) { m_isUsing = isUsing; }
    void setUsingFlagIndex(int usingFlagIndex) { m_usingFlagIndex = usingFlagIndex; }
    void applyTheme();

    QString getIndex() const { return m_index; }
    QString getName() const { return m_name; }
    QString getIsUsing() const { return m_isUsing; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }
    bool isSelected() const { return m_selected; }
    bool isChecked() const;

signals:
    void sigCustomLightItemMouseClicked(QString index, QString name);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigCustomLightUsingStatus(bool isUsing);

private slots:
    void on_pushButton_CustomOperate_clicked() {}
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void readTheme();
    void applyStyle();

    Ui::DCustomLightListItem *ui;
    QString m_profilePath;
    xmlInterface *m_xml = nullptr;
    QString m_profileIndex = QStringLiteral("-1");
    QString m_index = QStringLiteral("-1");
    QString m_name;
    QString m_isUsing;
    int m_usingFlagIndex = -1;
    bool m_selected = false;
    QString m_lineColour;
    QString m_normalBackground;
    QString m_highlightBackground;
    QString m_textColour;
    QString m_selectedTextColour;
    QString m_fontFamily;
    QString m_editTextColour;
    QString m_editBackground;
    QString m_editFocusColour;
};
