#pragma once

#include "config/customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// One row of the list of assigned keys: the key's caption on the left, a
// short text of its function on the right (the other way round right to
// left). A press of any button on it selects its key.
class DCustomEventListItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int captionWidth = 54;

    explicit DCustomEventListItem(QWidget *parent = nullptr);

    void setProfileName(const QString &name) { m_profileName = name; }
    void setKeyFunction(const customKeyInfo &info, const QMap<int, QString> &keyNames);
    QString getElidedText(const QFont &font, const QString &text, int maxWidth);

    // The row's function text for an item, or a null text where the row
    // keeps its placeholder.
    static QString functionText(const customKeyInfo &info, const QMap<int, QString> &keyNames,
                                const QString &profileName);
    static QString playModeText(int mode);
    static QString multimediaText(int value);
    static QString mouseFunctionText(int value);
    static QString shortcutText(int value);
    static QString modifierName(int bit);

    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    bool isElided() const { return m_isElided; }

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyTheme();

    QFrame *m_frameLeft = nullptr;
    QFrame *m_frameRight = nullptr;
    QLabel *m_labelKey = nullptr;
    QLabel *m_labelCustomEvent = nullptr;
    customKeyInfo m_customKeyInfo;
    QMap<int, QString> m_keyNameMap;
    bool m_isElided = false;
    int m_keyDec = -1;
    QString m_keyCharacter;
    QString m_profileName;
};
