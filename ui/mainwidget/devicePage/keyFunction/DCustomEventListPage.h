#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

class DCustomEventWidget;
class QFrame;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class xmlInterface;

// The list of the keys that carry a function in the current profile, one
// row each; a click on a row selects its key as a click on the keyboard does.
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);

    void loadCustomEventList(xmlInterface *xml, const QString &profileXmlPath, int profileIndex,
                             const QMap<int, QString> &keyNames);
    void applyTheme();
    void retranslate();

    DCustomEventWidget *getCustomEventWidget() const { return m_customEventWidget; }

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

public slots:
    void onCustomEventListIsEmpty();

private:
    QFrame *m_frame = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_pageCustomList = nullptr;
    QWidget *m_pageNoHave = nullptr;
    QWidget *m_widget4 = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contents = nullptr;
    QLabel *m_labelTip = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    DCustomEventWidget *m_customEventWidget = nullptr;
};
