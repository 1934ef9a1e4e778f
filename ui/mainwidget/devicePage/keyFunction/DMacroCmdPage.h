#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QMap>
#include <QString>

class QComboBox;
class QFrame;
class QIntValidator;
class QLabel;
class QLineEdit;
class QRadioButton;

// The key page that binds a macro of the macro file to a key, with a play
// mode and, for "Play multiple times", a count. Playback reads a copy of
// the macro's events bound into the profile, so every save binds a fresh
// copy.
class DMacroCmdPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);

    void loadKeyFunction() override;
    void retranslate() override;
    void applyTheme() override;

    // Refills the list from the macro file, in ascending index order.
    void loadMacroList();
    // Stores the key's item; nothing when no macro is given (index 0).
    void saveKeyFunction(int repeatNum, int mode, int macroIndex);
    // Replaces the profile's copy of the macro by its present events.
    void bindMacroToProfile(int macroIndex);

    // The index of the macro the list shows, 0 when the list is empty.
    int shownMacroIndex() const;
    QMap<int, QString> getMacroNameMap() const { return m_macroNameMap; }
    int getPlayMode() const { return m_playMode; }
    int getRepeatNum() const { return m_repeatNum; }

private slots:
    void on_radioButton_playOne_clicked();
    void on_radioButton_playMany_clicked();
    void on_radioButton_playKeyPressRelStop_clicked();
    void on_radioButton_playWhellKeyPress_clicked();
    void on_lineEdit_playMany_textChanged(const QString &text);
    void on_comboBox_Macro_currentIndexChanged(const QString &text);
    void on_pushButton_OK_clicked();

private:
    void buildForm();
    void choosePlayMode(int mode);
    QRadioButton *radioOfMode(int mode) const;
    bool countAccepted() const;

    int m_macroIndex = 0;
    int m_repeatNum = 1;
    int m_playMode = 1;
    QMap<int, QString> m_macroNameMap;

    QLabel *m_playTypeLabel = nullptr;
    QLabel *m_macroLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QRadioButton *m_radios[4] = {};
    QFrame *m_playTypeFrame = nullptr;
    QFrame *m_countFrame = nullptr;
    QComboBox *m_macroBox = nullptr;
    QLineEdit *m_count = nullptr;
    QIntValidator *m_countValidator = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
