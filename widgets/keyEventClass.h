#pragma once

#include "config/customKeyInfo.h"

#include <QObject>

// Holds the state of one key event next to the key's assignment. It is a
// plain holder: its operations record nothing yet.
class keyEventClass : public QObject
{
    Q_OBJECT
public:
    // Always made without a parent; whoever creates it deletes it.
    explicit keyEventClass(QObject *parent = nullptr);

    void setKeyInfo(const customKeyInfo &info);
    void keyPressed(int keyCode, int flags);
    void keyReleased(int keyCode, int flags);
    void mousePressed(int button, int flags);
    void mouseReleased(int button, int flags);

    const customKeyInfo &getKeyInfo() const { return m_keyInfo; }
    int getKeyCode() const { return m_keyCode; }
    bool isPressed() const { return m_pressed; }
    int getPressCount() const { return m_pressCount; }
    int getReleaseCount() const { return m_releaseCount; }
    const char *getKeyName() const { return m_keyName; }
    int getDataLength() const { return m_dataLength; }
    const char *getData() const { return m_data; }

    static constexpr int keyNameSize = 60;
    static constexpr int dataSize = 508;

private:
    customKeyInfo m_keyInfo;
    int m_keyCode = 0;
    bool m_pressed = false;
    int m_pressCount = 0;
    int m_releaseCount = 0;
    char m_keyName[keyNameSize] = {};
    int m_dataLength = 0;
    char m_data[dataSize] = {};
};
