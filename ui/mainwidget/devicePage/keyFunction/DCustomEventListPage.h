#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

// The list of the keys that carry an assignment in the current profile.
// For now the list stays empty: loading it lists nothing, and no row can be
// clicked, so sigCustomEventItemMouseClicked is never emitted yet.
class DCustomEventListPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventListPage(QWidget *parent = nullptr);

    void loadCustomEventList(xmlInterface *, const char *, int, const QMap<int, QString> &) {}
    void applyTheme() {}
    void retranslate() {}

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyName);
};
