#pragma once

#include <QString>
#include <QWidget>

class xmlInterface;

// The macro page. For now it keeps the macro file and the page state the
// main window drives; recording and the macro lists come with the page itself.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);

    void setMacroFile(const char *macroFilePath, xmlInterface *xml);
    void setPageIsCurrent(bool current) { m_pageIsCurrent = current; }
    bool isPageCurrent() const { return m_pageIsCurrent; }
    bool isRecording() const { return false; }
    void startOrStopRecord() {}
    void loadKeyboardInfo() {}
    void loadMacroList() {}
    void retranslate() {}
    void applyTheme() {}

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

private:
    QString m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    bool m_pageIsCurrent = false;
};
