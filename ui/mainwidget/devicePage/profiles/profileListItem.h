#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;

namespace Ui {
class profileListItem;
}

// One row of the profile list: the profile's name, the current row's
// highlight and a small pop-up to export or delete the profile. A press on
// the row asks the page to make the profile current.
class profileListItem : public QWidget
{
    Q_OBJECT
public:
    explicit profileListItem(QWidget *parent = nullptr);
    ~profileListItem() override;

    void setProfileInfo(const QString &index, const QString &name);
    void setSelected(bool selected);

    QString getProfileIndex() const { return index; }
    QString getProfileName() const { return name; }
    ArrowWidget *getMenu() const { return menu; }

    // The frame's sheets: the current row keeps the selected background, the
    // others show the hover colour only under the pointer.
    static QString selectedSheet(const QString &borderColour, const QString &selectedColour);
    static QString unselectedSheet(const QString &borderColour, const QString &hoverColour);

signals:
    void sigProfileItemMouseClicked(QString index, QString name);
    void sigExportProfileChildList(QString index, QString name);
    void sigDeleteProfile(QString index, QString name);

public slots:
    void onCloseMenuWidow();
    void onProfileExport();
    void onProfileDelete();
    void onProfileModifyNanme();

private slots:
    void on_pushButton_ProfileOperate_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::profileListItem *ui;
    QPointer<ArrowWidget> menu;
    QString name;
    QString index = QStringLiteral("-1");
    QString borderColour;
    QString selectedColour;
    QString hoverColour;
};
