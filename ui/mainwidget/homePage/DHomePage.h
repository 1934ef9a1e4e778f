#pragma once

#include "device/hidStructInfo.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ArrowWidget;
class DHomeDeviceListWidget;
class DeviceAccessTip;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;

// The main window's first page: a card per connected device (or "Device
// not connected"), an optional column of link buttons with two QR pop-ups,
// and an optional company link under the cards.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);

    void updateDeviceList(const QList<hidStructInfo> &list);
    // Supported devices this user may not open: the "not connected" page
    // says so and names the fix.
    void setAccessDeniedPaths(const QStringList &paths);
    void retranslate();
    void applyTheme();

    DHomeDeviceListWidget *deviceListWidget() const { return m_deviceListWidget; }
    ArrowWidget *arrowWidget() const;
    QString companyLink() const { return m_companyLink; }

    // Where the page reads its links; the built-in file unless a test puts another in place.
    static void setDefaultConfigPath(const QString &path);

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> list);
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    void on_pushButton_Zandro_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();
    void onLickActivited(QString str);
    void onCloseMenuWidow();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void setCompanyLinkText();
    void showQrCode(QPushButton *button, const QString &image);

    QList<hidStructInfo> m_hidStructInfoList;
    DHomeDeviceListWidget *m_deviceListWidget = nullptr;
    QPointer<ArrowWidget> m_arrowWidget;
    QString m_webUrl;
    QString m_jdUrl;
    QString m_taoBaoUrl;
    QString m_companyLink;

    QFrame *m_frame = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_tipPage = nullptr;
    QFrame *m_top = nullptr;
    QFrame *m_bottom = nullptr;
    QFrame *m_left = nullptr;
    QFrame *m_right = nullptr;
    QWidget *m_scrollBox = nullptr;
    QWidget *m_scrollArea = nullptr;
    QWidget *m_rows = nullptr;
    QLabel *m_tip = nullptr;
    DeviceAccessTip *m_accessTip = nullptr;
    DeviceAccessTip *m_listAccessTip = nullptr;
    QFrame *m_companyLine = nullptr;
    QLabel *m_companyLabel = nullptr;
    QFrame *m_linkColumn = nullptr;
};
